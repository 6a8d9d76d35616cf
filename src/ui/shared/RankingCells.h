#pragma once
// The texts the chart screens show for one app, the same in the table, the hero cards and the rows.

#include "store/RankingApp.h"

#include <QLocale>
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>

namespace tavlin {

// "#12".
QString rankText(std::int64_t rank);
// The date in the locale's abbreviated style without time ("Mar 5, 2025"), or "–".
QString releaseDateText(const std::optional<QDateTime>& date, const QLocale& locale = QLocale());
// The genre's name in the interface language, or the category as given when it names no genre.
QString categoryText(const QString& category);
// "1.2K", "35K", "4.1M": at most one decimal, in the locale's digits; plain below a thousand.
QString compactCount(std::int64_t count, const QLocale& locale = QLocale());

struct RatingCell {
    QString value; // "4.6", "–" when there is no rating
    QString count; // empty when there is none
    bool rated = false;
    friend bool operator==(const RatingCell&, const RatingCell&) = default;
};
RatingCell ratingCell(const RankingApp& app, const QLocale& locale = QLocale());

// The app's numeric id is one of `favoriteIds`; an app without a numeric id never is.
bool isFavorite(const RankingApp& app, const QSet<std::int64_t>& favoriteIds);

} // namespace tavlin
