// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/RankingCells.h"

#include "core/DateText.h"
#include "core/NumberText.h"
#include "core/Numbers.h"
#include "store/AppGenre.h"

#include <cmath>

namespace tavlin {

// Turns the chart fields of one app into short display strings, putting a dash where a date or a
// rating is missing so that callers need no empty case of their own. The functions keep no state
// and can be called in any order.
QString rankText(std::int64_t rank) {
    return QStringLiteral("#") + QString::number(rank);
}

QString releaseDateText(const std::optional<QDateTime>& date) {
    if (!date || !date->isValid())
        return QStringLiteral("–");
    return dateText(*date, DateStyle::abbreviated);
}

QString categoryText(const QString& category) {
    return AppGenre::titleOf(category);
}

QString categoryText(const RankingApp& app) {
    // The genre id decides only when AppGenre knows it and the id it finds is not 0; otherwise the
    // category text is used.
    if (app.genreId)
        if (const auto genre = AppGenre::genre(saturatingCast<int>(*app.genreId)); genre && genre->id != 0)
            return genre->localizedName();
    return categoryText(app.category);
}

RatingCell ratingCell(const RankingApp& app) {
    RatingCell cell;
    const double rating = app.averageRating.value_or(0);
    // Written as a negation so that NaN is caught too, since any comparison with NaN is false.
    // Infinity passes the first test and needs the second.
    if (!(rating > 0) || !std::isfinite(rating)) {
        cell.value = QStringLiteral("–");
        return cell;
    }
    cell.rated = true;
    // Capped before formatting: 5.3 is shown as 5 would be.
    cell.value = decimalText(std::min(rating, 5.0), 1);
    if (app.ratingCount && *app.ratingCount > 0)
        cell.count = compactCountText(*app.ratingCount);
    return cell;
}

bool isFavorite(const RankingApp& app, const QSet<std::int64_t>& favoriteIds) {
    const auto id = app.numericAppId();
    return id && favoriteIds.contains(*id);
}

} // namespace tavlin
