// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The pieces the store overview and the heat map are made of: the card frame and its heading, the
// clickable entry row, the block of entry rows (ratings, the developer's other apps, the store page) and
// the description card.
//
//   InspectorSectionCard{{InspectorSectionTitle{localized("Screenshots"), QString::number(count)}, row}}

#include "store/AppLookup.h"
#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "ui/kit/View.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace tavlin {

struct InspectorSectionCard {
    std::vector<kit::View> content;
    QString name = {};
    QWidget* build() const;
};

struct InspectorSectionTitle {
    QString title;
    std::optional<QString> trailing = {};
    QWidget* build() const;
};

struct AppInspectorEntryRow {
    bool emphasized = false;
    kit::View content;
    std::function<void()> action;
    QString accessibleName;
    QString name = {};
    QWidget* build() const;
};

// "No Ratings Yet" below one rating, else the stars, "4.6" and "(1234)".
struct RatingEntry {
    double averageRating = 0;
    std::int64_t ratingCount = 0;
    QWidget* build() const;
};

// The ratings row (with a record), the developer row (with a record that names its developer) and the
// store row. The first two push their routes on the stack the section is shown in.
struct AppInspectorEntriesSection {
    RankingApp app;
    StoreRegion region;
    std::optional<AppLookup> metadata;
    std::function<void()> onOpenStore;
    QWidget* build() const;
};

} // namespace tavlin
