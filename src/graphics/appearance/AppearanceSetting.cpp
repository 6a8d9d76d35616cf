// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/appearance/AppearanceSetting.h"

#include "platform/Defaults.h"
#include "platform/DesktopColorScheme.h"

namespace tavlin {

// Keeps the drawn look in step with the stored mode and the desktop's preference. Setting the mode
// only writes to the defaults; their change signal, like the desktop's, leads to the update that
// recomputes the look.
AppearanceSetting::AppearanceSetting(Defaults& defaults, DesktopColorScheme& desktop, QObject* parent)
    : QObject(parent)
    , defaults_(defaults)
    , desktop_(desktop)
    , effective_(effectiveAppearance(raw(), desktop.prefersDark())) {
    connect(&defaults_, &Defaults::changed, this, [this](const QString& changedKey) {
        if (changedKey == key)
            update();
    });
    connect(&desktop_, &DesktopColorScheme::prefersDarkChanged, this, &AppearanceSetting::update);
}

QString AppearanceSetting::raw() const {
    return defaults_.text(key).value_or(rawValue(AppAppearance::system));
}

void AppearanceSetting::setRaw(const QString& raw) {
    defaults_.setText(key, raw);
}

void AppearanceSetting::toggle() {
    // Starts from the drawn look, not the stored mode: `system` on a dark desktop becomes "light".
    setRaw(rawValue(effective_ == Appearance::dark ? AppAppearance::light : AppAppearance::dark));
}

void AppearanceSetting::update() {
    const Appearance now = effectiveAppearance(raw(), desktop_.prefersDark());
    if (now == effective_)
        return;
    // Stored before the signal, so that slots calling `effective()` see the new look.
    effective_ = now;
    Q_EMIT effectiveChanged(now);
}

} // namespace tavlin
