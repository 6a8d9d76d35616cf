// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Reports for the radar and the research pipeline, against the stand-in store.
#include "treasure/ReviewTreasureService.h"

#include "nlp/LocalNLPEngine.h"
#include "store/StoreRegion.h"
#include "tests/support/TextEngine.h"
#include "tests/treasure/TreasureStandInFixture.h"
#include "treasure/TreasureFeatureStore.h"

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

// Drives whole reports through the service: app lookup, crawl, analysis and cache. The cache is
// the fixture's own, so a test can look straight into it to see what a report left behind.
class ReviewTreasureServiceTest : public test::TreasureStandInFixture {
protected:
    void SetUp() override {
        TreasureStandInFixture::SetUp();
        // Comes after the base SetUp, which provides the service used here. The analyzer is given
        // the fixture's feature store, which is declared before treasure and so outlives it.
        treasure = std::make_unique<ReviewTreasureService>(
            *service, cache, TreasureAnalyzer(test::textEngine(), features, manual.clock), manual.clock,
            random);
    }

    // The report, or the exception it ended with.
    struct Outcome {
        std::optional<TreasureReport> report;
        std::exception_ptr error;
    };
    Outcome report(
        std::int64_t appId, const QString& region, bool useCache = true, std::function<void()> step = [] {}) {
        Outcome outcome;
        bool done = false;
        // The arguments are passed in and not captured, since the lambda is a temporary and the
        // coroutine outlives it.
        auto task = [](ReviewTreasureService& from, std::int64_t app, QString code, bool cached,
                       std::stop_token token, Outcome& out, bool& flag) -> Task<void> {
            try {
                out.report = co_await from.report(app, code, TreasureScanMode::standard,
                                                  TreasureVersionMode::all, cached, {}, token);
            } catch (...) {
                // Keeping the exception lets the flag below be set on failure too. Otherwise the
                // loop would wait for an end that never comes, and the test could not look at the
                // error.
                out.error = std::current_exception();
            }
            flag = true;
        }(*treasure, appId, region, useCache, stop.get_token(), outcome, done);
        // An EXPECT and not an ASSERT, because gtest's ASSERT macros return without a value and
        // this function has to return an outcome. The step runs while the report is under way and
        // may stop it.
        EXPECT_TRUE(driveUntil([&] { return done; }, step));
        return outcome;
    }

    TreasureFeatureStore features;
    std::unique_ptr<ReviewTreasureService> treasure;
    std::stop_source stop;
};

// True only if the report failed with this type, or one derived from it, and the check accepts it.
// No error at all and an error of another type both give false, so a test cannot pass on the wrong
// failure.
template <class Error>
bool endedWith(const std::exception_ptr& error, auto check) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const Error& expected) {
        return check(expected);
    } catch (...) {
    }
    return false;
}

} // namespace

TEST_F(ReviewTreasureServiceTest, CrawlsOneStorefrontAnalysesAndCachesThenAnswersFromTheCache) {
    const auto app = topGame(u"us"_qs);
    // The region is given in capitals on purpose. The requests and the cache entry below both use
    // "us", so both spellings lead to one entry.
    const Outcome first = report(app.id, u"US"_qs);
    ASSERT_TRUE(first.report);
    EXPECT_EQ(first.report->app.name, app.name);
    EXPECT_FALSE(first.report->tags.empty());
    EXPECT_EQ(first.report->regionCount, 1);
    for (const auto& request : reviewRequests())
        EXPECT_TRUE(request.path.startsWith(u"/store/us/rss/customerreviews")) << request.path.toStdString();
    const auto cached = test::runTask(cache.payload(app.id, u"us"_qs, TreasureScanMode::standard));
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->report, first.report);

    // Forgets the requests of the first report, so an empty log at the end speaks for the second
    // one alone.
    server.clearRequests();
    const Outcome second = report(app.id, u"us"_qs);
    ASSERT_TRUE(second.report);
    EXPECT_EQ(*second.report, *first.report);
    EXPECT_TRUE(server.requests().empty()) << "a fresh cached report needs no request";
}

TEST_F(ReviewTreasureServiceTest, AnAppTheStoreDoesNotKnowRaisesTheStoreError) {
    const Outcome outcome = report(99, u"us"_qs);
    EXPECT_FALSE(outcome.report);
    EXPECT_TRUE(endedWith<StoreError>(outcome.error, [](const StoreError& error) {
        return error.kind() == TavlinOnlineAPIError::notFound;
    }));
    // The app is looked up before any review is asked for, so an unknown id ends the report
    // without a crawl.
    EXPECT_TRUE(reviewRequests().empty());
}

TEST_F(ReviewTreasureServiceTest, NoReviewsIsAnErrorAndNothingIsCached) {
    const auto app = topGame(u"us"_qs);
    // A valid feed that has an author but no entries. The crawl succeeds with nothing to show, and
    // the service turns that into an error of its own.
    answer(u"/store/us/rss"_qs, R"({"feed":{"author":{"name":{"label":"x"}}}})");
    const Outcome outcome = report(app.id, u"us"_qs);
    EXPECT_TRUE(endedWith<TreasureServiceError>(outcome.error, [](const TreasureServiceError& error) {
        return error.kind() == ReviewTreasureServiceError::noReviews;
    }));
    EXPECT_FALSE(test::runTask(cache.payload(app.id, u"us"_qs, TreasureScanMode::standard)));
}

TEST_F(ReviewTreasureServiceTest, AStoppedCrawlIsNotCached) {
    const auto app = topGame(u"us"_qs);
    // The second request is made once the first page has been read.
    const Outcome outcome = report(app.id, u"us"_qs, false, [&] {
        if (reviewRequests().size() >= 2)
            stop.request_stop();
    });
    EXPECT_FALSE(outcome.report);
    // The fetcher hands back what it has after a stop, but the service raises Cancelled. Part of
    // the reviews would otherwise be kept as if they were the whole, and answer later requests.
    EXPECT_TRUE(endedWith<Cancelled>(outcome.error, [](const Cancelled&) { return true; }));
    EXPECT_FALSE(test::runTask(cache.payload(app.id, u"us"_qs, TreasureScanMode::standard)));
}

// A report that left its reviews unread is answered, but is not the day's: the next request reads them again.
TEST_F(ReviewTreasureServiceTest, AReportOfUnreadReviewsIsNotKeptForTheDay) {
    TreasureTextTools tools = TreasureTextTools::of(test::textEngine());
    // Replaces only the phrase reader. The result must have one element per text, in the same
    // order; here each has no phrases and names Spanish as the language that could not be read.
    tools.topicPhrasesOfEach = [](const std::vector<QString>& texts) {
        return std::vector<TreasureTextTools::ReviewPhrases>(texts.size(), {{}, QStringLiteral("es")});
    };
    // Takes the place of the service made in SetUp but shares its cache, so the lookup below sees
    // what this one stored.
    treasure = std::make_unique<ReviewTreasureService>(
        *service, cache, TreasureAnalyzer(tools, features, manual.clock), manual.clock, random);
    const auto app = topGame(u"us"_qs);
    const Outcome outcome = report(app.id, u"us"_qs);
    ASSERT_TRUE(outcome.report);
    EXPECT_TRUE(outcome.report->isUnread());
    const auto cached = test::runTask(cache.payload(app.id, u"us"_qs, TreasureScanMode::standard));
    ASSERT_TRUE(cached);
    // The entry is there without its report. A later request can skip the crawl but has to analyse
    // the reviews again.
    EXPECT_FALSE(cached->report);
    EXPECT_FALSE(cached->reviews.empty());
}
