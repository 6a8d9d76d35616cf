// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The two tabs of an app's detail screen and of the inspector.

#include <QString>
#include <array>
#include <optional>

namespace tavlin {

enum class AppDetailTab { storeOverview, aiTreasure };

inline constexpr std::array<AppDetailTab, 2> allAppDetailTabs{AppDetailTab::storeOverview,
                                                              AppDetailTab::aiTreasure};

QString rawValue(AppDetailTab tab);
// Exactly "storeOverview" or "aiTreasure", with their case; nothing for any other text.
std::optional<AppDetailTab> appDetailTabFromRaw(const QString& raw);
// The English title (its language key), and the title in the interface language.
QString titleKey(AppDetailTab tab);
QString title(AppDetailTab tab);

} // namespace tavlin
