// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// An app the user watches in one storefront, as kept in the favourites store, and the live rank reading
// of one favourite. The same app may be a favourite in several storefronts: one record each.

#include "store/ChartFeed.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

namespace tavlin {

struct AppLookup;

struct FavoriteApp {
    // The store's row id; 0 until the record has been saved.
    std::int64_t recordId = 0;

    std::int64_t appId = 0;
    QString name;
    QString developer;
    QString artworkURLString; // empty when the store gave none
    QString genreName;        // the English primary genre name
    QDateTime addedAt;
    QString regionCode;                    // as stored; may be empty in an old record
    std::optional<std::int64_t> savedRank; // the free overall chart position when it was saved

    static FavoriteApp fromLookup(const AppLookup& lookup, QString regionCode,
                                  std::optional<std::int64_t> savedRank, QDateTime addedAt);

    // "1234-us": the decimal id, a hyphen and the region code exactly as stored.
    QString identityKey() const;

    // Records are the same when they are the same stored record.
    friend bool operator==(const FavoriteApp& a, const FavoriteApp& b) { return a.recordId == b.recordId; }
};

QString identityKey(std::int64_t appId, const QString& regionCode);

// One favourite's reading from the latest rank refresh: the first chart it was found in (free, paid or
// grossing; free when none), its position there overall and in its genre, and an earlier position for
// each. Free with nothing else set means it was found in none of the charts read.
struct RankSnapshot {
    ChartFeed feed = ChartFeed::free;
    std::optional<std::int64_t> overallRank;
    std::optional<std::int64_t> genreRank;
    std::optional<std::int64_t> overallBaseline;
    std::optional<std::int64_t> genreBaseline;

    friend bool operator==(const RankSnapshot&, const RankSnapshot&) = default;
};

} // namespace tavlin
