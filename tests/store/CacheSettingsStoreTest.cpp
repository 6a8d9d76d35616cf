// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/CacheSettingsStore.h"

#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using Interval = CacheSettingsStore::RefreshInterval;

// Checks that the cache interval falls back to 1800 seconds when nothing usable is stored, and
// that a selected interval is stored, announced and read by the next store built on the same
// defaults.
TEST(CacheSettingsStore, OnlyTheFiveChoicesAreReadAndSelectingStoresOnce) {
    QTemporaryDir dir;
    StorageStatus storage;
    Database database(dir.path() + QStringLiteral("/defaults.sqlite"), storage);
    Defaults defaults(database);
    EXPECT_EQ(CacheSettingsStore(defaults).interval(), 1800);

    // 900 is a valid number but not one of the choices, so it counts as unusable.
    defaults.setNumber(CacheSettingsStore::key, 900);
    CacheSettingsStore store(defaults);
    EXPECT_EQ(store.interval(), 1800);
    EXPECT_EQ(defaults.number(CacheSettingsStore::key), 900); // left as it was

    QSignalSpy changes(&store, &CacheSettingsStore::changed);
    store.select(Interval::oneDay);
    // Selecting the current choice again must not signal a second change.
    store.select(Interval::oneDay);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(defaults.number(CacheSettingsStore::key), 86400);
    EXPECT_EQ(CacheSettingsStore(defaults).interval(), 86400);

    // A value between choices is refused, not rounded: 3600.5 gives nothing while 3600 gives one
    // hour.
    EXPECT_FALSE(CacheSettingsStore::fromSeconds(3600.5));
    EXPECT_EQ(CacheSettingsStore::fromSeconds(3600), Interval::oneHour);
    EXPECT_EQ(CacheSettingsStore::allIntervals.front(), Interval::tenMinutes);
    EXPECT_EQ(CacheSettingsStore::allIntervals.back(), Interval::oneDay);
}
