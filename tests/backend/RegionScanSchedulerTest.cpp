// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The background scanner on the test clock, against the stand-in store and backend: it keeps to the
// backend's daily limits across a restart, and uploads nothing while crowd sharing is off.
#include "backend/RegionScanScheduler.h"

#include "backend/SnapshotConfigStore.h"
#include "backend/SnapshotSyncService.h"
#include "core/Offload.h"
#include "core/Random.h"
#include "core/TaskScope.h"
#include "platform/FileWriter.h"
#include "platform/StorageStatus.h"
#include "ranks/RankHistoryRetentionSetting.h"
#include "ranks/RankSnapshotStore.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "store/ChartService.h"
#include "store/LookupMetadata.h"
#include "store/LookupMetadataStore.h"
#include "store/RankingCache.h"
#include "store/ReviewsCache.h"
#include "store/StorePageGate.h"
#include "store/TavlinOnlineAPIService.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/ManualClock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <limits>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

// Every draw at its lower bound: the pauses are as short as they can be, and the same in every run.
class LowestRandom final : public Random {
public:
    // Taking the smaller argument gives the lower bound even if the two come in reversed order.
    double uniform(double low, double high) override { return std::min(low, high); }
};

class RegionScanSchedulerTest : public test::BackendFixture {
protected:
    // Each scanner gets the same settings and stores, so a second one stands for a restarted
    // program: what it knows of the first has come through them.
    std::unique_ptr<RegionScanScheduler> makeScanner() {
        return std::make_unique<RegionScanScheduler>(defaults, sharing, config, charts, history, uploads,
                                                     random);
    }

    // Chart requests are told from the others by the "/rss/" in their path.
    std::size_t chartReads() const {
        std::size_t count = 0;
        for (const auto& request : server.requests())
            count += request.path.contains(QLatin1String("/rss/")) ? 1 : 0;
        return count;
    }

    // Stops the loop and lets it wind down while the scanner still exists.
    void end(TaskScope& scope) {
        // A stop request merely asks; the coroutine still has to resume and return, which the spin
        // below waits for.
        scope.stop();
        EXPECT_TRUE(test::spinUntil([&] { return running == 0; }, 5000));
    }

    void start(TaskScope& scope, RegionScanScheduler& scanner) {
        // Raised before the spawn, so that end cannot see zero while the loop has yet to begin.
        ++running;
        scope.spawn([this, &scanner](std::stop_token token) -> Task<void> {
            co_await scanner.run(token);
            // Reached when run returns normally. If it throws, the count stays up and the wait in
            // end reports a failure.
            --running;
        });
    }

    int running = 0;

    // Work on the pool and the file writer's last write land before the test's folders go.
    void TearDown() override {
        // The order matters: finished pool work can post events, handling those can queue writes,
        // and flushing the writes can post events again, hence the second drain.
        workerPool().waitForDone();
        test::drainEvents();
        writer.flush();
        test::drainEvents();
    }

    // Moves the clock in steps, letting each step's work (requests included) finish before the next.
    void advance(std::chrono::minutes total, std::chrono::minutes step = 10min) {
        // Whole steps are taken until the total is reached, so 60 minutes in steps of 10 makes six
        // moves, while 25 minutes would move the clock by 30. A step of zero would not end.
        for (auto passed = 0min; passed < total; passed += step) {
            // The clock waits until something sleeps on it. Moved earlier, it would pass by a loop
            // still at work, whose next sleep would then count from the later time.
            test::spinUntil([&] { return manual.clock.sleepers() > 0; }, 5000);
            test::drainEvents();
            manual.clock.advance(step);
        }
        // Waits once more, so that the work set off by the last step is done before the test
        // checks it.
        test::spinUntil([&] { return manual.clock.sleepers() > 0; }, 5000);
    }

