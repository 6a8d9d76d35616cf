// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/LookupMetadataStore.h"

#include "core/JsonCodec.h"
#include "platform/FileWriter.h"
#include "platform/StorageStatus.h"
#include "store/AppLookup.h"
#include "store/RankingApp.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace tavlin::test;
using namespace std::chrono_literals;

namespace {

// Checks the store that keeps lookup results per storefront and app id, in memory and in one JSON
// file. Calls are coroutines, which runTask drives to their end. Changes reach the disk later
// through a write behind, so tests that look at the file wait for flushed() or call persistNow()
// first. A clock moved by hand sets the age of entries, and reopened() builds a second store on
// the same path to show what was really kept.
AppLookup lookupOf(std::int64_t appId) {
    AppLookup lookup;
    lookup.appId = appId;
    lookup.name = QStringLiteral("App ") + QString::number(appId);
    lookup.averageRating = 4.5;
    lookup.ratingCount = 10;
    lookup.releaseNotes = QStringLiteral("Fixes.");
    return lookup;
}

// Keeps order and repeats, so that a comparison also checks the order of the answer.
std::vector<std::int64_t> idsOf(const std::vector<LookupMetadata>& found) {
    std::vector<std::int64_t> ids;
    for (const auto& metadata : found)
        ids.push_back(metadata.appId);
    return ids;
}

// A file that cannot be opened reads as empty.
QByteArray fileContents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class LookupMetadataStoreTest : public testing::Test {
protected:
    // The path holds the name of the running test, so tests never share a file. One left by an
    // earlier run is removed, or its entries would be loaded.
    void SetUp() override {
        path = TestHome::root() + QStringLiteral("/lookup-") +
               QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name()) +
               QStringLiteral("/lookup.json");
        QFile::remove(path);
    }
    // A store that goes away stops its write behind; let that finish.
    void TearDown() override { drainEvents(); }
    // The writer is flushed first, so that the new store reads what the previous one handed over
    // and not an older file.
    std::unique_ptr<LookupMetadataStore> reopened() {
        writer.flush();
        return std::make_unique<LookupMetadataStore>(path, writer);
    }

    // Declared first, so the manual clock is in force before the other members are built and until
    // they are gone.
    ScopedManualClock time;
    StorageStatus storage;
    FileWriter writer{storage};
    QString path;
};

} // namespace

TEST_F(LookupMetadataStoreTest, KeepsEachStorefrontApartAndAnswersInTheOrderAsked) {
    LookupMetadataStore store(path, writer);
    runTask(store.store(lookupOf(1), QStringLiteral("us")));
    runTask(store.store(lookupOf(3), QStringLiteral("us")));
    runTask(store.store(lookupOf(1), QStringLiteral("gb")));
    // The unknown id 2 is left out without a gap, and 3 is answered twice because it was asked for
    // twice.
    EXPECT_EQ(idsOf(runTask(store.metadata({3, 1, 2, 3}, QStringLiteral("us")))),
              (std::vector<std::int64_t>{3, 1, 3}));
    EXPECT_EQ(idsOf(runTask(store.metadata({1, 3}, QStringLiteral("gb")))), (std::vector<std::int64_t>{1}));
    // Storefront codes are compared exactly: "US" does not find what was stored under "us".
    EXPECT_TRUE(runTask(store.metadata({1}, QStringLiteral("US"))).empty());
    EXPECT_EQ(runTask(store.entryCount()), 3u);
}

