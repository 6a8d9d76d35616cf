// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/ReviewTreasureFetcher.h"

#include "core/Clock.h"
#include "core/Completion.h"
#include "core/Dates.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Offload.h"
#include "core/Random.h"
#include "platform/Hosts.h"
#include "store/ReviewFeed.h"
#include "store/StoreRegion.h"
#include "store/TavlinOnlineAPIService.h"
#include "treasure/TreasureRequestPacer.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <deque>

namespace tavlin {

namespace ReviewTreasureRegions {

// Crawls an app's customer-review feed across storefronts and reports what it finds as events.
// `crawl` starts up to four `fetchInto` tasks at a time, which share one pacer; each runs `fetch`,
// which asks for its pages through `requestPage`, then queues its result in the chunk, where
// `crawl` takes results in order of arrival. Pages update the progress as they come in, while
// reviews go out in batches once their storefront has ended. `collectReviews` is the same crawl
// with a handler that keeps the batches. The progress, the id sets and the chunk carry no lock, so
// their users must stay on one thread; page decoding alone runs elsewhere.
std::span<const QString> priorityCodes() {
    static const std::array<QString, 30> codes{
        QStringLiteral("us"), QStringLiteral("cn"), QStringLiteral("jp"), QStringLiteral("gb"),
        QStringLiteral("kr"), QStringLiteral("tw"), QStringLiteral("hk"), QStringLiteral("de"),
        QStringLiteral("fr"), QStringLiteral("ca"), QStringLiteral("au"), QStringLiteral("sg"),
        QStringLiteral("in"), QStringLiteral("br"), QStringLiteral("mx"), QStringLiteral("es"),
        QStringLiteral("it"), QStringLiteral("nl"), QStringLiteral("ru"), QStringLiteral("tr"),
        QStringLiteral("th"), QStringLiteral("vn"), QStringLiteral("id"), QStringLiteral("my"),
        QStringLiteral("ph"), QStringLiteral("ae"), QStringLiteral("sa"), QStringLiteral("ch"),
        QStringLiteral("se"), QStringLiteral("pl"),
    };
    return codes;
}

// The comparison is case-sensitive: "us" is a priority storefront, "US" is not.
bool isPriority(const QString& code) {
    const auto codes = priorityCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace ReviewTreasureRegions

namespace {

const QString mostRecent = QStringLiteral("mostrecent");
const QString mostHelpful = QStringLiteral("mosthelpful");

// An absent label and an empty one both come out as an empty string, so `parse` takes an empty
// date for no date.
QString labelText(const std::optional<ReviewEntry::Label>& label) {
    return label ? label->label : QString();
}

// The pause between two chunks of storefronts grows as the crawl goes deeper.
std::pair<double, double> pauseRange(qsizetype distinctReviews) {
    // The limits belong to the longer pause: 199 distinct reviews give 0.30 to 0.45 seconds, 200
    // give 0.45 to 0.65, and 600 give 0.65 to 0.80.
    if (distinctReviews < 200)
        return {0.30, 0.45};
    if (distinctReviews < 600)
        return {0.45, 0.65};
    return {0.65, 0.80};
}

} // namespace

// The values are given by position, so they must follow the order of the fields in `Plan`.
ReviewTreasureFetcher::Plan ReviewTreasureFetcher::Plan::of(TreasureScanMode mode) {
    // A priority storefront may take 3 first pages and pages 2 to 10, 12 in all; another one 2 + 9
    // = 11. Pages after the first ones need only 5 reviews to be asked for.
    if (mode == TreasureScanMode::deep)
        return Plan{std::chrono::milliseconds(1500), 3, 2, 10, 5, 1, true};
    // A priority storefront may take 2 first pages and page 2, the latter only after 20 reviews;
    // another one gets a single page.
    return Plan{std::chrono::milliseconds(250), 2, 1, 2, 20, 1, false};
}

ReviewTreasureFetcher::ReviewTreasureFetcher(TavlinOnlineAPIService& service)
    : ReviewTreasureFetcher(service, Clock::shared(), Random::shared()) {}

// Only references are kept, so the service, the clock and the random source must outlive every
// crawl.
ReviewTreasureFetcher::ReviewTreasureFetcher(TavlinOnlineAPIService& service, Clock& clock, Random& random)
    : service_(service)
    , clock_(clock)
    , random_(random) {}

std::vector<TreasureReview> ReviewTreasureFetcher::parse(const std::vector<ReviewEntry>& entries,
                                                         const QString& regionCode) {
    std::vector<TreasureReview> reviews;
    reviews.reserve(entries.size());
    // The index is the entry's place on the page, counted before any entry is skipped, and can
    // become part of an id below.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const ReviewEntry& entry = entries[index];
        const std::optional<qint64> rating = entry.rating ? parseInteger(entry.rating->label) : std::nullopt;
        if (!rating)
            continue;
        const QString updated = labelText(entry.updated);
        // Without an identifier the id is built from storefront, place and date: entry 3 of "us"
        // dated 2024-05-01T00:00:00Z becomes "us-3-2024-05-01T00:00:00Z". The crawl tells reviews
        // apart by this id alone.
        reviews.push_back(TreasureReview{
            .id = entry.identifier
                      ? entry.identifier->label
                      : regionCode + QLatin1Char('-') + QString::number(index) + QLatin1Char('-') + updated,
            .regionCode = regionCode,
            .rating = *rating,
            .title = labelText(entry.title),
            .content = labelText(entry.content),
            .version = labelText(entry.version),
            .updated = updated.isEmpty() ? std::nullopt : parseInternetDateTime(updated),
        });
    }
    return reviews;
}

// The storefronts of one chunk report here as they end; the crawl takes them one at a time.
struct ReviewTreasureFetcher::Chunk {
    // Several storefronts may end while the crawl is still handling one, so results wait here in
    // order of arrival.
    std::deque<RegionResult> ready;
    // Set only while `next` is waiting. There is one slot, so a chunk can have one consumer.
    std::optional<Completion<void>::Resolver> waiter;
    // Called with every page of the chunk's storefronts as it arrives, while the crawl waits for them.
    std::function<void(const std::vector<TreasureReview>&)> pageDone;

