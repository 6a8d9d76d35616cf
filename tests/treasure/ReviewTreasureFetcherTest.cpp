// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The review crawl against the stand-in store, on the manual clock.
#include "treasure/ReviewTreasureFetcher.h"

#include "core/Random.h"
#include "store/ReviewFeed.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/standins/InventedApp.h"
#include "tests/support/standins/StandInRoutes.h"
#include "tests/support/standins/Storefront.h"

#include <QSet>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

// Runs the fetcher against a local server and a clock that moves only when told to. Tests read the
// outcome from two records: the events the crawl reported, in order, and the requests the server
// received. Pacing and back-off therefore cost manual time, not real waiting.
class ReviewTreasureFetcherTest : public test::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        standins::addServiceRoutes(server);
        useStandIn({{"storeAPI", "/store"}});
        fetcher = std::make_unique<ReviewTreasureFetcher>(*service, manual.clock, random);
        const auto us = standins::Storefront::named(QStringLiteral("us"));
        appId = standins::inventedChart(*us, standins::ChartKind::topFree, 6014, 1, 0).front().id;
    }

    // Runs the crawl to its end, moving the clock whenever everything waits on it; `whileRunning` is asked
    // after each step and may stop the crawl.
    void crawl(TreasureScanMode mode, QStringList codes, std::function<void()> whileRunning = {}) {
        bool done = false;
        // The lambda is called on the spot, so driver holds the running task and must live until
        // the loop ends. Everything is passed as a parameter because a coroutine keeps its
        // parameters in its own frame, while captures would die with the temporary lambda.
        auto driver = [](ReviewTreasureFetcher& crawler, qint64 app, TreasureScanMode scanMode,
                         QStringList list, std::vector<TreasureCrawlEvent>& out, std::stop_token token,
                         bool& flag) -> Task<void> {
            co_await crawler.crawl(
                app, scanMode, std::move(list),
                [&out](const TreasureCrawlEvent& event) { out.push_back(event); }, token);
            flag = true;
        }(*fetcher, appId, mode, std::move(codes), events, stop.get_token(), done);
        // The limit turns a crawl that hangs into a failed assertion. A step moves the clock by 50
        // ms at most, so a crawl has up to 2000 × 50 ms = 100 s of manual time to finish.
        for (int step = 0; step < 2000 && !done; ++step) {
            test::drainEvents();
            if (whileRunning)
                whileRunning();
            advanceWhenIdle([&] { return done; });
        }
        ASSERT_TRUE(done);
    }

    // Lets requests in flight arrive first, as they would long before the next pacing slot.
    template <class Done>
    void advanceWhenIdle(Done done) {
        test::spinUntil([&] { return done(); }, 25);
        // Time moves only when something sleeps on the clock. With no sleeper an advance would
        // wake nothing, so the other branch waits for the work under way to finish or to reach its
        // next sleep.
        if (manual.clock.sleepers() > 0)
            manual.clock.advance(50ms);
        else
            test::spinUntil([&] { return done() || manual.clock.sleepers() > 0; }, 2000);
    }

    // Matches on the start of the path, so other requests to the same storefront, such as an app
    // lookup, are left out. The order is that of arrival.
    std::vector<standins::ReceivedRequest> reviewRequests(const QString& code) const {
        std::vector<standins::ReceivedRequest> found;
        for (const auto& request : server.requests())
            if (request.path.startsWith(QStringLiteral("/store/") + code +
                                        QStringLiteral("/rss/customerreviews")))
                found.push_back(request);
        return found;
    }

    // Joins the batches as they came and removes no duplicates, so a test can compare the number
    // of reviews with the number of distinct ids.
    std::vector<TreasureReview> delivered() const {
        std::vector<TreasureReview> reviews;
        for (const auto& event : events)
            if (event.kind == TreasureCrawlEvent::Kind::batch)
                reviews.insert(reviews.end(), event.reviews.begin(), event.reviews.end());
        return reviews;
    }

    // Declared before the fetcher that uses it. Members are destroyed in reverse order, so the
    // fetcher goes first.
    test::ScopedManualClock manual;
    Random random{11};
    std::unique_ptr<ReviewTreasureFetcher> fetcher;
    qint64 appId = 0;
    std::vector<TreasureCrawlEvent> events;
    std::stop_source stop;
};

