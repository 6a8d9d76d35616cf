// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Where one app stands in one chart across a list of storefronts: one storefront after the other, each
// outcome reported the moment it is settled, with a random pause of 3.5 to 8 seconds between storefronts
// so that the store is never asked in a burst. The owner of the scan cancels it through the stop token.

#include "core/Task.h"
#include "store/AppGenre.h"
#include "store/ChartFeed.h"
#include "store/StoreRegion.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tavlin {

class ChartService;
class Clock;
class Random;
class TavlinOnlineAPIService;

struct AppRankStatus {
    enum class Kind {
        ranked,      // in the storefront's chart, at `rank`
        listed,      // not in the chart, but sold in the storefront
        unavailable, // not sold in the storefront
        failed,      // no answer could be had
    };
    Kind kind = Kind::failed;
    int rank = 0;

    static AppRankStatus ranked(int rank) { return {Kind::ranked, rank}; }
    static AppRankStatus listed() { return {Kind::listed, 0}; }
    static AppRankStatus unavailable() { return {Kind::unavailable, 0}; }
    static AppRankStatus failed() { return {Kind::failed, 0}; }
    friend bool operator==(const AppRankStatus&, const AppRankStatus&) = default;
};

struct RegionRankResult {
    QString code; // as the caller passed it
    AppRankStatus status;
    friend bool operator==(const RegionRankResult&, const RegionRankResult&) = default;
};

class AppRankScanner {
public:
    AppRankScanner(ChartService& charts, TavlinOnlineAPIService& api, Clock& clock, Random& random);

    using ResultHandler = std::function<void(const RegionRankResult&)>;

    // Reports one result for every code, in order, unless stopped first; a stop ends the walk without a
    // result for the storefront in progress. Never throws anything but Cancelled.
    Task<void> scan(QString appId, ChartFeed feed, AppGenre genre, QStringList codes, bool ignoringCache,
                    ResultHandler onResult, std::stop_token token);

private:
    Task<AppRankStatus> statusIn(StoreRegion region, QString appId, std::optional<qint64> numericId,
                                 ChartFeed feed, AppGenre genre, bool ignoringCache, std::stop_token token);

    ChartService& charts_;
    TavlinOnlineAPIService& api_;
    Clock& clock_;
    Random& random_;
};

} // namespace tavlin
