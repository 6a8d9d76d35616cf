// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Top charts for the whole program: a fresh chart from the chart cache, else the store's feed of up to 200
// apps, stored in the cache and returned with its fetch time. The fetch and its cache write run in a task
// of this service, so a caller that goes away neither stops them nor leaves the cache unwritten.

#include "core/Task.h"
#include "core/TaskScope.h"
#include "store/AppGenre.h"
#include "store/ChartFeed.h"
#include "store/ChartResult.h"
#include "store/StoreRegion.h"

#include <QString>
#include <chrono>
#include <stop_token>
#include <vector>

namespace tavlin {

class Hosts;
class RankingCache;
class TavlinOnlineAPIService;
struct RSSFeed;

class ChartService {
public:
    ChartService(TavlinOnlineAPIService& api, RankingCache& cache);

    // Throws StoreError (the client's errors; notFound for a feed without usable entries or a chart kind
    // without a feed) or, when `token` stops, Cancelled. Never falls back to an expired entry.
    Task<ChartResult> chart(StoreRegion region, ChartFeed feed, AppGenre genre, NewReleaseFeed newRelease,
                            bool ignoringCache, std::chrono::milliseconds timeout, std::stop_token token);

    // "v2_us_free_6014" for the plain feeds, "v3_jp_new_paid_0" for the new-release feed.
    static QString cacheKey(const StoreRegion& region, ChartFeed feed, const AppGenre& genre,
                            NewReleaseFeed newRelease);

    // The feed's entries as rows ranked by their feed position; an entry that does not map leaves a gap.
    static std::vector<RankingApp> rows(const RSSFeed& feed, const QString& regionCode, const Hosts& hosts);

private:
    Task<std::vector<RankingApp>> requestChart(StoreRegion region, ChartFeed feed, AppGenre genre,
                                               NewReleaseFeed newRelease, std::chrono::milliseconds timeout,
                                               std::stop_token token);

    TavlinOnlineAPIService& api_;
    RankingCache& cache_;
    TaskScope scope_;
};

} // namespace tavlin
