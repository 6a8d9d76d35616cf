// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/AppDetailTab.h"

#include "language/Localized.h"

namespace tavlin {

namespace {

// Keeps each tab's raw text and title in one table, which the functions below read through row();
// appDetailTabFromRaw() searches it the other way, comparing exactly.
struct DetailTabRow {
    const char* raw;
    TextKey title;
};

constexpr std::array<DetailTabRow, 2> detailTabRows{{
    {"storeOverview", textKey("Store Overview")},
    {"aiTreasure", textKey("AI Insights & Treasure")},
}};

const DetailTabRow& row(AppDetailTab tab) {
    // The enumerator's value is the index, so the table's rows must keep the enum's order and
    // number.
    return detailTabRows[static_cast<std::size_t>(tab)];
}

} // namespace

QString rawValue(AppDetailTab tab) {
    return QString::fromLatin1(row(tab).raw);
}

std::optional<AppDetailTab> appDetailTabFromRaw(const QString& raw) {
    for (AppDetailTab tab : allAppDetailTabs)
        if (raw == QLatin1String(row(tab).raw))
            return tab;
    return std::nullopt;
}

QString titleKey(AppDetailTab tab) {
    return QString::fromUtf8(row(tab).title.english);
}

QString title(AppDetailTab tab) {
    return localized(row(tab).title);
}

} // namespace tavlin