// The path starts with a slash, so section 0 is empty. In /store/us/rss/customerreviews/page=1/…
// the sections run store 1, us 2, rss 3, customerreviews 4 and page 5, which leaves the sort order
// at 7.
QString sortOf(const standins::ReceivedRequest& request) {
    return request.path.section(QLatin1Char('/'), 7, 7);
}

QString pageOf(const standins::ReceivedRequest& request) {
    return request.path.section(QLatin1Char('/'), 5, 5);
}

} // namespace

TEST_F(ReviewTreasureFetcherTest, StandardCrawlWalksFourStorefrontsAtATimeAndDeliversEachReviewOnce) {
    // Five storefronts make two chunks: us, at, zz and us again, then gb alone. The repeated us
    // checks that reviews are delivered once, and zz is a storefront that is never asked.
    crawl(TreasureScanMode::standard, {QStringLiteral("us"), QStringLiteral("at"), QStringLiteral("zz"),
                                       QStringLiteral("us"), QStringLiteral("gb")});

    ASSERT_GE(events.size(), 7u);
    // A copy, so that the number of planned pages can be checked for being positive and then set
    // to zero. The rest is compared as a whole. The total of 5 counts the repeated us and the
    // unsupported zz as well.
    TreasureProgress start = events.front().progress;
    EXPECT_GT(start.plannedPages, 0);
    start.plannedPages = 0;
    EXPECT_EQ(start, (TreasureProgress{0, 5, 0, std::nullopt, TreasureProgress::Phase::crawling}));
    const TreasureCrawlEvent& last = events.back();
    EXPECT_EQ(last.kind, TreasureCrawlEvent::Kind::finished);
    EXPECT_EQ(last.progress.completedRegions, 5);
    EXPECT_EQ(last.progress.completedPages, last.progress.plannedPages) << "the pages add up at the end";
    // The share of pages grows between storefronts, never back.
    std::int64_t pages = 0;
    int pageSteps = 0;
    for (const auto& event : events) {
        if (event.kind == TreasureCrawlEvent::Kind::batch)
            continue;
        EXPECT_GE(event.progress.completedPages, pages);
        // Counts the events in which the pages rose before the last storefront ended. Progress
        // reported only per storefront could give at most four such steps, so more than five
        // proves that pages are reported in between.
        pageSteps += event.progress.completedPages > pages && event.progress.completedRegions < 5;
        pages = event.progress.completedPages;
    }
    EXPECT_GT(pageSteps, 5) << "progress comes with the pages, not only with whole storefronts";
    EXPECT_EQ(last.progress.phase, TreasureProgress::Phase::finished);

    const auto reviews = delivered();
    QSet<QString> ids;
    for (const auto& review : reviews)
        ids.insert(review.id);
    EXPECT_EQ(qsizetype(reviews.size()), ids.size()) << "the second 'us' brings nothing new";
    EXPECT_EQ(last.progress.reviewCount, qint64(reviews.size()));
    EXPECT_GT(reviews.size(), 100u);

    // An unsupported storefront still shows up in the progress and counts as completed, although
    // no review request is sent for it.
    bool sawUnsupportedFlag = false;
    for (const auto& event : events)
        sawUnsupportedFlag |= event.kind == TreasureCrawlEvent::Kind::progress &&
                              event.progress.currentFlag == QStringLiteral("ZZ");
    EXPECT_TRUE(sawUnsupportedFlag);
    EXPECT_TRUE(reviewRequests(QStringLiteral("zz")).empty());

    // A storefront such as at costs a single request, for the most helpful reviews, while us and
    // gb get two first pages and a second page of the most recent.
    const auto secondary = reviewRequests(QStringLiteral("at"));
    ASSERT_EQ(secondary.size(), 1u);
    EXPECT_EQ(sortOf(secondary[0]), QStringLiteral("sortby=mosthelpful"));
    EXPECT_EQ(pageOf(secondary[0]), QStringLiteral("page=1"));

    const auto priority = reviewRequests(QStringLiteral("us"));
    std::map<QString, int> asked; // page and sort order → requests, of both 'us' in the list
    for (const auto& request : priority)
        ++asked[pageOf(request) + QLatin1Char(' ') + sortOf(request)];
    // Both us entries are crawled in full, so each page is asked for twice. The repeats are
    // dropped from the reviews, not from the requests.
    const std::map<QString, int> expected{{QStringLiteral("page=1 sortby=mostrecent"), 2},
                                          {QStringLiteral("page=1 sortby=mosthelpful"), 2},
                                          {QStringLiteral("page=2 sortby=mostrecent"), 2}};
    EXPECT_EQ(asked, expected);

    // The fifth storefront waits for the first four to end.
    const auto& all = server.requests();
    const auto firstOfSecondChunk = std::find_if(all.begin(), all.end(), [](const auto& request) {
        return request.path.startsWith(QStringLiteral("/store/gb/"));
    });
    ASSERT_NE(firstOfSecondChunk, all.end());
    // Counts from the first gb request to the end of the log. A request of the first chunk
    // arriving later would make the distance more than 3.
    EXPECT_EQ(all.end() - firstOfSecondChunk, 3)
        << "gb: two first pages and page 2, all after the first chunk";
}

