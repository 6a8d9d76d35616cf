// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/BackgroundLoops.h"

#include "backend/CrowdShareSetting.h"
#include "favorites/FavoritesStore.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "store/HomeRegionSetting.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"
#include "ui/shared/AppCommandCenter.h"

#include <QTemporaryDir>
#include <QWidget>
#include <QtTest/QTest>

using namespace tavlin;
using namespace std::chrono_literals;
using Source = BackgroundLoops::Source;
using tavlin::test::runTask;

namespace {

// Runs BackgroundLoops on a hand-moved clock, so that hours of waiting pass at once and the moment
// of a refresh can be checked to the second. The fixture gives the loops real settings and
// favourites over a temporary database, while the two jobs they start only write into one shared
// Record. A test changes a setting, the window or the clock, lets the event loop drain, and then
// reads the Record. The drain matters because the loops are coroutines that go on from the event
// loop.
struct Refresh {
    Source source;
    QDateTime at;
};

struct Record {
    std::vector<Refresh> refreshes;
    int scansStarted = 0;
    int scansStopped = 0;
};

// Ends without waiting, so a refresh never adds a sleeper to the clock. The time is taken from the
// shared clock so that the gap between two refreshes can be compared exactly.
Task<void> refreshInto(Record* record, Source source) {
    record->refreshes.push_back({source, Clock::shared().now()});
    co_return;
}

// A scanner that runs until its token stops, as the real one does.
Task<void> scanInto(Record* record, std::stop_token token) {
    ++record->scansStarted;
    try {
        // A year is far longer than the largest step in these tests, 48 hours, so the sleep can
        // end only through its token.
        co_await sleepFor(std::chrono::hours(24 * 365), token);
    } catch (const Cancelled&) {
        ++record->scansStopped;
        // Passed on so that whoever awaits the scan sees a cancellation and not a normal end.
        throw;
    }
}

// The minute sets when the app was added, which gives favourites distinct ages. It must stay
// within 0 to 59 for the time to be valid.
FavoriteApp favorite(std::int64_t appId, const QString& region, int minute) {
    FavoriteApp app;
    app.appId = appId;
    app.name = QStringLiteral("App %1").arg(appId);
    app.regionCode = region;
    app.addedAt = QDateTime(QDate(2026, 1, 1), QTime(9, minute), QTimeZone::utc());
    return app;
}

class BackgroundLoopsTest : public testing::Test {
protected:
    // The loops' coroutines wind down on the event loop.
    void TearDown() override {
        // The loops go first and the drain follows while the record and the stores still exist,
        // since coroutines still winding down write through a pointer to the record.
        loops.reset();
        test::drainEvents();
    }
    BackgroundLoops& start() {
        loops = std::make_unique<BackgroundLoops>(
            window,
            BackgroundLoops::Inputs{favorites, homeRegion, chartRefreshInterval, crowdSharing, commands},
            BackgroundLoops::Work{
                .refreshFavorites = [this](Source source,
                                           std::stop_token) { return refreshInto(&record, source); },
                .scan = [this](std::stop_token token) { return scanInto(&record, std::move(token)); }});
        test::drainEvents();
        return *loops;
    }
    void advance(std::chrono::milliseconds by) {
        clock.clock.advance(by);
        test::drainEvents();
    }
    void show() {
        window.show();
        // A failed assertion returns from this helper only, not from the test that called it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        test::drainEvents();
    }
    std::vector<Source> sources() const {
        std::vector<Source> all;
        for (const Refresh& refresh : record.refreshes)
            all.push_back(refresh.source);
        return all;
    }