    // The result is queued before the waiter is woken, so that `next` finds it when it resumes.
    void arrive(RegionResult result) {
        ready.push_back(std::move(result));
        // The slot is emptied before the resolve, so a waiter that resumes at once and waits again
        // does not have its new resolver wiped out.
        if (waiter)
            std::exchange(waiter, std::nullopt)->resolve();
    }

    Task<RegionResult> next() {
        while (ready.empty()) {
            // Not stoppable: every storefront of the chunk ends soon after a stop and still reports.
            Completion<void> arrived{std::stop_token()};
            // The resolver must be in place before the await, as `arrive` wakes only a waiter it
            // finds here.
            waiter = arrived.resolver();
            co_await arrived;
        }
        RegionResult result = std::move(ready.front());
        ready.pop_front();
        co_return result;
    }
};

// Mirrors the page loops of `fetch`. A change to one needs the same change in the other, or the
// progress no longer adds up.
int ReviewTreasureFetcher::plannedPages(const QString& code, const Plan& plan) {
    if (!StoreRegion::of(code))
        return 0;
    const bool priority = ReviewTreasureRegions::isPriority(code);
    const int firstPages = priority ? plan.priorityAttempts : plan.secondaryAttempts;
    // The condition covers the whole `||`: later pages are planned when the plan wants them
    // everywhere or the storefront is a priority one. Page 1 is already among the first pages,
    // hence `maxPages - 1`.
    return firstPages + (plan.pagesEverywhere || priority ? std::max(0, plan.maxPages - 1) : 0);
}

Task<void> ReviewTreasureFetcher::crawl(std::int64_t appId, TreasureScanMode mode, QStringList regionCodes,
                                        EventHandler onEvent, std::stop_token token) const {
    const Plan plan = Plan::of(mode);
    TreasureRequestPacer pacer(plan.interval, clock_, random_);
    const qsizetype total = regionCodes.size();
    // The second figure stays at least 1 even for an empty list of storefronts.
    TreasureProgress progress{0, std::max<std::int64_t>(total, 1), 0, std::nullopt,
                              TreasureProgress::Phase::crawling};
    // This is the sum of the most each storefront can take; those that end sooner are evened out
    // when their result is taken.
    for (const QString& code : regionCodes)
        progress.plannedPages += plannedPages(code, plan);
    onEvent(TreasureCrawlEvent::progressed(progress));
    // The count follows the pages as they are read, so that one deep storefront does not read 0 until it
    // ends; a review is counted once, whichever storefront or page brings it first.
    QSet<QString> counted;
    auto count = [&counted, &progress](const std::vector<TreasureReview>& reviews) {
        for (const TreasureReview& review : reviews)
            if (!counted.contains(review.id)) {
                counted.insert(review.id);
                progress.reviewCount = saturatingAdd<std::int64_t>(progress.reviewCount, 1);
            }
    };
    // Kept apart from `counted` on purpose. Pages are counted as they arrive, before their
    // storefront's result is taken, so with one shared set `keepNew` would find those reviews
    // already known and drop them from the batches.
    QSet<QString> seen;
    auto keepNew = [&seen](std::vector<TreasureReview> reviews) {
        std::vector<TreasureReview> kept;
        for (TreasureReview& review : reviews)
            if (!seen.contains(review.id)) {
                seen.insert(review.id);
                kept.push_back(std::move(review));
            }
        return kept;
    };

    for (qsizetype start = 0; start < total; start += regionsAtOnce) {
        if (token.stop_requested())
            break;
        // Leaving the loop here does not touch the token, so the last event still carries the
        // phase `finished`.
        if (pacer.isStopped()) {
            qCInfo(logNetwork, "寻宝提前结束：连续失败，已完成 %lld/%lld 个地区",
                   static_cast<long long>(progress.completedRegions), static_cast<long long>(total));
            break;
        }
        // Ten storefronts make chunks of 4, 4 and 2.
        const qsizetype size = std::min<qsizetype>(regionsAtOnce, total - start);
        auto chunk = std::make_shared<Chunk>();
        // Progress follows the pages, so one deep storefront does not sit at 0% until it ends.
        chunk->pageDone = [&progress, &onEvent, &token, &count](const std::vector<TreasureReview>& reviews) {
            // Pages that arrive after a stop are passed over here; their reviews are counted when
            // the storefront's result is taken.
            if (token.stop_requested())
                return;
            count(reviews);
            progress.completedPages = std::min(progress.completedPages + 1, progress.plannedPages);
            onEvent(TreasureCrawlEvent::progressed(progress));
        };
        // The tasks are not awaited here. They use the pacer and, through `pageDone`, locals of
        // this coroutine, so the loop below must take one result for each before the chunk is
        // left.
        for (qsizetype offset = 0; offset < size; ++offset)
            fetchInto(chunk, regionCodes[start + offset], appId, plan, pacer, token);
        // Relies on each started storefront reporting exactly once, also when it fetched nothing;
        // a missing report would leave `next` waiting.
        for (qsizetype consumed = 0; consumed < size; ++consumed) {
            RegionResult result = co_await chunk->next();
            std::vector<TreasureReview> kept = keepNew(std::move(result.reviews));
            // Adds nothing for pages already counted on arrival; after a stop it brings in those
            // that `pageDone` passed over.
            count(kept);
            // After a stop the storefront did not end on its own: its pages are taken over, not counted
            // as a completed storefront.
            if (!token.stop_requested()) {
                // Credits the pages that were planned but not needed. A deep priority storefront
                // with 12 planned that ended after 4 adds 8 here, so the bar does not fall behind.
                const int unasked = std::max(0, plannedPages(result.code, plan) - result.pages);
                progress.completedPages = std::min(progress.completedPages + unasked, progress.plannedPages);
                ++progress.completedRegions;
                progress.currentFlag = StoreRegion::flagOrCode(result.code);
                onEvent(TreasureCrawlEvent::progressed(progress));
            }
            // Sent after a stop as well, so that pages already fetched are not lost.
            if (!kept.empty())
                onEvent(TreasureCrawlEvent::batch(std::move(kept)));
        }
        // There is no pause after the last chunk.
        if (start + size < total && !token.stop_requested()) {
            const auto [low, high] = pauseRange(seen.size());
            // The range is in seconds: a draw of 0.4 becomes 400 milliseconds.
            const auto pause =
                std::chrono::milliseconds(saturatingRound<qint64>(random_.uniform(low, high) * 1000));
            try {
                co_await clock_.sleep(pause, token);
            } catch (const Cancelled&) {
                // A stop during the pause leaves the loop instead of throwing, so `finished` is
                // still sent.
                break;
            }
        }
    }
    progress.phase =
        token.stop_requested() ? TreasureProgress::Phase::idle : TreasureProgress::Phase::finished;
    onEvent(TreasureCrawlEvent::finished(progress));
}

Task<std::vector<TreasureReview>> ReviewTreasureFetcher::collectReviews(std::int64_t appId,
                                                                        TreasureScanMode mode,
                                                                        QStringList regionCodes,
                                                                        std::stop_token token) const {
    std::vector<TreasureReview> collected;
    QSet<QString> taken;
    // The handler refers to local variables, which holds because the crawl is awaited right here.
    co_await crawl(
        appId, mode, std::move(regionCodes),
        [&](const TreasureCrawlEvent& event) {
            if (event.kind != TreasureCrawlEvent::Kind::batch)
                return;
            for (const TreasureReview& review : event.reviews)
                if (!taken.contains(review.id)) {
                    taken.insert(review.id);
                    collected.push_back(review);
                }
        },
        std::move(token));
    co_return collected;
}

// The code, the plan and the chunk are taken by value because the task runs on after the loop step
// that started it. The pacer is a reference into the waiting `crawl`.
Task<void> ReviewTreasureFetcher::fetchInto(std::shared_ptr<Chunk> chunk, QString code, std::int64_t appId,
                                            Plan plan, TreasureRequestPacer& pacer,
                                            std::stop_token token) const {
    chunk->arrive(co_await fetch(
        std::move(code), appId, plan, pacer,
        [chunk](const std::vector<TreasureReview>& reviews) {
            if (chunk->pageDone)
                chunk->pageDone(reviews);
        },
        std::move(token)));
}

Task<ReviewTreasureFetcher::RegionResult> ReviewTreasureFetcher::fetch(QString code, std::int64_t appId,
                                                                       Plan plan, TreasureRequestPacer& pacer,
                                                                       PageHandler onPage,
                                                                       std::stop_token token) const {
    RegionResult result{code, {}, 0};
    // An unknown storefront asks for nothing but still returns a result, which the chunk counts
    // on.
    if (!StoreRegion::of(code))
        co_return result;
    auto append = [&result](std::vector<TreasureReview>& reviews) {
        std::move(reviews.begin(), reviews.end(), std::back_inserter(result.reviews));
    };
    const bool priority = ReviewTreasureRegions::isPriority(code);
    const int attempts = priority ? plan.priorityAttempts : plan.secondaryAttempts;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // The sort order alternates: a priority storefront reads most recent, most helpful, most
        // recent; another one starts with most helpful.
        const bool recent = (attempt % 2 == 0) == priority;
        Page page = co_await requestPage(code, appId, 1, recent ? mostRecent : mostHelpful, pacer, token);
        // Ends the storefront with what it has read so far. A page that merely failed counts as
        // asked for, and the next attempt goes on.
        if (page.outcome == PageOutcome::cancelled || page.outcome == PageOutcome::rateLimited)
            co_return result;
        ++result.pages;
        // The handler must see the reviews before `append` moves them out of the page.
        onPage(page.reviews);
        append(page.reviews);
    }
    // The threshold looks at everything read so far, with a review found under both sort orders
    // counted twice.
    const bool deeper =
        (plan.pagesEverywhere || priority) && std::ssize(result.reviews) >= plan.pageThreshold;
    if (!deeper)
        co_return result;
    // The order of the first attempt, so that page 2 carries on from the page 1 already read.
    const QString sort = priority ? mostRecent : mostHelpful;
    for (int number = 2; number <= plan.maxPages; ++number) {
        Page page = co_await requestPage(code, appId, number, sort, pacer, token);
        // A failed later page gets one second try, and the two together count as one page.
        if (page.outcome == PageOutcome::failed)
            page = co_await requestPage(code, appId, number, sort, pacer, token);
        // A rate-limited or failed page counts as asked for; a cancelled one does not.
        if (page.outcome != PageOutcome::cancelled) {
            ++result.pages;
            onPage(page.reviews);
        }
        if (page.outcome != PageOutcome::reviews || page.reviews.empty())
            break;
        const bool full = std::ssize(page.reviews) >= plan.pageStopCount;
        append(page.reviews);
        if (!full)
            break;
    }
    co_return result;
}

Task<ReviewTreasureFetcher::Page> ReviewTreasureFetcher::requestPage(QString code, std::int64_t appId,
                                                                     int page, QString sort,
                                                                     TreasureRequestPacer& pacer,
                                                                     std::stop_token token) const {
    // Without a turn from the pacer nothing is sent, and `fetch` ends the storefront.
    if (!co_await pacer.acquire(token))
        co_return Page{PageOutcome::cancelled, {}};
    // For example "/us/rss/customerreviews/page=2/id=42/sortby=mostrecent/json".
    const QString path = QLatin1Char('/') + code + QStringLiteral("/rss/customerreviews/page=") +
                         QString::number(page) + QStringLiteral("/id=") + QString::number(appId) +
                         QStringLiteral("/sortby=") + sort + QStringLiteral("/json");
    // A random six-digit number makes repeated requests for one page differ in their URL, so a
    // cache that goes by the whole URL seldom answers them.
    const QString cacheBuster = QString::number(random_.uniformInt(100000, 999999));
    const auto url = service_.hosts().url(Host::storeAPI, path, {{QStringLiteral("cb"), cacheBuster}});
    if (!url || !url->isValid())
        co_return Page{PageOutcome::failed, {}};
    try {
        QByteArray body = co_await service_.load(*url, requestTimeout, {}, token);
        // A page that has arrived is kept even when the crawl stops while it is read.
        auto reviews = co_await offload(std::stop_token(), [body = std::move(body), url = *url, code] {
            // Runs on a worker with its own body, URL and code, so it touches no state of the
            // crawl. A body that does not decode throws and ends as a failed page.
            return parse(TavlinOnlineAPIService::decode<ReviewResponse>(body, url).feed.entry, code);
        });
        // Recorded only after the page has been decoded, not as soon as it has arrived.
        pacer.recordSuccess();
        co_return Page{PageOutcome::reviews, std::move(reviews)};
    } catch (const Cancelled&) {
        co_return Page{PageOutcome::cancelled, {}};
    } catch (const StoreError& error) {
        // Rate limiting is the one error reported to the pacer as a failure; other store errors
        // fall through to `failed`.
        if (error.kind() == TavlinOnlineAPIError::rateLimited) {
            pacer.recordFailure();
            co_return Page{PageOutcome::rateLimited, {}};
        }
    } catch (const std::exception&) {
    }
    co_return Page{PageOutcome::failed, {}};
}

} // namespace tavlin