TEST_F(ReviewTreasureFetcherTest, RateLimitingBacksOffAndFiveInARowEndTheCrawl) {
    std::vector<qint64> requestTimesMs;
    const QDateTime origin = manual.clock.now();
    // The handler writes to local variables through references, so the crawl has to be over before
    // this test returns. Times are taken from the manual clock, counted from the start of the
    // test.
    server.addRoute(QStringLiteral("/store/de/rss"), [&](const standins::ReceivedRequest&) {
        requestTimesMs.push_back(origin.msecsTo(manual.clock.now()));
        return standins::Reply{429, "application/json", {}, {}};
    });
    QStringList codes;
    // Twelve entries make three chunks of four, which leaves a whole chunk that must never start
    // once the crawl has given up.
    for (int region = 0; region < 12; ++region)
        codes.push_back(QStringLiteral("de"));
    crawl(TreasureScanMode::standard, codes);

    ASSERT_EQ(requestTimesMs.size(), 5u) << "four of the first chunk, one of the second, none of the third";
    // Index 3 is the fourth limited request and index 4 the fifth. The gap is in manual
    // milliseconds, so it shows the pause the crawl asked for and not how fast the test ran.
    EXPECT_GE(requestTimesMs[4] - requestTimesMs[3], 6000) << "the fourth limit backs off six seconds";
    EXPECT_EQ(events.back().kind, TreasureCrawlEvent::Kind::finished);
    // Both chunks that were started count in full: 4 + 4 = 8. That includes the storefronts of the
    // second chunk that were never asked because the fifth limit ended the crawl.
    EXPECT_EQ(events.back().progress.completedRegions, 8);
    EXPECT_EQ(events.back().progress.reviewCount, 0);
}

TEST_F(ReviewTreasureFetcherTest, AStopKeepsThePagesAlreadyFetched) {
    // One storefront, deep: three first pages, then deeper pages 1.5 s apart. Stop after two pages.
    crawl(TreasureScanMode::deep, {QStringLiteral("us")}, [&] {
        // A sleeper on the clock means the crawl is in a pause and not only waiting for a reply.
        // The hook runs at each step, and asking for a stop again has no further effect.
        if (reviewRequests(QStringLiteral("us")).size() >= 2 && manual.clock.sleepers() > 0)
            stop.request_stop();
    });

    const auto reviews = delivered();
    EXPECT_GE(reviews.size(), 50u) << "the first page's reviews are taken over";
    EXPECT_LT(reviewRequests(QStringLiteral("us")).size(), 5u);
    const TreasureCrawlEvent& last = events.back();
    EXPECT_EQ(last.kind, TreasureCrawlEvent::Kind::finished);
    // A stopped crawl also closes with a finished event. The idle phase is what tells it from a
    // crawl that ran to its end, which reports the finished phase.
    EXPECT_EQ(last.progress.phase, TreasureProgress::Phase::idle);
    EXPECT_EQ(last.progress.reviewCount, qint64(reviews.size()));
    // The one storefront never ended, yet the count followed the pages it read.
    std::int64_t countedBeforeTheEnd = 0;
    for (const auto& event : events)
        if (event.kind == TreasureCrawlEvent::Kind::progress && event.progress.completedRegions == 0)
            countedBeforeTheEnd = std::max(countedBeforeTheEnd, event.progress.reviewCount);
    EXPECT_GE(countedBeforeTheEnd, 50) << "the reviews read so far, not 0 until the storefront ends";
}

