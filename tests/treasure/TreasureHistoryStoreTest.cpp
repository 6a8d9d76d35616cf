#include "treasure/TreasureHistoryStore.h"

#include "core/Json.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "tests/support/ManualClock.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

TreasureReport reportFor(std::int64_t appId) {
    TreasureReport report;
    report.app.appId = appId;
    report.app.name = QStringLiteral("App %1").arg(appId);
    report.generatedAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc());
    return report;
}

class TreasureHistoryStoreTest : public testing::Test {
protected:
    std::vector<std::int64_t> appIds(const TreasureHistoryStore& store) const {
        std::vector<std::int64_t> ids;
        for (const auto& entry : store.entries())
            ids.push_back(entry.report.app.appId);
        return ids;
    }

    test::ScopedManualClock manual;
    QTemporaryDir folder;
    Database database{folder.path() + QStringLiteral("/defaults.sqlite")};
    Defaults defaults{database};
};

} // namespace

TEST_F(TreasureHistoryStoreTest, KeepsTheTwelveNewestOnePerApp) {
    TreasureHistoryStore store(defaults);
    for (std::int64_t app = 1; app <= 13; ++app) {
        store.save(reportFor(app));
        manual.clock.advance(1s);
    }
    ASSERT_EQ(store.entries().size(), 12u);
    EXPECT_EQ(appIds(store).front(), 13);
    EXPECT_EQ(appIds(store).back(), 2) << "the first app's entry is gone";

    const QUuid oldId = store.entries()[5].id;
    store.save(reportFor(8));
    const auto ids = appIds(store);
    EXPECT_EQ(ids.front(), 8);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 8), 1);
    EXPECT_NE(store.entries().front().id, oldId);

    TreasureHistoryStore reloaded(defaults);
    EXPECT_EQ(reloaded.entries(), store.entries());
}

TEST_F(TreasureHistoryStoreTest, LoadsStoredEntriesNewestFirstAndCutsAtTheNextSaveWritingTheWholeHistory) {
    std::vector<TreasureHistoryEntry> stored;
    for (int index = 0; index < 15; ++index)
        stored.push_back(
            {QUuid::createUuid(), manual.clock.now().addSecs((index * 7) % 15), reportFor(index + 1)});
    defaults.setBytes(TreasureHistoryStore::defaultsKey, json::encode(stored));

    TreasureHistoryStore store(defaults);
    ASSERT_EQ(store.entries().size(), 15u);
    EXPECT_TRUE(std::is_sorted(store.entries().begin(), store.entries().end(),
                               [](const auto& a, const auto& b) { return a.savedAt > b.savedAt; }));
    store.save(reportFor(99));
    EXPECT_EQ(store.entries().size(), 12u);
    // Written from the kept entries' JSON: the same bytes as encoding the whole history.
    EXPECT_EQ(defaults.bytes(TreasureHistoryStore::defaultsKey), json::encode(store.entries()));
    store.remove(store.entries()[3].id);
    store.save(reportFor(5));
    EXPECT_EQ(defaults.bytes(TreasureHistoryStore::defaultsKey), json::encode(store.entries()));
}

TEST_F(TreasureHistoryStoreTest, UnreadableDataStartsEmptyAndIsCopiedAsideBeforeTheFirstWrite) {
    defaults.setBytes(TreasureHistoryStore::defaultsKey, QByteArrayLiteral("[{\"id\": 3}]"));
    TreasureHistoryStore store(defaults);
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(defaults.contains(TreasureHistoryStore::defaultsKey + QStringLiteral(".corrupt")))
        << "nothing is touched until something is written";

    store.save(reportFor(1));
    EXPECT_EQ(defaults.bytes(TreasureHistoryStore::defaultsKey + QStringLiteral(".corrupt")),
              QByteArrayLiteral("[{\"id\": 3}]"));
    EXPECT_EQ(TreasureHistoryStore(defaults).entries().size(), 1u);
}

TEST_F(TreasureHistoryStoreTest, RemovingAnUnknownIdStillWritesAndSignalsNothing) {
    TreasureHistoryStore store(defaults);
    store.save(reportFor(1));
    QSignalSpy changes(&store, &TreasureHistoryStore::entriesChanged);
    defaults.remove(TreasureHistoryStore::defaultsKey);
    store.remove(QUuid::createUuid());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(defaults.contains(TreasureHistoryStore::defaultsKey));
    store.clearAll();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(defaults.bytes(TreasureHistoryStore::defaultsKey), QByteArrayLiteral("[]"));
}
