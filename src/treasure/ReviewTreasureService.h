// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A Treasure report for an app without any screen, for the daily radar and the research pipeline: from
// the one-day Treasure cache when it holds a report, otherwise by looking the app up, crawling one
// storefront, analysing on the worker pool and caching the result. A crawl that was stopped is not
// cached: it ends in Cancelled, however many reviews it had fetched.

#include "core/Task.h"
#include "store/StoreSemantics.h"
#include "treasure/TreasureAnalyzer.h"
#include "treasure/TreasureReport.h"

#include <QString>
#include <exception>

namespace tavlin {

class Clock;
class Random;
class ReviewTreasureCache;
class TavlinOnlineAPIService;

enum class ReviewTreasureServiceError { noReviews };

class TreasureServiceError : public std::exception {
public:
    explicit TreasureServiceError(ReviewTreasureServiceError kind)
        : kind_(kind) {}
    ReviewTreasureServiceError kind() const { return kind_; }
    const char* what() const noexcept override { return "the crawl returned no review"; }

private:
    ReviewTreasureServiceError kind_;
};

class ReviewTreasureService {
public:
    static constexpr std::chrono::seconds lookupTimeout{20};

    ReviewTreasureService(TavlinOnlineAPIService& store, ReviewTreasureCache& cache,
                          TreasureAnalyzer analyzer, Clock& clock, Random& random);

    // Throws the store client's errors (notFound for an app the store does not know).
    Task<TreasureApp> resolveApp(std::int64_t appId, QString regionCode, std::stop_token token) const;
    // Throws TreasureServiceError(noReviews) when the crawl brought nothing, and the lookup's errors.
    Task<TreasureReport> report(std::int64_t appId, QString regionCode, TreasureScanMode mode,
                                TreasureVersionMode versionMode, bool useCache, StoreSemantics semantics,
                                std::stop_token token) const;

private:
    TavlinOnlineAPIService& store_;
    ReviewTreasureCache& cache_;
    TreasureAnalyzer analyzer_;
    Clock& clock_;
    Random& random_;
};

} // namespace tavlin
