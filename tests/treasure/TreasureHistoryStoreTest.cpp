// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/TreasureHistoryStore.h"

#include "core/Json.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

// The same number gives an equal report each time, since the texts and the time are fixed; the
// tests rely on that to compare whole reports with ==. The tag lists the review's id, so a report
// that lost its reviews or its matches differs from a fresh one.
TreasureReport reportFor(std::int64_t appId) {
    TreasureReport report;
    report.app.appId = appId;
    report.app.name = QStringLiteral("App %1").arg(appId);
    report.generatedAt = QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc());
    report.reviewCount = 1;
    TreasureReview review;
    review.id = QStringLiteral("r%1").arg(appId);
    review.content = QStringLiteral("Crashes");
    report.reviews.push_back(review);
    TreasureTag tag;
    tag.displayTerm = QStringLiteral("crash");
    tag.regionBreakdown = {{QStringLiteral("us"), 1}};
    tag.matchedReviewIDs = {report.reviews.front().id};
    report.tags.push_back(tag);
    return report;
}

class TreasureHistoryStoreTest : public testing::Test {
protected:
    // Keeps the order of the list, so front() is the first entry and back() the last.
    std::vector<std::int64_t> appIds(const TreasureHistoryStore& store) const {
        std::vector<std::int64_t> ids;
        for (const auto& entry : store.entries())
            ids.push_back(entry.outline.app.appId);
        return ids;
    }
    // The whole entries, as their pages get them.
    std::vector<TreasureHistoryEntry> whole(const TreasureHistoryStore& store) const {
        std::vector<TreasureHistoryEntry> entries;
        // The list holds outlines only, so each report is fetched by its id. value() throws if an
        // entry has gone, which fails the test instead of comparing a shorter history.
        for (const auto& entry : store.entries())
            entries.push_back(test::runTask(store.entry(entry.id, {})).value());
        return entries;
    }

    // The order of these members matters: the database needs the folder's path and the storage
    // status, and the defaults need the database. They are destroyed in reverse, so the database
    // goes before its folder.
    test::ScopedManualClock manual;
    QTemporaryDir folder;
    StorageStatus storage;
    Database database{folder.path() + QStringLiteral("/defaults.sqlite"), storage};
    Defaults defaults{database};
};

} // namespace

TEST_F(TreasureHistoryStoreTest, KeepsTheTwelveNewestOnePerApp) {
    TreasureHistoryStore store(defaults);
    // Thirteen apps are one more than the history keeps. The clock moves a second after each save,
    // so no two are made at the same moment.
    for (std::int64_t app = 1; app <= 13; ++app) {
        store.save(reportFor(app));
        manual.clock.advance(1s);
    }
    ASSERT_EQ(store.entries().size(), 12u);
    EXPECT_EQ(appIds(store).front(), 13);
    EXPECT_EQ(appIds(store).back(), 2) << "the first app's entry is gone";

    // The list runs 13, 12, 11, 10, 9, 8 and so on, so index 5 is app 8, which the next line saves
    // again.
    const QUuid oldId = store.entries()[5].id;
    store.save(reportFor(8));
    const auto ids = appIds(store);
    EXPECT_EQ(ids.front(), 8);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 8), 1);
    // A repeated save makes a new entry with its own id instead of updating the old one in place.
    EXPECT_NE(store.entries().front().id, oldId);

    // A second store on the same defaults sees only what the first one wrote there.
    TreasureHistoryStore reloaded(defaults);
    EXPECT_EQ(reloaded.entries(), store.entries());
    // The list keeps outlines; a whole report is decoded when it is asked for.
    const auto& outline = reloaded.entries().front().outline;
    EXPECT_TRUE(outline.reviews.empty());
    EXPECT_TRUE(outline.tags.front().matchedReviewIDs.empty());
    EXPECT_EQ(outline.tags.front().displayTerm, u"crash");
    EXPECT_EQ(outline.reviewCount, 1);
    // Equality with a fresh report shows that the review and the matched ids missing from the
    // outline were stored all the same.
    EXPECT_EQ(test::runTask(reloaded.entry(reloaded.entries().front().id, {}))->report, reportFor(8));
    EXPECT_EQ(test::runTask(reloaded.entry(oldId, {})), std::nullopt) << "a replaced entry is gone";
}

