// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/RegionHistoryStore.h"

#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "tests/support/ManualClock.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Pins the order, the size limit and the persistence of the region codes in RegionHistoryStore.
// The stores are built over Defaults in a temporary SQLite database, so a second store over the
// same defaults sees what the first one recorded. The clock moves on before each pick, which keeps
// the tie-break by latest pick predictable.
class RegionHistoryStoreTest : public testing::Test {
protected:
    // Each pick a second after the previous one.
    void pick(RegionHistoryStore& store, std::initializer_list<const char*> codes) {
        for (const char* code : codes) {
            clock.clock.advance(1s);
            store.record(QString::fromUtf8(code));
        }
    }

    test::ScopedManualClock clock;
    QTemporaryDir folder;
    StorageStatus storage;
    Database database{folder.path() + u"/defaults.sqlite"_s, storage};
    Defaults defaults{database};
};

} // namespace

TEST_F(RegionHistoryStoreTest, RanksByPicksThenByTheLatestPick) {
    RegionHistoryStore store(defaults);
    // Case is ignored, so fr has three picks against one for us, and xx is not taken up at all.
    pick(store, {"FR", "fr", "fr", "us", "xx"});
    EXPECT_EQ(store.codes(), QStringList({u"fr"_s, u"us"_s}));
    // This brings us to three picks as well; the tie goes to the code picked last.
    pick(store, {"us", "us"});
    EXPECT_EQ(store.codes(), QStringList({u"us"_s, u"fr"_s}));
    EXPECT_EQ(RegionHistoryStore(defaults).codes(), QStringList({u"us"_s, u"fr"_s}));
}

TEST_F(RegionHistoryStoreTest, KeepsNine) {
    RegionHistoryStore store(defaults);
    // Ten codes with one pick each rank newest first, and us, the oldest, falls off the end.
    pick(store, {"us", "gb", "fr", "de", "jp", "cn", "kr", "it", "es", "ca"});
    EXPECT_EQ(store.codes(),
              QStringList({u"ca"_s, u"es"_s, u"it"_s, u"kr"_s, u"cn"_s, u"jp"_s, u"de"_s, u"fr"_s, u"gb"_s}));

    RegionHistoryStore seasoned(defaults);
    // After two rounds each of the nine has at least two picks, so a single pick of br ranks below
    // them and never shows. The visible list stays the same, hence no signal.
    for (int round = 0; round < 2; ++round)
        pick(seasoned, {"us", "gb", "fr", "de", "jp", "cn", "kr", "it", "es"});
    const QStringList before = seasoned.codes();
    QSignalSpy changes(&seasoned, &RegionHistoryStore::codesChanged);
    pick(seasoned, {"br"});
    EXPECT_EQ(seasoned.codes(), before);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(RegionHistoryStoreTest, AnUnreadableHistoryIsEmptyAndKeptAside) {
    defaults.setBytes(RegionHistoryStore::defaultsKey, R"([{"code":"us"}])");
    RegionHistoryStore store(defaults);
    EXPECT_TRUE(store.codes().isEmpty());
    pick(store, {"de"});
    EXPECT_EQ(store.codes(), QStringList({u"de"_s}));
    // The old bytes remain under the second key even after the pick of de has started a new
    // history.
    EXPECT_EQ(defaults.bytes(RegionHistoryStore::defaultsKey + u".corrupt"_s),
              QByteArray(R"([{"code":"us"}])"));
}