    test::ScopedManualClock clock;
    QTemporaryDir dir;
    StorageStatus storage;
    Database database{dir.path() + QStringLiteral("/tavlin.sqlite"), storage};
    Defaults defaults{database};
    FavoritesStore favorites{database};
    HomeRegionSetting homeRegion{defaults};
    ChartRefreshIntervalSetting chartRefreshInterval{defaults};
    CrowdShareSetting crowdSharing{defaults};
    AppCommandCenter commands;
    QWidget window;
    Record record;
    // Filled by start() and not with the fixture, so a test can choose settings and show or hide
    // the window before the loops exist.
    std::unique_ptr<BackgroundLoops> loops;
};

TEST_F(BackgroundLoopsTest, RefreshesAtOnceThenEveryIntervalAndRestartsOnANewOne) {
    chartRefreshInterval.select(ChartRefreshIntervalSetting::RefreshInterval::tenMinutes);
    show();
    start();
    ASSERT_EQ(sources(), std::vector{Source::automatic});
    // Ten minutes are 600 seconds: 599 must bring nothing, and the one second after it brings the
    // timer's refresh.
    advance(599s);
    EXPECT_EQ(record.refreshes.size(), 1U);
    advance(1s);
    EXPECT_EQ(sources(), (std::vector{Source::automatic, Source::timer}));

    // A new interval: an immediate refresh, then a whole new interval before the next.
    advance(300s);
    chartRefreshInterval.select(ChartRefreshIntervalSetting::RefreshInterval::oneHour);
    test::drainEvents();
    ASSERT_EQ(record.refreshes.size(), 3U);
    EXPECT_EQ(record.refreshes.back().source, Source::automatic);
    // The change came 300 seconds into a ten-minute wait. Had that old wait survived, it would
    // fire 300 seconds from here and the count would already be past 3.
    advance(3599s);
    EXPECT_EQ(record.refreshes.size(), 3U);
    advance(1s);
    EXPECT_EQ(record.refreshes.size(), 4U);
    EXPECT_EQ(record.refreshes[2].at.secsTo(record.refreshes[3].at), 3600);
}

TEST_F(BackgroundLoopsTest, RunOnlyWhileTheWindowIsShownAndNotMinimised) {
    crowdSharing.set(true);
    start();
    advance(std::chrono::hours(2));
    EXPECT_TRUE(record.refreshes.empty()) << "a hidden window refreshes nothing";
    EXPECT_EQ(record.scansStarted, 0);

    show();
    EXPECT_TRUE(loops->isActive());
    EXPECT_EQ(record.refreshes.size(), 1U);
    EXPECT_EQ(record.scansStarted, 1);

    window.showMinimized();
    test::drainEvents();
    EXPECT_FALSE(loops->isActive());
    EXPECT_EQ(record.scansStopped, 1);
    advance(std::chrono::hours(48));
    EXPECT_EQ(record.refreshes.size(), 1U) << "a minimised window refreshes nothing";

    window.showNormal();
    test::drainEvents();
    // The clock has not moved since the window came back, so this refresh comes from the return
    // itself.
    EXPECT_EQ(record.refreshes.size(), 2U);
    EXPECT_EQ(record.scansStarted, 2);

    window.hide();
    test::drainEvents();
    EXPECT_EQ(record.scansStopped, 2);
    // Both the wait between refreshes and the scan's long sleep would count here, so zero means
    // that each was cancelled.
    EXPECT_EQ(clock.clock.sleepers(), 0U) << "no loop is left waiting";
}

TEST_F(BackgroundLoopsTest, TheScannerFollowsTheSharingSwitchAndStopsWithTheLoops) {
    show();
    start();
    EXPECT_EQ(record.scansStarted, 0) << "sharing is off unless turned on";
    crowdSharing.set(true);
    test::drainEvents();
    EXPECT_EQ(record.scansStarted, 1);
    // Other inputs of the favourites loop leave the scanner alone.
    homeRegion.setCode(QStringLiteral("gb"));
    test::drainEvents();
    EXPECT_EQ(record.scansStarted, 1);
    crowdSharing.set(false);
    test::drainEvents();
    EXPECT_EQ(record.scansStopped, 1);

    crowdSharing.set(true);
    test::drainEvents();
    // Sharing is still on at this point, so the second stopped scan is due to stop() alone and not
    // to the switch.
    loops->stop();
    test::drainEvents();
    EXPECT_EQ(record.scansStopped, 2);
    EXPECT_EQ(clock.clock.sleepers(), 0U);
    // The switch is still on, so it goes off first to make turning it on a real change, the same
    // change that started a scan before.
    crowdSharing.set(false);
    crowdSharing.set(true);
    test::drainEvents();
    EXPECT_EQ(record.scansStarted, 2) << "nothing starts again once stopped";
}

TEST_F(BackgroundLoopsTest, TheFavouritesAndTheHomeCodeRestartTheLoopButTheirOrderDoesNot) {
    runTask(favorites.insert(favorite(7, QStringLiteral("us"), 1)));
    runTask(favorites.insert(favorite(7, QStringLiteral("gb"), 2)));
    // The signature does not keep the order of insertion: "us" went in first, yet 7-gb stands
    // ahead of 7-us.
    EXPECT_EQ(BackgroundLoops::favoriteSignature(favorites), QStringLiteral("7-gb,7-us"));
    show();
    start();
    ASSERT_EQ(record.refreshes.size(), 1U);

    runTask(favorites.insert(favorite(3, QStringLiteral("jp"), 3)));
    test::drainEvents();
    EXPECT_EQ(record.refreshes.size(), 2U);
    EXPECT_EQ(BackgroundLoops::favoriteSignature(favorites), QStringLiteral("3-jp,7-gb,7-us"));

    // "US" and "us" name one storefront, yet the stored text changed.
    homeRegion.setCode(QStringLiteral("US"));
    test::drainEvents();
    homeRegion.setCode(QStringLiteral("us"));
    test::drainEvents();
    // Two refreshes on top of the earlier two, one for each change of the text, which is why each
    // change has a drain of its own.
    EXPECT_EQ(record.refreshes.size(), 4U);

    // Which favourite goes does not matter here; losing one changes the set, and that is enough
    // for a fifth refresh.
    runTask(favorites.remove(favorites.favorites().front().recordId));
    test::drainEvents();
    EXPECT_EQ(record.refreshes.size(), 5U);
}

TEST_F(BackgroundLoopsTest, EnteringFavoritesRefreshesEachTimeItIsEntered) {
    start(); // even with the window hidden
    // Four selections make two entries: choosing the tab again while it is selected does not
    // count, and going by way of the rankings makes the last one a new entry.
    commands.setSelectedTab(AppTab::favorites);
    commands.setSelectedTab(AppTab::favorites);
    commands.setSelectedTab(AppTab::rankings);
    commands.setSelectedTab(AppTab::favorites);
    test::drainEvents();
    EXPECT_EQ(sources(), (std::vector{Source::entering, Source::entering}));
}

} // namespace