TEST_F(LookupMetadataStoreTest, ChartRowsTakeTheirRatingsFromFreshMetadataOfTheirStorefront) {
    LookupMetadataStore store(path, writer);
    runTask(store.store(lookupOf(1), QStringLiteral("us")));
    runTask(store.store(lookupOf(2), QStringLiteral("gb")));
    // This second separates the ages: after the next step id 1 is one second past the limit, while
    // id 3 is exactly at it and still counts.
    time.clock.advance(1s);
    AppLookup fresher = lookupOf(3);
    fresher.averageRating = 3.5;
    fresher.summary = QStringLiteral("Splits bills offline.");
    runTask(store.store(fresher, QStringLiteral("us")));
    time.clock.advance(std::chrono::seconds(LookupMetadataStore::maximumAgeSeconds)); // 1: too old now
    runTask(store.store(lookupOf(4), QStringLiteral("us")));

    const auto rowOf = [](const char* id, std::optional<double> rating = std::nullopt) {
        RankingApp row;
        row.appId = QString::fromLatin1(id);
        row.averageRating = rating;
        return row;
    };
    // Ids 1 (expired), 2 (another storefront), 3, 4 (known), "x" (not a number); 4 keeps its own rating.
    const auto rows = runTask(store.withRatings(
        {rowOf("1"), rowOf("2"), rowOf("3"), rowOf("4", 2.0), rowOf("x")}, QStringLiteral("us")));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_FALSE(rows[0].averageRating || rows[0].ratingCount);
    EXPECT_FALSE(rows[1].averageRating || rows[1].ratingCount);
    EXPECT_EQ(rows[2].averageRating, 3.5);
    EXPECT_EQ(rows[2].ratingCount, 10);
    EXPECT_EQ(rows[3].averageRating, 2.0);
    // The row's own rating stays, and only the missing count is filled in from the lookup.
    EXPECT_EQ(rows[3].ratingCount, 10);
    EXPECT_EQ(rows[4].appId, QStringLiteral("x"));
    // A chart read back from its file has no descriptions: the lookup's comes back, and a row that has
    // its ratings already still takes it.
    EXPECT_EQ(rows[2].summary, QStringLiteral("Splits bills offline."));
    RankingApp rated = rowOf("3", 4.0);
    rated.ratingCount = 5;
    EXPECT_EQ(runTask(store.withRatings({rated}, QStringLiteral("us"))).front().summary,
              QStringLiteral("Splits bills offline."));
}

TEST_F(LookupMetadataStoreTest, ZeroRatingsAndEmptyNotesAreLeftOutOfTheFile) {
    AppLookup bare = lookupOf(7);
    bare.averageRating = 0;
    bare.ratingCount = 0;
    bare.releaseNotes.clear();
    bare.releaseDate = QDateTime(QDate(2001, 1, 2), QTime(0, 0), QTimeZone::utc());
    {
        LookupMetadataStore store(path, writer);
        runTask(store.store(bare, QStringLiteral("us")));
        // Waits until the entry is on disk, because the file is read directly below.
        runTask(store.flushed());
    }
    const QByteArray file = fileContents(path);
    // The key joins storefront and app id with a bar.
    EXPECT_TRUE(file.startsWith(R"({"us|7":{"metadata":{"appId":7,)")) << file.constData();
    for (const char* absent : {"\"rating\"", "\"ratingCount\"", "\"releaseNotes\""})
        EXPECT_FALSE(file.contains(absent)) << absent;
    // Dates are written as seconds since the start of 1 January 2001 UTC, so midnight on 2 January
    // is 86400.
    EXPECT_TRUE(file.contains(R"("releaseDate":86400)"));

    const auto found = runTask(reopened()->metadata({7}, QStringLiteral("us")));
    ASSERT_EQ(found.size(), 1u);
    // The conversion already turns a zero rating into none, so the entry read back equals the one
    // made from the lookup.
    EXPECT_EQ(found[0], LookupMetadata::from(bare));
    EXPECT_FALSE(found[0].rating);
}

TEST_F(LookupMetadataStoreTest, SevenDaysOldIsTheLimitAndPruningWaitsForTheNextStore) {
    LookupMetadataStore store(path, writer);
    runTask(store.store(lookupOf(1), QStringLiteral("us")));
    time.clock.advance(1s);
    runTask(store.store(lookupOf(2), QStringLiteral("us")));
    time.clock.advance(std::chrono::seconds(LookupMetadataStore::maximumAgeSeconds)); // 1: 7 days + 1 s
    // Id 2 is exactly at the limit and is still given.
    EXPECT_EQ(idsOf(runTask(store.metadata({1, 2}, QStringLiteral("us")))), (std::vector<std::int64_t>{2}));
    // Reading hides the expired entry but does not remove it.
    EXPECT_EQ(runTask(store.entryCount()), 2u);
    // This store drops id 1 and adds id 3, so the count stays at two.
    runTask(store.store(lookupOf(3), QStringLiteral("us")));
    EXPECT_EQ(runTask(store.entryCount()), 2u);
}

