// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The texts the radar's settings cards build and the edits of the feed and region lists.

#include "ui/radar/DailyRadarConfigSection.h"

#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/LinkOpener.h"
#include "platform/ReviewPromptService.h"
#include "platform/StorageStatus.h"
#include "radar/DailyRadarModels.h"
#include "radar/DailyRadarStore.h"
#include "store/HomeRegionSetting.h"
#include "store/RegionHistoryStore.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"
#include "ui/kit/Switch.h"

#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace tavlin;

// Checks the helpers that turn a DailyRadarConfig into card texts or an edited config, and then
// the settings section wired to a store. The helpers work on plain values, so their tests need no
// database and no window. The last test goes the whole way round: a click on a switch reaches the
// store, the store keeps a valid feed list, and the section has to show what the store holds.
TEST(DailyRadarConfigSection, SlotSummaryWrapsRoundTheDayAndSurvivesWildStoredNumbers) {
    struct Case {
        std::int64_t start, step, count;
        const char* expected;
    };
    // Hours wrap at 24 in both directions: 22 + 5 = 27 reads 03:00, and -1 reads 23:00. A count of
    // 0 still gives the starting slot. INT64_MAX leaves 7 when divided by 24, so the last case
    // reads 7 and 7 + 7 = 14; adding the raw numbers first would overflow.
    for (const Case& c : {Case{0, 5, 5, "00:00 · 05:00 · 10:00 · 15:00 · 20:00"},
                          Case{22, 5, 3, "22:00 · 03:00 · 08:00"}, Case{3, 0, 0, "03:00"},
                          Case{-1, 1, 2, "23:00 · 00:00"}, Case{INT64_MAX, INT64_MAX, 2, "07:00 · 14:00"}}) {
        DailyRadarConfig config;
        config.windowStartHour = c.start;
        config.batchIntervalHours = c.step;
        config.dailyBatchCount = c.count;
        EXPECT_EQ(radarSlotSummary(config), QString::fromUtf8(c.expected)) << c.start << " " << c.step;
    }
}

TEST(DailyRadarConfigSection, NextStepFollowsTheSwitchBeforeTheLastRun) {
    DailyRadarConfig config;
    EXPECT_EQ(radarNextStepText(config), QStringLiteral("Waiting for 00:00"));
    config.lastRunAt = QDateTime::currentDateTimeUtc();
    // Only the start is compared, because the time set above is the real one and differs from run
    // to run.
    EXPECT_TRUE(radarNextStepText(config).startsWith(QStringLiteral("Last scan ")));
    // The last run stays set, so this shows that the switch is looked at first.
    config.isEnabled = false;
    EXPECT_EQ(radarNextStepText(config), QStringLiteral("Disabled"));
}

TEST(DailyRadarConfigSection, FeedsKeepTheOrderTheyWereSwitchedOnIn) {
    DailyRadarConfig config;
    config = withFeed(config, ChartFeed::paid, true);
    config = withFeed(config, ChartFeed::grossing, true);
    EXPECT_EQ(config.feeds, (std::vector{ChartFeed::free, ChartFeed::paid, ChartFeed::grossing}));
    // Switching a feed off and on again does not restore its old place: free leaves the front,
    // giving paid and grossing, and is then added at the end.
    config = withFeed(withFeed(config, ChartFeed::free, false), ChartFeed::free, true);
    EXPECT_EQ(config.feeds, (std::vector{ChartFeed::paid, ChartFeed::grossing, ChartFeed::free}));
    // Switching off the only feed leaves nothing, which the store's normalization turns back into Free.
    DailyRadarConfig single;
    single.feeds = {ChartFeed::paid};
    EXPECT_EQ(withFeed(single, ChartFeed::paid, false).normalized().feeds, std::vector{ChartFeed::free});
}

TEST(DailyRadarConfigSection, LeavingAllRegionsScansTheHomeRegionAndAnUnknownCodeReadsAsAll) {
    DailyRadarConfig config;
    config.regionCodes = {QStringLiteral("de")};
    EXPECT_TRUE(radarScanRegionLabel(config).endsWith(QStringLiteral(" Germany")));
    // The home code replaces the earlier "de" and is not added to it.
    EXPECT_EQ(withAllRegions(config, false, QStringLiteral("jp")).regionCodes,
              std::vector{QStringLiteral("jp")});
    EXPECT_TRUE(withAllRegions(config, true, QStringLiteral("jp")).regionCodes.empty());
    config.regionCodes = {QStringLiteral("zz")};
    EXPECT_EQ(radarScanRegionLabel(config), QStringLiteral("All Regions"));
    config.regionCodes = {};
    EXPECT_EQ(radarScanRegionLabel(config), QStringLiteral("All Regions"));
}

TEST(DailyRadarConfigSection, SwitchingOffTheOnlyFeedTurnsItsSwitchBackOn) {
    test::ScopedManualClock manual;
    QTemporaryDir folder;
    StorageStatus storage;
    Database database{folder.path() + QStringLiteral("/tavlin.sqlite"), storage};
    Defaults defaults{database};
    DailyRadarStore store{defaults};
    HomeRegionSetting home{defaults};
    RegionHistoryStore regionHistory{defaults};
    LinkOpener links{[](const QUrl&) { return true; }};
    ReviewPromptService prompts{defaults, links, manual.clock};
    DailyRadarConfigSection section(store, home, {regionHistory, prompts});
    section.resize(600, 1200);
    section.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&section));
    // Searches afresh on each call, since a pointer kept across the click could refer to a view
    // the section has since replaced.
    const auto freeSwitch = [&] {
        for (auto* view : section.findChildren<kit::SwitchView*>())
            if (view->accessibleName() == localizedName(ChartFeed::free))
                return view;
        // The cast gives both returns of the lambda the same type; a bare nullptr would break the
        // deduction.
        return static_cast<kit::SwitchView*>(nullptr);
    };
    ASSERT_NE(freeSwitch(), nullptr);
    ASSERT_TRUE(freeSwitch()->isChecked());
    // The click unchecks the view itself while the store ends up with the same list as before. The
    // section therefore has to set the switch back even though the stored feeds look unchanged.
    freeSwitch()->click();
    test::drainEvents();
    EXPECT_EQ(store.config().feeds, std::vector{ChartFeed::free});
    ASSERT_NE(freeSwitch(), nullptr);
    EXPECT_TRUE(freeSwitch()->isChecked());
}
