// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/ChartService.h"

#include "tests/store/ChartServiceFixture.h"

#include <QFile>

using namespace tavlin;
using namespace std::chrono_literals;
using standins::Reply;
using standins::Script;

namespace {

QByteArray entry(int id, const char* date = "2024-01-01T00:00:00Z") {
    const QByteArray number = QByteArray::number(id);
    return "{\"im:name\":{\"label\":\"App " + number + "\"},\"id\":{\"label\":\"https://x/id" + number +
           "\"},\"im:releaseDate\":{\"label\":\"" + date + "\"}}";
}

QByteArray feed(const QList<QByteArray>& entries) {
    return "{\"feed\":{\"entry\":[" + entries.join(',') + "]}}";
}

// Every request below the store's address is answered with `body`.
class ChartServiceTest : public test::ChartServiceFixture {
protected:
    // The base must go first, as it starts the server. The route reads `body` when a request
    // arrives, not when it is added, so a test can change the answer between two fetches.
    void SetUp() override {
        ChartServiceFixture::SetUp();
        server.addRoute(QStringLiteral("/"), [this](const standins::ReceivedRequest&) {
            return Reply{200, "application/json", body, {}};
        });
    }

    // Region and genre are fixed, which is why the keys and paths in the tests below hold "us" and
    // 6014.
    ChartResult fetch(ChartFeed feedKind, std::stop_token token = {}, bool ignoringCache = false,
                      NewReleaseFeed variant = NewReleaseFeed::all) {
        return test::runTask(charts.chart(*StoreRegion::of(QStringLiteral("us")), feedKind,
                                          *AppGenre::genre(6014), variant, ignoringCache, 20s,
                                          std::move(token)));
    }
    // Asks the cache and not the service, so looking never adds to the server's list of requests.
    std::optional<RankingCache::CachedChart> cached(const QString& key) {
        return test::runTask(cache.staleChart(key));
    }

    QByteArray body;
};

} // namespace

// The variant enters the key of the new releases only: the free chart below is asked for with the
// paid variant, and its key does not show it. New releases also have their own version prefix, v3
// instead of v2.
TEST(ChartServiceKey, NamesRegionFeedGenreAndTheNewReleaseVariant) {
    const AppGenre games = *AppGenre::genre(6014);
    const AppGenre all = *AppGenre::genre(0);
    const StoreRegion us = *StoreRegion::of(QStringLiteral("us"));
    EXPECT_EQ(ChartService::cacheKey(us, ChartFeed::free, games, NewReleaseFeed::paid),
              QStringLiteral("v2_us_free_6014"));
    EXPECT_EQ(ChartService::cacheKey(us, ChartFeed::rising, all, NewReleaseFeed::all),
              QStringLiteral("v2_us_rising_0"));
    EXPECT_EQ(ChartService::cacheKey(*StoreRegion::of(QStringLiteral("de")), ChartFeed::newReleases, games,
                                     NewReleaseFeed::free),
              QStringLiteral("v3_de_new_free_6014"));
}

TEST_F(ChartServiceTest, AFetchedChartIsStoredAndARepeatedRequestSendsNothing) {
    // The middle entry has an empty name and no id, so it gives no row, but its place still
    // counts: the second row has rank 3, not 2.
    body = feed({entry(1), "{\"im:name\":{\"label\":\"\"}}", entry(3)});
    const ChartResult first = fetch(ChartFeed::free);
    ASSERT_EQ(first.apps.size(), 2u);
    EXPECT_EQ(first.apps[1].rank, 3);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path,
              QStringLiteral("/us/rss/topfreeapplications/limit=200/genre=6014/json"));
    EXPECT_EQ(first.apps[0].storeURLString, QStringLiteral("https://web.test/us/app/id1"));

    const ChartResult again = fetch(ChartFeed::free);
    EXPECT_EQ(again, first);
    EXPECT_EQ(server.requests().size(), 1u);

    // Ignoring the cache sends a request even though the chart was stored a moment ago.
    fetch(ChartFeed::free, {}, true);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(ChartServiceTest, NewReleasesComeInReleaseOrderFromTheFeedAndFromTheCache) {
    // The feed lists the older app first. The result puts app 2 first and gives it rank 1, so
    // ranks here follow the release order and not the place in the feed.
    body = feed({entry(1, "2024-01-02T00:00:00Z"), entry(2, "2024-03-01T00:00:00Z")});
    // The first round fetches and the second is answered from the cache, as the single request at
    // the end shows.
    for (int round = 0; round < 2; ++round) {
        const ChartResult result = fetch(ChartFeed::newReleases, {}, false, NewReleaseFeed::paid);
        ASSERT_EQ(result.apps.size(), 2u);
        EXPECT_EQ(result.apps[0].appId, QStringLiteral("2"));
        EXPECT_EQ(result.apps[0].rank, 1);
    }
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path,
              QStringLiteral("/us/rss/newpaidapplications/limit=200/genre=6014/json"));
}

