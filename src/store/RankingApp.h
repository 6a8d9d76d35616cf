// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One app as listed in a chart, a search result or a developer's other apps.

#include <QDateTime>
#include <QString>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

struct RankingApp {
    QString appId; // the store's app id as decimal text
    std::int64_t rank = 0;
    QString name;
    QString developer;
    QString category; // the English genre name wherever the genre is known
    QString artworkURLString;
    QString summary;
    QString storeURLString;
    std::optional<double> averageRating;
    std::optional<std::int64_t> ratingCount;
    std::optional<QString> version;
    std::optional<std::int64_t> genreId;
    std::optional<std::int64_t> artistId;
    std::optional<QDateTime> releaseDate;

    const QString& id() const { return appId; }
    // `appId` as a whole decimal number; none when empty or not a number.
    std::optional<std::int64_t> numericAppId() const;

    friend bool operator==(const RankingApp&, const RankingApp&) = default;
};

BOOST_DESCRIBE_STRUCT(RankingApp, (),
                      (appId, rank, name, developer, category, artworkURLString, summary, storeURLString,
                       averageRating, ratingCount, version, genreId, artistId, releaseDate))

// Newest release first, undated rows last, ties by name in file-browser order; ranks renumbered from 1.
std::vector<RankingApp> sortedByReleaseDate(std::vector<RankingApp> apps);

} // namespace tavlin
