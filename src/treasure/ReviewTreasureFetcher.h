// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The review crawl: one app's customer reviews across a list of storefronts, four storefronts at a time,
// each request through one pacer, reported as events while it runs (progress after every storefront, a
// batch of the reviews not seen before, one `finished` last). It never fails: every error is absorbed
// storefront by storefront.
//
// A stop ends the crawl early without losing what it already has: the storefronts in flight end at their
// next request, and the pages they fetched are still delivered in a batch before `finished`.

#include "core/Task.h"
#include "treasure/TreasureReport.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <span>
#include <vector>

namespace tavlin {

class Clock;
class Random;
class TavlinOnlineAPIService;
class TreasureRequestPacer;
struct ReviewEntry;

namespace ReviewTreasureRegions {
// The 30 storefronts whose reviews are asked for more thoroughly, in order.
std::span<const QString> priorityCodes();
bool isPriority(const QString& code); // the code exactly as passed
} // namespace ReviewTreasureRegions

class ReviewTreasureFetcher {
public:
    struct Plan {
        std::chrono::milliseconds interval{250};
        int priorityAttempts = 2;
        int secondaryAttempts = 1;
        int maxPages = 2;
        int pageThreshold = 20;
        int pageStopCount = 1;
        bool pagesEverywhere = false;

        static Plan of(TreasureScanMode mode);
    };

    static constexpr int regionsAtOnce = 4;
    static constexpr std::chrono::seconds requestTimeout{8};

    explicit ReviewTreasureFetcher(TavlinOnlineAPIService& service);
    ReviewTreasureFetcher(TavlinOnlineAPIService& service, Clock& clock, Random& random);

    using EventHandler = std::function<void(const TreasureCrawlEvent&)>;

    // Runs the whole crawl, handing each event to `onEvent` on the GUI thread. Returns after `finished`,
    // whose phase is `idle` when the token stopped the crawl; never throws.
    Task<void> crawl(std::int64_t appId, TreasureScanMode mode, QStringList regionCodes, EventHandler onEvent,
                     std::stop_token token) const;

    // The distinct reviews of a whole crawl, in arrival order. A stop returns what was fetched by then.
    Task<std::vector<TreasureReview>> collectReviews(std::int64_t appId, TreasureScanMode mode,
                                                     QStringList regionCodes, std::stop_token token) const;

    // The reviews of one feed page; an entry without a whole-number rating is skipped.
    static std::vector<TreasureReview> parse(const std::vector<ReviewEntry>& entries,
                                             const QString& regionCode);

private:
    struct RegionResult {
        QString code;
        std::vector<TreasureReview> reviews;
        int pages = 0; // asked for
    };
    // The most pages a storefront's crawl asks for under `plan`.
    static int plannedPages(const QString& code, const Plan& plan);
    struct Chunk;
    enum class PageOutcome { reviews, cancelled, rateLimited, failed };
    struct Page {
        PageOutcome outcome = PageOutcome::failed;
        std::vector<TreasureReview> reviews;
    };

    // Told of every page of a storefront with the reviews it brought.
    using PageHandler = std::function<void(const std::vector<TreasureReview>&)>;

    Task<void> fetchInto(std::shared_ptr<Chunk> chunk, QString code, std::int64_t appId, Plan plan,
                         TreasureRequestPacer& pacer, std::stop_token token) const;
    Task<RegionResult> fetch(QString code, std::int64_t appId, Plan plan, TreasureRequestPacer& pacer,
                             PageHandler onPage, std::stop_token token) const;
    Task<Page> requestPage(QString code, std::int64_t appId, int page, QString sort,
                           TreasureRequestPacer& pacer, std::stop_token token) const;

    TavlinOnlineAPIService& service_;
    Clock& clock_;
    Random& random_;
};

} // namespace tavlin
