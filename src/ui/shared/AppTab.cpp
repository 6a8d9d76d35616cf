// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/AppTab.h"

#include "language/Localized.h"

namespace tavlin {

namespace {

// Answers every question about a sidebar section from one constant table, whose rows are found by
// the enum value. The order of AppTab, of `tabRows` and of `allAppTabs` must therefore stay the
// same. The group of a section is written twice, in its row and in the slices that tabs() cuts,
// and the two must agree.
struct TabRow {
    const char* raw;
    TextKey title;
    AppTabGroup group;
};

// Indexed by AppTab.
constexpr std::array<TabRow, 7> tabRows{{
    {"radar", textKey("Today's Radar"), AppTabGroup::intelligence},
    {"rankings", textKey("Top Charts"), AppTabGroup::intelligence},
    {"newLaunches", textKey("Product Hunt"), AppTabGroup::intelligence},
    {"aiProductManager", textKey("AI Product Manager"), AppTabGroup::intelligence},
    {"favorites", textKey("Favorites"), AppTabGroup::dataAssets},
    {"reports", textKey("Research Reports"), AppTabGroup::dataAssets},
    {"settings", textKey("Settings"), AppTabGroup::system},
}};

// Indexed by AppTabGroup, so the titles stand in the order of its cases.
constexpr std::array<TextKey, 3> groupTitles{textKey("Intelligence"), textKey("Data Assets"),
                                             textKey("System")};

// The enum value is the index, with no range check: `favorites` is 4 and takes the fifth row.
const TabRow& row(AppTab tab) {
    return tabRows[static_cast<std::size_t>(tab)];
}

} // namespace

QString rawValue(AppTab tab) {
    return QString::fromLatin1(row(tab).raw);
}

// The comparison is exact, case included: "radar" is found, "Radar" gives nothing.
std::optional<AppTab> appTabFromRaw(const QString& raw) {
    for (AppTab tab : allAppTabs)
        if (raw == QLatin1String(row(tab).raw))
            return tab;
    return std::nullopt;
}

QString titleKey(AppTab tab) {
    return QString::fromUtf8(row(tab).title.english);
}

QString title(AppTab tab) {
    return localized(row(tab).title);
}

AppTabGroup group(AppTab tab) {
    return row(tab).group;
}

// Each group is a run of neighbours in `allAppTabs`: places 0 to 3, 4 to 5, and 6. A section added
// or moved there shifts these offsets.
std::span<const AppTab> tabs(AppTabGroup group) {
    switch (group) {
    case AppTabGroup::intelligence:
        return std::span(allAppTabs).subspan(0, 4);
    case AppTabGroup::dataAssets:
        return std::span(allAppTabs).subspan(4, 2);
    case AppTabGroup::system:
        return std::span(allAppTabs).subspan(6, 1);
    }
    // Reached only with a value that is none of the three cases.
    return {};
}

QString titleKey(AppTabGroup group) {
    return QString::fromUtf8(groupTitles[static_cast<std::size_t>(group)].english);
}

QString title(AppTabGroup group) {
    return localized(groupTitles[static_cast<std::size_t>(group)]);
}

} // namespace tavlin