TEST_F(LookupMetadataStoreTest, HoldsTheNewestThreeThousandAndCoalescesTheirWrites) {
    LookupMetadataStore store(path, writer);
    // One entry more than the store holds. The clock moves after each, so no two have the same age
    // and id 1 is clearly the oldest, the one to go.
    for (std::int64_t id = 1; id <= 3001; ++id) {
        runTask(store.store(lookupOf(id), QStringLiteral("us")));
        time.clock.advance(1ms);
    }
    EXPECT_EQ(runTask(store.entryCount()), 3000u);
    EXPECT_TRUE(runTask(store.metadata({1}, QStringLiteral("us"))).empty());
    runTask(store.flushed());
    // The file must hold the same limited set as the memory, including the last entry stored.
    const auto onDisk = json::decode<LookupMetadataStore::Entries>(fileContents(path));
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk.value().size(), 3000u);
    EXPECT_TRUE(onDisk.value().contains(QStringLiteral("us|3001")));
}

TEST_F(LookupMetadataStoreTest, UnreadableFileStartsEmptyAndIsReplacedByTheNextStore) {
    // The test writes this file itself, so it also has to make the folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The second text looks like an entry for id 1 but lacks its last brace. It is refused as a
    // whole, so id 1 must not be found.
    for (const QByteArray& broken :
         {QByteArray("{not json"), QByteArray(R"({"us|1":{"metadata":{"appId":1}})")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(broken);
        file.close();
        auto store = reopened();
        EXPECT_EQ(runTask(store->entryCount()), 0u);
        EXPECT_TRUE(runTask(store->metadata({1}, QStringLiteral("us"))).empty());
        runTask(store->store(lookupOf(2), QStringLiteral("us")));
        runTask(store->flushed());
        // One entry means that the new file replaced the broken text.
        EXPECT_EQ(runTask(reopened()->entryCount()), 1u);
    }
}

TEST_F(LookupMetadataStoreTest, ClearDeletesTheFileUntilTheNextStore) {
    LookupMetadataStore store(path, writer);
    runTask(store.store(lookupOf(1), QStringLiteral("us")));
    runTask(store.flushed());
    EXPECT_GT(runTask(store.byteSize()), 0);
    // No flush is needed afterwards: the file is already gone when clear() is done.
    runTask(store.clear());
    EXPECT_EQ(runTask(store.entryCount()), 0u);
    EXPECT_EQ(runTask(store.byteSize()), 0);
    EXPECT_FALSE(QFile::exists(path));
    runTask(store.store(lookupOf(2), QStringLiteral("us")));
    runTask(store.flushed());
    // Only id 2 comes back, so the cleared entry was not written again with the new one.
    EXPECT_EQ(idsOf(runTask(reopened()->metadata({1, 2}, QStringLiteral("us")))),
              (std::vector<std::int64_t>{2}));
}

TEST_F(LookupMetadataStoreTest, WithoutAFileEverythingStaysInMemory) {
    LookupMetadataStore store(std::nullopt, writer);
    runTask(store.store(lookupOf(1), QStringLiteral("us")));
    EXPECT_EQ(runTask(store.metadata({1}, QStringLiteral("us"))).size(), 1u);
    // The size is that of the file, so it is 0 although an entry is held.
    EXPECT_EQ(runTask(store.byteSize()), 0);
}

TEST_F(LookupMetadataStoreTest, ConcurrentFirstCallersShareOneRead) {
    {
        // Puts an entry on disk, so that the store opened next has something to read.
        LookupMetadataStore store(path, writer);
        runTask(store.store(lookupOf(1), QStringLiteral("us")));
        runTask(store.flushed());
    }
    auto store = reopened();
    std::stop_source leaving;
    // Both calls are made before the stop is requested. Cancelling one must end only that caller;
    // the other still gets its entry.
    auto abandoned = store->metadata({1}, QStringLiteral("us"), leaving.get_token());
    auto staying = store->metadata({1}, QStringLiteral("us"));
    leaving.request_stop();
    EXPECT_THROW(runTask(std::move(abandoned)), Cancelled);
    EXPECT_EQ(runTask(std::move(staying)).size(), 1u);
}

TEST_F(LookupMetadataStoreTest, WhatIsNotYetOnDiskIsWrittenAtTheEnd) {
    {
        LookupMetadataStore store(path, writer);
        runTask(store.store(lookupOf(5), QStringLiteral("jp")));
        // There is no flushed() here, so the entry can reach the file only through this call.
        store.persistNow(); // the program ends before the write behind has had its turn
    }
    EXPECT_EQ(idsOf(runTask(reopened()->metadata({5}, QStringLiteral("jp")))),
              (std::vector<std::int64_t>{5}));
}
