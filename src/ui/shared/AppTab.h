// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The sections of the sidebar, and the three groups they are shown in.

#include <QString>
#include <array>
#include <optional>
#include <span>

namespace tavlin {

enum class AppTab { radar, rankings, newLaunches, aiProductManager, favorites, reports, settings };
enum class AppTabGroup { intelligence, dataAssets, system };

inline constexpr std::array<AppTab, 7> allAppTabs{
    AppTab::radar,     AppTab::rankings, AppTab::newLaunches, AppTab::aiProductManager,
    AppTab::favorites, AppTab::reports,  AppTab::settings};
inline constexpr std::array<AppTabGroup, 3> allAppTabGroups{AppTabGroup::intelligence,
                                                            AppTabGroup::dataAssets, AppTabGroup::system};

// The case name, as kept wherever a section is remembered.
QString rawValue(AppTab tab);
// Exactly one of the seven raw values, or nothing.
std::optional<AppTab> appTabFromRaw(const QString& raw);

// The English title, which is also its language key; `title` looks it up in the interface language.
QString titleKey(AppTab tab);
QString title(AppTab tab);

AppTabGroup group(AppTab tab);
// The group's sections in sidebar order.
std::span<const AppTab> tabs(AppTabGroup group);
QString titleKey(AppTabGroup group);
QString title(AppTabGroup group);

} // namespace tavlin
