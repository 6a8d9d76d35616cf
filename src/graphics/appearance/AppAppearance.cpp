// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/appearance/AppAppearance.h"

namespace tavlin {

// Maps the stored mode text to the enum and back, then settles on light or dark. Parsing compares
// with the text written for each mode, so both directions share one spelling.
std::optional<AppAppearance> appAppearanceFromRaw(QStringView raw) {
    for (AppAppearance appearance : {AppAppearance::system, AppAppearance::light, AppAppearance::dark}) {
        if (raw == rawValue(appearance))
            return appearance;
    }
    return std::nullopt;
}

QString rawValue(AppAppearance appearance) {
    switch (appearance) {
    case AppAppearance::light:
        return QStringLiteral("light");
    case AppAppearance::dark:
        return QStringLiteral("dark");
    case AppAppearance::system:
        break;
    }
    return QStringLiteral("system");
}

Appearance effectiveAppearance(QStringView raw, bool desktopPrefersDark) {
    // Unknown text counts as `system`: "Dark" with a capital matches no mode, so the desktop's
    // preference decides.
    switch (appAppearanceFromRaw(raw).value_or(AppAppearance::system)) {
    case AppAppearance::light:
        return Appearance::light;
    case AppAppearance::dark:
        return Appearance::dark;
    case AppAppearance::system:
        break;
    }
    return desktopPrefersDark ? Appearance::dark : Appearance::light;
}

} // namespace tavlin
