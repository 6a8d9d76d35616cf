// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/ReviewTreasureService.h"

#include "core/Clock.h"
#include "core/Offload.h"
#include "core/Random.h"
#include "store/AppLookup.h"
#include "store/StoreRegion.h"
#include "store/TavlinOnlineAPIService.h"
#include "treasure/ReviewTreasureCache.h"
#include "treasure/ReviewTreasureFetcher.h"

namespace tavlin {

// Answers from the cache or runs lookup, crawl and analysis in turn, each step feeding the next,
// and stores the outcome under the same region code it was looked up with. The object keeps no
// state between calls beyond the references it was given, which must outlive every running task.
ReviewTreasureService::ReviewTreasureService(TavlinOnlineAPIService& store, ReviewTreasureCache& cache,
                                             TreasureAnalyzer analyzer, Clock& clock, Random& random)
    : store_(store)
    , cache_(cache)
    , analyzer_(std::move(analyzer))
    , clock_(clock)
    , random_(random) {}

Task<TreasureApp> ReviewTreasureService::resolveApp(std::int64_t appId, QString regionCode,
                                                    std::stop_token token) const {
    const AppLookup found =
        co_await store_.lookup(appId, StoreRegion::orSystemDefault(regionCode), lookupTimeout, token);
    co_return TreasureApp{found.appId,     found.name,          found.developer, found.artworkURLString,
                          found.genreName, found.storeURLString};
}

Task<TreasureReport> ReviewTreasureService::report(std::int64_t appId, QString regionCode,
                                                   TreasureScanMode mode, TreasureVersionMode versionMode,
                                                   bool useCache, StoreSemantics semantics,
                                                   std::stop_token token) const {
    // Settled once, so that the cache lookup, the crawl and the store all use one code; otherwise
    // a stored report would not be found again.
    const QString region = StoreRegion::orSystemDefault(regionCode).code();
    // A cached entry that holds only reviews does not count, and a new crawl follows. Without
    // `useCache` the result is still stored.
    if (useCache)
        if (auto cached = co_await cache_.payload(appId, region, mode, token); cached && cached->report)
            co_return std::move(*cached->report);
    // Comes before the crawl, so an unknown app fails before any review page is asked for.
    const TreasureApp app = co_await resolveApp(appId, region, token);
    const ReviewTreasureFetcher fetcher(store_, clock_, random_);
    std::vector<TreasureReview> reviews = co_await fetcher.collectReviews(appId, mode, {region}, token);
    // The crawl hands over what it had when stopped; a part of a crawl is not a day's answer.
    throwIfStopped(token);
    if (reviews.empty())
        throw TreasureServiceError(ReviewTreasureServiceError::noReviews);
    // The worker gets its own copies of the analyzer, the app and the reviews, which leaves
    // `reviews` free to be moved into the cache afterwards.
    TreasureReport report = co_await offload(token, [analyzer = analyzer_, app, reviews, versionMode, mode,
                                                     semantics = std::move(semantics)](std::stop_token stop) {
        return analyzer.analyze(app, reviews, versionMode, mode, semantics, stop);
    });
    cache_.store(std::move(reviews), report, appId, region, mode);
    co_return report;
}

} // namespace tavlin