TEST_F(TreasureHistoryStoreTest, LoadsStoredEntriesNewestFirstAndCutsAtTheNextSaveWritingTheWholeHistory) {
    std::vector<TreasureHistoryEntry> stored;
    // 7 and 15 share no factor, so the offsets are fifteen different ones in mixed order: 0, 7,
    // 14, 6, 13 and so on. Without ties, the strict comparison below has one right order.
    for (int index = 0; index < 15; ++index)
        stored.push_back(
            {QUuid::createUuid(), manual.clock.now().addSecs((index * 7) % 15), reportFor(index + 1)});
    defaults.setBytes(TreasureHistoryStore::defaultsKey, json::encode(stored));

    TreasureHistoryStore store(defaults);
    // Loading leaves a history over the limit as it is; the cut to twelve waits for the save.
    ASSERT_EQ(store.entries().size(), 15u);
    EXPECT_TRUE(std::is_sorted(store.entries().begin(), store.entries().end(),
                               [](const auto& a, const auto& b) { return a.savedAt > b.savedAt; }));
    store.save(reportFor(99));
    EXPECT_EQ(store.entries().size(), 12u);
    // Written from the kept entries' JSON: the same bytes as encoding the whole history.
    EXPECT_EQ(defaults.bytes(TreasureHistoryStore::defaultsKey), json::encode(whole(store)));
    // App 5 was stored at index 4 with offset 28 % 15 = 13, the second newest, so it is still
    // listed and the save after this removal replaces an entry.
    store.remove(store.entries()[3].id);
    store.save(reportFor(5));
    EXPECT_EQ(defaults.bytes(TreasureHistoryStore::defaultsKey), json::encode(whole(store)));
}

TEST_F(TreasureHistoryStoreTest, UnreadableDataStartsEmptyAndIsCopiedAsideBeforeTheFirstWrite) {
    // This is valid JSON, so it is the decoding into entries that fails: the id is a number and
    // the other fields are absent.
    defaults.setBytes(TreasureHistoryStore::defaultsKey, QByteArrayLiteral("[{\"id\": 3}]"));
    TreasureHistoryStore store(defaults);
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(defaults.contains(TreasureHistoryStore::defaultsKey + QStringLiteral(".corrupt")))
        << "nothing is touched until something is written";

    // The save overwrites the key, so the old bytes must be copied to the second key first or they
    // would be lost.
    store.save(reportFor(1));
    EXPECT_EQ(defaults.bytes(TreasureHistoryStore::defaultsKey + QStringLiteral(".corrupt")),
              QByteArrayLiteral("[{\"id\": 3}]"));
    EXPECT_EQ(TreasureHistoryStore(defaults).entries().size(), 1u);
}

TEST_F(TreasureHistoryStoreTest, RemovingAnUnknownIdStillWritesAndSignalsNothing) {
    TreasureHistoryStore store(defaults);
    store.save(reportFor(1));
    // The spy starts after the save and so counts only what follows.
    QSignalSpy changes(&store, &TreasureHistoryStore::entriesChanged);
    // The key is deleted behind the store's back, so finding it again can only mean that remove()
    // wrote it.
    defaults.remove(TreasureHistoryStore::defaultsKey);
    store.remove(QUuid::createUuid());
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(defaults.contains(TreasureHistoryStore::defaultsKey));
    // Clearing signals once and writes an empty array; the key itself stays.
    store.clearAll();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(defaults.bytes(TreasureHistoryStore::defaultsKey), QByteArrayLiteral("[]"));
}