    // Declared ahead of the services below, so the test clock is in place when they are
    // constructed.
    test::ScopedManualClock manual; // 2026-12-01 09:00 UTC
    LowestRandom random;
    // Hides the fixture's member of the same name: the writer below reports to this one, while the
    // database stays with the other.
    StorageStatus storage;
    FileWriter writer{storage};
    LookupMetadataStore metadata{std::nullopt, writer};
    ReviewsCache reviews{folder.path() + QStringLiteral("/reviews"), writer};
    StorePageGate pageGate;
    TavlinOnlineAPIService api{http, hosts, metadata, reviews, pageGate};
    ChartRefreshIntervalSetting refresh{defaults};
    RankingCache chartCache{folder.path() + QStringLiteral("/charts"), refresh, writer};
    ChartService charts{api, chartCache};
    RankHistoryRetentionSetting retention{defaults};
    RankSnapshotStore history{database, retention};
    SnapshotConfigStore config{http, hosts};
    SnapshotSyncService uploads{defaults, sharing, metadata, keychain, transport};
};

} // namespace

TEST_F(RegionScanSchedulerTest, KeepsToTheDailyLimitsAcrossARestart) {
    // The daily limit of 2 is what the counts below rest on, and the 30 history days reappear as
    // the retention of the rank history.
    backend().setConfig(QJsonObject{{QStringLiteral("client_history_days"), 30},
                                    {QStringLiteral("scan_min_minutes"), 8},
                                    {QStringLiteral("scan_max_minutes"), 25},
                                    {QStringLiteral("daily_region_limit"), 2}});
    {
        // Declared before the scope, so the scope is destroyed first.
        auto scanner = makeScanner();
        TaskScope scope;
        start(scope, *scanner);
        // An hour has room for more than two pauses of 8 minutes, so it is the limit that holds
        // the count at 2.
        advance(60min);
        EXPECT_EQ(chartReads(), 2u);
        EXPECT_EQ(scanner->state().regionCountToday, 2);
        EXPECT_EQ(scanner->state().scansToday,
                  (std::map<QString, std::int64_t>{{QStringLiteral("ae"), 1}, {QStringLiteral("af"), 1}}));
        // Fatal, because the next checks index the first two uploads.
        ASSERT_EQ(backend().uploads().size(), 2u);
        EXPECT_EQ(backend().uploads()[0].body.value(QStringLiteral("region")).toString(),
                  QStringLiteral("ae"));
        // The board moves on along with the region: the second upload holds "paid", and the first
        // one after midnight "grossing".
        EXPECT_TRUE(backend()
                        .uploads()[1]
                        .body.value(QStringLiteral("boards"))
                        .toObject()
                        .contains(QStringLiteral("paid")));
        EXPECT_EQ(history.retentionDays(), 30);
        // The scanner goes away at the end of this block, so its loop has to be over by then.
        end(scope);
    }

    // The program starts again the same day: the day's storefronts are used up.
    auto restarted = makeScanner();
    // Read before run is called, so the day's counters must be loaded on construction.
    EXPECT_EQ(restarted->state().regionCountToday, 2);
    TaskScope scope;
    start(scope, *restarted);
    // The first scanner used 60 minutes from 09:00, so this one starts at 10:00 and reaches 23:50.
    advance(13h + 50min); // to 23:50 UTC
    EXPECT_EQ(chartReads(), 2u);

    // After UTC midnight the counters start over, and the rotation goes on where it was.
    advance(30min);
    // The clock now shows 00:20 on 2 December; one chart has been added to the two of the day
    // before.
    EXPECT_EQ(chartReads(), 3u);
    EXPECT_EQ(restarted->state().day, QStringLiteral("2026-12-02"));
    EXPECT_EQ(restarted->state().regionCountToday, 1);
    EXPECT_TRUE(backend()
                    .uploads()
                    .back()
                    .body.value(QStringLiteral("boards"))
                    .toObject()
                    .contains(QStringLiteral("grossing")));
}

TEST_F(RegionScanSchedulerTest, WithSharingOffItReadsAndSendsNothing) {
    // Switched off before the scanner exists, so the loop does not get a single turn with sharing
    // on.
    sharing.set(false);
    auto scanner = makeScanner();
    TaskScope scope;
    start(scope, *scanner);
    advance(3h);
    EXPECT_EQ(chartReads(), 0u);
    // The two upload paths are checked by name, which leaves a request for the backend's
    // configuration permitted.
    EXPECT_TRUE(server.requests(QStringLiteral("/backend/api/device/register")).empty());
    EXPECT_TRUE(server.requests(QStringLiteral("/backend/api/snapshot")).empty());
    end(scope);
}

