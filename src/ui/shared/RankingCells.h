// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The texts the chart screens show for one app, the same in the table, the hero cards and the rows.

#include "store/RankingApp.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>

namespace tavlin {

// "#12".
QString rankText(std::int64_t rank);
// The date in the abbreviated style without time ("Mar 5, 2025"), or "–".
QString releaseDateText(const std::optional<QDateTime>& date);
// The genre's name in the interface language, or the category as given when it names no genre.
QString categoryText(const QString& category);
// The title of the app's genre by its id, else as above from its category.
QString categoryText(const RankingApp& app);

struct RatingCell {
    QString value; // "4.6" (de "4,6"), "–" when there is no rating
    QString count; // empty when there is none
    bool rated = false;
    friend bool operator==(const RatingCell&, const RatingCell&) = default;
};
RatingCell ratingCell(const RankingApp& app);

// The app's numeric id is one of `favoriteIds`; an app without a numeric id never is.
bool isFavorite(const RankingApp& app, const QSet<std::int64_t>& favoriteIds);

} // namespace tavlin