TEST_F(ChartServiceTest, FailuresLeaveTheCacheAsItWas) {
    const QString key = QStringLiteral("v2_us_paid_6014");
    body = feed({entry(1)});
    fetch(ChartFeed::paid);
    const auto before = cached(key);

    // The cache is ignored so that each call really meets the bad answer. It must throw the
    // expected kind of error and leave the chart stored earlier unchanged.
    const auto failsWith = [&](TavlinOnlineAPIError expected) {
        try {
            fetch(ChartFeed::paid, {}, true);
            ADD_FAILURE() << "no error";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.kind(), expected);
        }
        EXPECT_EQ(cached(key), before);
    };
    // A feed with no entries and a feed without a usable row both count as not found; only an
    // answer without "feed" is a decoding error.
    body = "{\"feed\":{}}";
    failsWith(TavlinOnlineAPIError::notFound);
    body = feed({"{\"im:name\":{\"label\":\"No id\"}}"});
    failsWith(TavlinOnlineAPIError::notFound);
    body = "{\"nofeed\":1}";
    failsWith(TavlinOnlineAPIError::decoding);
    // The script takes this one path away from the general route. A 404 status is reported as a
    // server error, not as not found.
    server.script(QStringLiteral("/us/rss/toppaidapplications/limit=200/genre=6014/json"),
                  Script::answering(404));
    failsWith(TavlinOnlineAPIError::server);

    // The rising chart fails before anything is sent, so the count must stay the same.
    const auto requests = server.requests().size();
    EXPECT_THROW(fetch(ChartFeed::rising), StoreError);
    EXPECT_EQ(server.requests().size(), requests);
}

TEST_F(ChartServiceTest, ACancelledCallerStillLeavesTheCacheWritten) {
    body = feed({entry(1), entry(2)});
    // The delay keeps the request open long enough for the caller to be cancelled while it waits.
    server.script(QStringLiteral("/us/rss/topgrossingapplications/limit=200/genre=6014/json"),
                  Script::delayed(300ms));
    std::stop_source caller;
    bool cancelled = false;
    // The lambda takes parameters and captures nothing, because the closure is gone at the end of
    // this statement while the coroutine still runs; captures would then dangle.
    auto waiting = [](ChartService& charts, std::stop_token token, bool& sawCancel) -> Task<void> {
        try {
            co_await charts.chart(*StoreRegion::of(QStringLiteral("us")), ChartFeed::grossing,
                                  *AppGenre::genre(6014), NewReleaseFeed::all, false, 20s, token);
        } catch (const Cancelled&) {
            sawCancel = true;
        }
    }(charts, caller.get_token(), cancelled);
    // Stopping any earlier could cancel the call before it had sent its request.
    ASSERT_TRUE(test::spinUntil([&] { return !server.requests().empty(); }));
    caller.request_stop();
    ASSERT_TRUE(test::spinUntil([&] { return cancelled; }));
    const QString file = dir.path() + QStringLiteral("/charts/v2_us_grossing_6014.json");
    // The caller has already left with Cancelled, yet the fetch goes on and writes both apps.
    EXPECT_TRUE(test::spinUntil([&] { return QFile::exists(file); }));
    EXPECT_EQ(cached(QStringLiteral("v2_us_grossing_6014"))->apps.size(), 2u);
}
