// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The appearance the user chose, stored under "appearance.mode": "system" follows the desktop, "light" and
// "dark" force one look. Raw values match exactly; any other text behaves as "system".

#include "graphics/Appearance.h"

#include <QString>
#include <optional>

namespace tavlin {

enum class AppAppearance { system, light, dark };

std::optional<AppAppearance> appAppearanceFromRaw(QStringView raw);
QString rawValue(AppAppearance appearance);

// The look actually drawn: always light or dark.
Appearance effectiveAppearance(QStringView raw, bool desktopPrefersDark);

} // namespace tavlin