TEST_F(RegionScanSchedulerTest, StoppingItEndsTheLongestSleepAtOnce) {
    auto scanner = makeScanner();
    bool finished = false;
    std::stop_source stop;
    // Everything comes in as a parameter because the lambda object is gone after this statement,
    // and a coroutine that used captures would read them from the destroyed object. The parameters
    // live in the coroutine's frame, and the objects they refer to outlive it.
    auto task = [](RegionScanScheduler& scan, std::stop_token token, bool& flag) -> Task<void> {
        co_await scan.run(token);
        flag = true;
    }(*scanner, stop.get_token(), finished);
    test::spinUntil([&] { return manual.clock.sleepers() > 0; }, 5000);
    // The clock is not moved in this test, so nothing but the stop can end the sleep.
    stop.request_stop();
    EXPECT_TRUE(test::spinUntil([&] { return finished; }, 5000));
}

TEST(SnapshotUpload, TheBodyDescribesTheChartAsShared) {
    std::vector<RankingApp> apps;
    for (int position = 1; position <= 120; ++position) {
        RankingApp app;
        app.appId = QString::number(1000 + position);
        // Position 50 gets a rank beyond 100: it drops out of the rows below but still counts
        // among the first 100 apps.
        app.rank = position == 50 ? 150 : position;
        app.name = position == 3 ? QString() : QStringLiteral("App %1").arg(position);
        app.developer = position == 2 ? QString() : QStringLiteral("Dev");
        apps.push_back(app);
    }
    LookupMetadata record;
    record.appId = 1001;
    // The extra 900 ms show that the date is cut to whole seconds, not rounded up to
    // 1,700,000,001.
    record.releaseDate = QDateTime::fromMSecsSinceEpoch(1'700'000'000'900, QTimeZone::utc());
    record.price = 0.99;
    std::vector<std::vector<std::int64_t>> rows;
    // Keeps positions 1 to 49 and 51 to 100, which makes 99 rows.
    for (const RankingApp& app : apps)
        if (app.rank <= 100 && rows.size() < 100)
            rows.push_back({*app.numericAppId(), app.rank});
    const auto body =
        SnapshotSyncService::makeBody(QStringLiteral("us"), QStringLiteral("2026-12-01"),
                                      QDateTime(QDate(2026, 12, 1), QTime(8, 30), QTimeZone::utc()),
                                      QStringLiteral("device"), SnapshotBoard::newFree, rows, apps, {record});
    // The body is optional, so it has to be checked before it is dereferenced.
    ASSERT_TRUE(body);
    const QJsonObject object = QJsonDocument::fromJson(*body).object();
    EXPECT_EQ(object.value(QStringLiteral("captured_at")).toString(), QStringLiteral("2026-12-01T08:30:00Z"));
    EXPECT_EQ(object.value(QStringLiteral("apps")).toArray().size(), 99); // the first 100, less the nameless
    const QJsonObject first = object.value(QStringLiteral("apps")).toArray().at(0).toObject();
    EXPECT_EQ(first.value(QStringLiteral("release_date")).toInteger(), 1'700'000'000);
    EXPECT_TRUE(first.contains(QStringLiteral("dev"))); // from the record, even when empty
    // Index 1 is app 1002, which has neither a developer name nor a record, so the key is left out
    // instead of being sent empty.
    EXPECT_FALSE(
        object.value(QStringLiteral("apps")).toArray().at(1).toObject().contains(QStringLiteral("dev")));
    EXPECT_TRUE(object.value(QStringLiteral("boards")).toObject().contains(QStringLiteral("new_free")));
    EXPECT_EQ(object.value(QStringLiteral("regions_meta"))
                  .toArray()
                  .at(0)
                  .toObject()
                  .value(QStringLiteral("available")),
              1);

    // JSON has no way to write NaN, so no body at all is expected rather than one with a damaged
    // number.
    record.rating = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(SnapshotSyncService::makeBody(QStringLiteral("us"), QString(),
                                               QDateTime::currentDateTimeUtc(), QString(),
                                               SnapshotBoard::free, rows, apps, {record}));
}
