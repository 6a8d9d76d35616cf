// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/ChartRefreshIntervalSetting.h"

#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using Interval = ChartRefreshIntervalSetting::RefreshInterval;

// Checks the setting for how often charts are refreshed: a missing or unknown stored number reads
// as 1800 seconds, and a selection goes through Defaults, so that a second object built on them
// sees it.
TEST(ChartRefreshIntervalSetting, OnlyTheFiveChoicesAreReadAndSelectingStoresOnce) {
    QTemporaryDir dir;
    StorageStatus storage;
    Database database(dir.path() + QStringLiteral("/defaults.sqlite"), storage);
    Defaults defaults(database);
    EXPECT_EQ(ChartRefreshIntervalSetting(defaults).interval(), 1800);

    // The number is written before the object is built, because this checks what a newly built
    // setting makes of it.
    defaults.setNumber(ChartRefreshIntervalSetting::key, 900);
    ChartRefreshIntervalSetting store(defaults);
    EXPECT_EQ(store.interval(), 1800);
    EXPECT_EQ(defaults.number(ChartRefreshIntervalSetting::key), 900); // left as it was

    // The spy is attached before the first selection, so one signal for two equal selections shows
    // that the repeat was ignored.
    QSignalSpy changes(&store, &ChartRefreshIntervalSetting::changed);
    store.select(Interval::oneDay);
    store.select(Interval::oneDay);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(defaults.number(ChartRefreshIntervalSetting::key), 86400);
    EXPECT_EQ(ChartRefreshIntervalSetting(defaults).interval(), 86400);

    // Only an exact match counts; half a second over one hour gives nothing.
    EXPECT_FALSE(ChartRefreshIntervalSetting::fromSeconds(3600.5));
    EXPECT_EQ(ChartRefreshIntervalSetting::fromSeconds(3600), Interval::oneHour);
    EXPECT_EQ(ChartRefreshIntervalSetting::allIntervals.front(), Interval::tenMinutes);
    EXPECT_EQ(ChartRefreshIntervalSetting::allIntervals.back(), Interval::oneDay);
}
