// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The tray menu and the rule for the last window: the status line, the menu's actions, and which ways of
// closing end the program while the daily radar is on or off.

#include "app/MenuBarPanel.h"

#include "app/AppDelegate.h"
#include "app/AppServices.h"
#include "language/LanguageStore.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/LoginItem.h"
#include "platform/StorageStatus.h"
#include "radar/DailyRadarScheduler.h"
#include "radar/DailyRadarService.h"
#include "radar/DailyRadarStore.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"
#include "ui/shared/AppCommandCenter.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Follows the radar's settings and runs from the store to what the user sees and to whether the
// program stays alive. The wording is checked first through static functions fed with made-up
// runs, with no panel involved. The fixture then builds a panel over a real store, so that a
// changed config must show up in the menu and a triggered action must reach the command center.
// The last test adds the scheduler and the delegate, where the same config also decides about the
// login item, the background checks and quitting.
DailyRadarRun run(QDateTime started, std::optional<QDateTime> finished) {
    DailyRadarRun made;
    made.startedAt = std::move(started);
    made.finishedAt = std::move(finished);
    return made;
}

// Tests that read the number back pass 3, so a text built from the default of 5 would be noticed.
DailyRadarConfig config(bool enabled, std::int64_t batches = 5) {
    DailyRadarConfig made;
    made.isEnabled = enabled;
    made.dailyBatchCount = batches;
    return made;
}

class MenuBarPanelTest : public testing::Test {
protected:
    // Looks the action up by its object name, not its displayed text, so the name given here must
    // match the one the panel sets.
    QAction* action(const char* name) { return panel.menu().findChild<QAction*>(QString::fromLatin1(name)); }
    QString status() { return action("menuBar.status")->text(); }

    test::ScopedManualClock time;
    QTemporaryDir dir;
    StorageStatus storage;
    Database database{dir.path() + QStringLiteral("/tavlin.sqlite"), storage};
    Defaults defaults{database};
    DailyRadarStore store{defaults};
    AppServices services; // the program's radar service, which stays idle here
    AppCommandCenter commands;
    LanguageStore language{defaults};
    int opened = 0;
    // Comes last because members are built in the order they are declared, and the panel is handed
    // the store, the services, the commands and the language above it.
    MenuBarPanel panel{{.store = store,
                        .service = services.radar,
                        .commands = commands,
                        .language = language,
                        .openMainWindow = [this] { ++opened; }}};
};

} // namespace

TEST(MenuBarPanelStatus, RunningComesFirstThenTheNewestRunThenTheSchedule) {
    test::ScopedManualClock clock;
    const QTimeZone zone = QTimeZone::utc();
    const QDateTime start(QDate(2026, 5, 1), QTime(9, 0), zone);
    // The newest run ends at 9:15:30 and is expected as 9:15, so seconds are cut off and not
    // rounded. The day-older run has no end and must not be the one shown.
    const std::vector runs{run(start, start.addSecs(15 * 60 + 30)), run(start.addDays(-1), std::nullopt)};
    // Starts five hours after 9:00 and has no end, so the status falls back on the start and reads
    // 2:00 PM.
    const std::vector unfinished{run(start.addSecs(5 * 3600), std::nullopt)};
    // A narrow no-break space stands before AM; an ordinary space would not compare equal.
    const QString finishedAt = QStringLiteral("9:15\u202fAM");
    // The rows go down the order of precedence: a scan under way wins over past runs, and a past
    // run wins over the schedule even when the radar is off.
    struct Case {
        bool running;
        std::vector<DailyRadarRun> runs;
        DailyRadarConfig config;
        QString expected;
    } cases[] = {
        {true, runs, config(true), QStringLiteral("Scanning charts…")},
        {false, runs, config(false), QStringLiteral("Last run ") + finishedAt},
        {false, unfinished, config(true), QStringLiteral("Last run 2:00\u202fPM")},
        {false, {}, config(true, 3), QStringLiteral("Runs 3 scans a day, spread across the day.")},
        {false, {}, config(false), QStringLiteral("Scheduled scans are off. Run manually at any time.")},
    };
    for (const Case& each : cases)
        EXPECT_EQ(MenuBarPanel::statusText(each.running, each.runs, each.config), each.expected);
    // The time is the time of day in the clock's zone.
    clock.clock.setTimeZone(QTimeZone("Asia/Tokyo"));
    // 9:00 in UTC is 18:00 in Tokyo, nine hours ahead.
    EXPECT_EQ(MenuBarPanel::runTimeText(start), QStringLiteral("6:00\u202fPM"));
}

TEST_F(MenuBarPanelTest, TheMenuOpensTheWindowOrSettingsAndFollowsTheRadarSettings) {
    const QList<QAction*> entries = panel.menu().actions();
    // Stops the test on any other count, as entries up to index 7 are read below.
    ASSERT_EQ(entries.size(), 8);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("Open Tavlin Online"));
    EXPECT_TRUE(entries[1]->isSeparator());
    EXPECT_EQ(entries[2]->text(), QStringLiteral("Auto Radar"));
    EXPECT_FALSE(entries[2]->isEnabled());
    EXPECT_FALSE(entries[3]->isEnabled());
    EXPECT_EQ(entries[5]->text(), QStringLiteral("Settings"));
    EXPECT_EQ(entries[7]->text(), QStringLiteral("Quit Tavlin Online"));

    store.updateConfig(config(true, 3));
    // No events are handled between the update and this check, so the menu has to follow within
    // the call.
    EXPECT_EQ(status(), QStringLiteral("Runs 3 scans a day, spread across the day."));
    store.updateConfig(config(false));
    EXPECT_EQ(status(), QStringLiteral("Scheduled scans are off. Run manually at any time."));

    action("menuBar.open")->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(commands.selectedTab(), AppTab::radar);
    // Settings opens the window as well, which takes the count from 1 to 2; only the selected tab
    // differs.
    action("menuBar.settings")->trigger();
    EXPECT_EQ(commands.selectedTab(), AppTab::settings);
    EXPECT_EQ(opened, 2);
}

TEST_F(MenuBarPanelTest, ClosingTheLastWindowQuitsOnlyWhileTheRadarIsOffButQuitAlwaysDoes) {
    // Keeps the login item out of the real autostart folder of whoever runs the test.
    QTemporaryDir autostart;
    LoginItem login(autostart.path(), QStringLiteral("/usr/bin/tavlin-online"));
    // Set before the launch, so that the first check does not hang on the default config.
    store.updateConfig(config(false));
    DailyRadarScheduler scheduler(store, services.radar, services.homeRegion, login);
    AppDelegate delegate(store, scheduler);
    delegate.applicationDidFinishLaunching();
    EXPECT_FALSE(scheduler.hasActivity());

    // The radar on: the login item and the background checks follow, and the program outlives its window.
    store.updateConfig(config(true));
    test::drainEvents();
    EXPECT_TRUE(login.isRegistered());
    EXPECT_TRUE(scheduler.hasActivity());
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(test::quitsAfter([&] { window.close(); }));
    // The radar is still on, so only the way of leaving differs from the close just before.
    EXPECT_TRUE(test::quitsAfter([&] { action("menuBar.quit")->trigger(); }));
    EXPECT_FALSE(scheduler.hasActivity()) << "quitting stops the scheduler";

    store.updateConfig(config(false));
    // The window was closed above and has to be on screen again for its closing to count.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(test::quitsAfter([&] { window.close(); }));
}
