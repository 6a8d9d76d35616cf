#include "ui/shared/RankingCells.h"

#include "core/Dates.h"
#include "store/AppGenre.h"

#include <array>
#include <cmath>

namespace tavlin {

QString rankText(std::int64_t rank) {
    return QStringLiteral("#") + QString::number(rank);
}

QString releaseDateText(const std::optional<QDateTime>& date, const QLocale& locale) {
    if (!date || !date->isValid())
        return QStringLiteral("–");
    return abbreviatedDateText(date->toLocalTime().date(), locale);
}

QString categoryText(const QString& category) {
    if (const auto genre = AppGenre::match(category))
        return genre->localizedName();
    return category;
}

QString compactCount(std::int64_t count, const QLocale& locale) {
    const double value = double(count);
    if (std::abs(value) < 1000)
        return locale.toString(qlonglong(count));
    constexpr std::array<std::pair<double, const char*>, 3> steps{{{1e3, "K"}, {1e6, "M"}, {1e9, "B"}}};
    for (const auto& [size, suffix] : steps) {
        const double scaled = std::round(value / size * 10) / 10;
        // 999,999 reads 1M, not 1,000K.
        if (std::abs(scaled) >= 1000 && size < steps.back().first)
            continue;
        const bool whole = scaled == std::floor(scaled) || std::abs(scaled) >= 100;
        return locale.toString(whole ? std::round(scaled) : scaled, 'f', whole ? 0 : 1) +
               QLatin1String(suffix);
    }
    return {};
}

RatingCell ratingCell(const RankingApp& app, const QLocale& locale) {
    RatingCell cell;
    const double rating = app.averageRating.value_or(0);
    if (!(rating > 0) || !std::isfinite(rating)) {
        cell.value = QStringLiteral("–");
        return cell;
    }
    cell.rated = true;
    cell.value = QString::asprintf("%.1f", std::min(rating, 5.0));
    if (app.ratingCount && *app.ratingCount > 0)
        cell.count = compactCount(*app.ratingCount, locale);
    return cell;
}

bool isFavorite(const RankingApp& app, const QSet<std::int64_t>& favoriteIds) {
    const auto id = app.numericAppId();
    return id && favoriteIds.contains(*id);
}

} // namespace tavlin
