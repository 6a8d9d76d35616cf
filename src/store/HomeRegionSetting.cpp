// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/HomeRegionSetting.h"

#include "platform/Defaults.h"

namespace tavlin {

// Keeps the chosen storefront code as text in the defaults and turns it into a region on request.
// No copy is held, so each read sees the stored text. A write of the same text is dropped; a new
// one is stored first and then announced, so listeners reading back get the new code.
HomeRegionSetting::HomeRegionSetting(Defaults& defaults, QObject* parent)
    : QObject(parent)
    , defaults_(defaults) {}

QString HomeRegionSetting::code() const {
    return defaults_.text(key).value_or(StoreRegionCatalog::systemDefaultCode());
}

void HomeRegionSetting::setCode(const QString& code) {
    if (defaults_.text(key) == code)
        return;
    defaults_.setText(key, code);
    Q_EMIT codeChanged(code);
}

RegionBinding HomeRegionSetting::binding() {
    return {[this] { return code(); }, [this](const QString& picked) { setCode(picked); }};
}

StoreRegion HomeRegionSetting::resolved() const {
    return resolvedHomeRegion(code());
}

StoreRegion resolvedHomeRegion(const QString& code) {
    return StoreRegion::orSystemDefault(code);
}

} // namespace tavlin