TEST_F(ReviewTreasureFetcherTest, CollectReviewsOfAStoppedCrawlReturnsWhatItHas) {
    std::optional<std::vector<TreasureReview>> collected;
    auto driver = [](ReviewTreasureFetcher& crawler, qint64 app, std::stop_token token,
                     std::optional<std::vector<TreasureReview>>& out) -> Task<void> {
        // The optional is filled only when the call returns, so it serves as the loop's end signal
        // too. A stop must come back as a normal result here: the reviews read so far, not an
        // exception.
        out = co_await crawler.collectReviews(app, TreasureScanMode::deep, {QStringLiteral("us")}, token);
    }(*fetcher, appId, stop.get_token(), collected);
    for (int step = 0; step < 2000 && !collected; ++step) {
        test::drainEvents();
        // One request is enough for this test, since it only needs the first page to have been
        // read before the stop.
        if (reviewRequests(QStringLiteral("us")).size() >= 1 && manual.clock.sleepers() > 0)
            stop.request_stop();
        advanceWhenIdle([&] { return collected.has_value(); });
    }
    ASSERT_TRUE(collected);
    EXPECT_FALSE(collected->empty());
}

TEST_F(ReviewTreasureFetcherTest, AnEmptyListEndsAtOnce) {
    crawl(TreasureScanMode::standard, {});
    // Just the start and the end are reported. The total is given as 1 although the list is empty,
    // so a share worked out from it never divides by zero.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].progress,
              (TreasureProgress{0, 1, 0, std::nullopt, TreasureProgress::Phase::crawling}));
    EXPECT_EQ(events[1],
              TreasureCrawlEvent::finished({0, 1, 0, std::nullopt, TreasureProgress::Phase::finished}));
    EXPECT_TRUE(server.requests().empty());
}

TEST(ReviewTreasureParseTest, EntriesNeedAWholeRatingAndGetAnIdAndADate) {
    using Label = ReviewEntry::Label;
    // A missing argument leaves the field out altogether, while an empty string makes a field with
    // an empty label. Both forms of a missing rating have to be rejected.
    auto entry = [](std::optional<QString> rating, std::optional<QString> id,
                    std::optional<QString> updated) {
        ReviewEntry made;
        if (rating)
            made.rating = Label{*rating};
        if (id)
            made.identifier = Label{*id};
        if (updated)
            made.updated = Label{*updated};
        return made;
    };
    const std::vector<ReviewEntry> entries{
        entry(std::nullopt, QStringLiteral("a"), std::nullopt),
        entry(QString(), QStringLiteral("b"), std::nullopt),
        entry(QStringLiteral("five"), QStringLiteral("c"), std::nullopt),
        entry(QStringLiteral("+4"), std::nullopt, QStringLiteral("2024-01-02T03:04:05-07:00")),
        entry(QStringLiteral("7"), QStringLiteral("e"), QStringLiteral("2024-01-02T03:04:05.123Z")),
        entry(QStringLiteral("2"), QStringLiteral("f"), QStringLiteral("2024-01-02")),
    };
    const auto reviews = ReviewTreasureFetcher::parse(entries, QStringLiteral("de"));
    // The first three entries have no rating, an empty one and a word, so they are dropped. The
    // last three have a whole number and stay.
    ASSERT_EQ(reviews.size(), 3u);
    // With no id of its own, an entry gets one made of region, position and date. The position is
    // the one in the incoming list, dropped entries included: index 3, though it is the first
    // review returned.
    EXPECT_EQ(reviews[0].id, QStringLiteral("de-3-2024-01-02T03:04:05-07:00"));
    EXPECT_EQ(reviews[0].rating, 4);
    EXPECT_EQ(reviews[0].regionCode, QStringLiteral("de"));
    // The offset is taken into account: 03:04:05 at -07:00 is 10:04:05 in UTC.
    EXPECT_EQ(reviews[0].updated, QDateTime(QDate(2024, 1, 2), QTime(10, 4, 5), QTimeZone::utc()));
    // The value is not limited to five stars; any whole number is taken over as it stands.
    EXPECT_EQ(reviews[1].rating, 7);
    EXPECT_EQ(reviews[1].updated, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 123), QTimeZone::utc()));
    // A date without a time does not count as a date here, but the review itself is kept.
    EXPECT_FALSE(reviews[2].updated);
}
