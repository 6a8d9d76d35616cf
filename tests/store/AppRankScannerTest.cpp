// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/AppRankScanner.h"

#include "core/Random.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "store/ChartService.h"
#include "store/RankingCache.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/PacedRun.h"

using namespace tavlin;
using namespace std::chrono_literals;
using standins::Reply;
using standins::Script;

namespace {

const QString chartPath = QStringLiteral("/gb/rss/topfreeapplications/limit=200/genre=6014/json");

// Ranks come from the order of the entries: with 11, 22, 33 the app 22 is second.
QByteArray chartWith(const QList<int>& ids) {
    QList<QByteArray> entries;
    for (int id : ids)
        entries.append("{\"im:name\":{\"label\":\"App\"},\"id\":{\"attributes\":{\"im:id\":\"" +
                       QByteArray::number(id) + "\"},\"label\":\"x\"}}");
    return "{\"feed\":{\"entry\":[" + entries.join(',') + "]}}";
}

class AppRankScannerTest : public test::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // One route answers everything: lookups get lookupBody and all other paths chartBody. Both
        // are read when a request arrives, so a test can change them between scans.
        server.addRoute(QStringLiteral("/"), [this](const standins::ReceivedRequest& request) {
            if (request.path == QStringLiteral("/lookup"))
                return Reply{200, "application/json", lookupBody, {}};
            return Reply{200, "application/json", chartBody, {}};
        });
        charts = std::make_unique<ChartService>(*service, cache);
        scanner = std::make_unique<AppRankScanner>(*charts, *service, manual.clock, random);
    }

    // Runs a scan to its end, moving the clock through every pause.
    std::vector<RegionRankResult> scanAll(QString appId, QStringList codes) {
        std::vector<RegionRankResult> results;
        // The codes are walked with an empty stop token, so this scan cannot be stopped, and the
        // clock moves in steps of eight seconds.
        test::runPaced(
            scanner->scan(appId, ChartFeed::free, *AppGenre::genre(6014), codes, false,
                          [&results](const RegionRankResult& result) { results.push_back(result); }, {}),
            manual.clock, 8s);
        return results;
    }

    QByteArray chartBody = chartWith({11, 22, 33});
    QByteArray lookupBody = R"({"resultCount":1,"results":[{"trackId":44,"trackName":"Listed"}]})";
    test::ScopedManualClock manual;
    Random random{7};
    StorageStatus storage;
    Database database{folder.path() + QStringLiteral("/defaults.sqlite"), storage};
    Defaults defaults{database};
    ChartRefreshIntervalSetting refresh{defaults};
    RankingCache cache{folder.path() + QStringLiteral("/charts"), refresh, writer};
    // Declared before the scanner that uses it, so the scanner is destroyed first.
    std::unique_ptr<ChartService> charts;
    std::unique_ptr<AppRankScanner> scanner;
};

} // namespace

TEST_F(AppRankScannerTest, ReportsEachStorefrontInOrderWithTheCodeAsPassed) {
    const auto results =
        scanAll(QStringLiteral("22"), {QStringLiteral("GB"), QStringLiteral("zz"), QStringLiteral("gb")});
    ASSERT_EQ(results.size(), 3u);
    // GB is asked for in lower case, as the chart path shows, but reported as it was passed.
    EXPECT_EQ(results[0], (RegionRankResult{QStringLiteral("GB"), AppRankStatus::ranked(2)}));
    // An unknown storefront fails by itself and the walk goes on to the next code.
    EXPECT_EQ(results[1], (RegionRankResult{QStringLiteral("zz"), AppRankStatus::failed()}));
    EXPECT_EQ(results[2], (RegionRankResult{QStringLiteral("gb"), AppRankStatus::ranked(2)}));
    EXPECT_EQ(server.requests(chartPath).size(), 1u) << "the second gb is served from the fresh chart cache";
    EXPECT_TRUE(server.requests(QStringLiteral("/lookup")).empty());
}

TEST_F(AppRankScannerTest, TheLookupDecidesForAnAppOutsideTheChart) {
    // App 44 is missing from the chart, but the lookup finds it, so it is listed without a rank.
    EXPECT_EQ(scanAll(QStringLiteral("44"), {QStringLiteral("gb")}).at(0).status, AppRankStatus::listed());
    lookupBody = R"({"resultCount":0,"results":[]})";
    server.clearRequests();
    EXPECT_EQ(scanAll(QStringLiteral("45"), {QStringLiteral("gb")}).at(0).status,
              AppRankStatus::unavailable());
    // The lookup body still says no results, which would mean unavailable; a failed status shows
    // that the id itself was turned down.
    EXPECT_EQ(scanAll(QStringLiteral("not-a-number"), {QStringLiteral("gb")}).at(0).status,
              AppRankStatus::failed());
}

TEST_F(AppRankScannerTest, AFailedChartIsNeverReportedAsListed) {
    server.script(chartPath, Script::answering(503));
    EXPECT_EQ(scanAll(QStringLiteral("11"), {QStringLiteral("gb")}).at(0).status, AppRankStatus::failed())
        << "even the number one app: the chart could not be read";
    // An app the lookup does not find is unavailable whatever became of the chart, so here the
    // lookup outweighs the 503.
    lookupBody = R"({"resultCount":0,"results":[]})";
    EXPECT_EQ(scanAll(QStringLiteral("11"), {QStringLiteral("gb")}).at(0).status,
              AppRankStatus::unavailable());
}

TEST_F(AppRankScannerTest, AnEmptyListFinishesAtOnceAndAStopDuringThePauseEndsTheWalk) {
    EXPECT_TRUE(scanAll(QStringLiteral("11"), {}).empty());

    std::vector<RegionRankResult> results;
    // Declared after results, so the scope ends before the vector its task writes to.
    TaskScope scope;
    scope.spawn([&](std::stop_token token) {
        return scanner->scan(
            QStringLiteral("11"), ChartFeed::free, *AppGenre::genre(6014),
            {QStringLiteral("gb"), QStringLiteral("us")}, false,
            [&](const RegionRankResult& result) { results.push_back(result); }, token);
    });
    // A sleeper on the clock means the first storefront is done and the scan is in its pause;
    // stopping earlier would test a different moment.
    ASSERT_TRUE(test::spinUntil([&] { return manual.clock.sleepers() > 0; }));
    scope.stop();
    test::drainEvents();
    // Time moves on after the stop, so a walk that had survived would wake here and ask for the us
    // chart.
    manual.clock.advance(10s);
    test::drainEvents();
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(server.requests().size(), 1u) << "nothing is asked after the stop";
}
