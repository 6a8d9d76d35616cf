// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/ReviewTreasureCache.h"

#include "platform/FileWriter.h"
#include "platform/StorageStatus.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

// Each call builds the same values again, so a test can store one result and compare what comes
// back with a second. The date is left unset, so the trip through the file covers a missing date
// too.
std::vector<TreasureReview> someReviews() {
    return {TreasureReview{QStringLiteral("r1"), QStringLiteral("us"), 4, QStringLiteral("Nice"),
                           QStringLiteral("Works well"), QStringLiteral("2.0"), std::nullopt}};
}

class ReviewTreasureCacheTest : public testing::Test {
protected:
    // App 42 and region "us" are fixed here, so two lookups in one test can differ only by cache
    // and mode.
    std::optional<TreasureCachePayload> lookup(ReviewTreasureCache& cache, TreasureScanMode mode) {
        return test::runTask(cache.payload(42, QStringLiteral("us"), mode));
    }
    QString path(const QString& name) const { return folder.path() + QLatin1Char('/') + name; }
    // The content "{}" is a valid JSON object with no entry in it. That is enough for tests that
    // go by file names, and it serves as the damaged file too.
    void touch(const QString& name) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{}");
    }

    test::ScopedManualClock manual;
    QTemporaryDir folder;
    // Must stay above the writer, which is built from it: members are constructed in the order
    // they are declared.
    StorageStatus storage;
    FileWriter writer{storage};
};

} // namespace

TEST_F(ReviewTreasureCacheTest, AnEntryLivesOneDayAndItsStaleFileIsRemoved) {
    ReviewTreasureCache cache(folder.path(), writer);
    cache.store(someReviews(), std::nullopt, 42, QStringLiteral("us"), TreasureScanMode::deep);
    // The write goes through the writer, so the file is looked for only after a flush.
    writer.flush();
    const QString file = path(QStringLiteral("treasure_v6_us_42_deep.json"));
    ASSERT_TRUE(QFile::exists(file));
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    // No report was stored, so the key has to be missing from the file altogether, not present
    // with an empty value.
    EXPECT_FALSE(stored.readAll().contains("\"report\""));

    // A second cache over the same folder shares no memory with the first, so what it finds must
    // have come from the file.
    ReviewTreasureCache restarted(folder.path(), writer);
    // One day is 86,400 seconds. This stops one second short, and the later step of 1 s lands
    // exactly on the limit, where the entry already counts as expired.
    manual.clock.advance(86'399s);
    const auto fresh = lookup(restarted, TreasureScanMode::deep);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->reviews, someReviews());
    EXPECT_FALSE(fresh->report);
    EXPECT_FALSE(lookup(restarted, TreasureScanMode::standard)) << "each mode is its own entry";

    manual.clock.advance(1s);
    EXPECT_FALSE(lookup(restarted, TreasureScanMode::deep));
    // The lookup that found the entry too old also has its file removed, again through the writer,
    // hence the flush before looking.
    writer.flush();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ReviewTreasureCacheTest, EmptyReviewsStoreNothingAndClearAllForgetsMemoryToo) {
    ReviewTreasureCache cache(folder.path(), writer);
    // A report alone is not enough: without reviews the call leaves neither an entry in memory nor
    // a file.
    cache.store({}, TreasureReport{}, 42, QStringLiteral("us"), TreasureScanMode::standard);
    EXPECT_FALSE(lookup(cache, TreasureScanMode::standard));
    writer.flush();
    EXPECT_EQ(cache.entryCount(), 0);

    TreasureReport report;
    report.reviewCount = 1;
    cache.store(someReviews(), report, 42, QStringLiteral("us"), TreasureScanMode::standard);
    const auto found = lookup(cache, TreasureScanMode::standard);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->report, report);
    writer.flush();
    EXPECT_EQ(cache.entryCount(), 1);
    EXPECT_GT(cache.byteSize(), 0);

    // A report that left reviews unread is not kept: the next reader reads them again.
    report.unreadLanguages = std::vector<QString>{QStringLiteral("es")};
    // Stored as deep, so the standard entry above is left alone. The reviews come back while the
    // report given with them does not.
    cache.store(someReviews(), report, 42, QStringLiteral("us"), TreasureScanMode::deep);
    const auto unread = lookup(cache, TreasureScanMode::deep);
    ASSERT_TRUE(unread);
    EXPECT_EQ(unread->reviews, someReviews());
    EXPECT_FALSE(unread->report);

    // No flush follows, so the files must be gone by the time the task ends, and the lookup shows
    // that the copy in memory went with them.
    test::runTask(cache.clearAll());
    EXPECT_FALSE(lookup(cache, TreasureScanMode::standard));
    EXPECT_EQ(cache.entryCount(), 0);
    EXPECT_EQ(cache.byteSize(), 0);
}

TEST_F(ReviewTreasureCacheTest, FilesOfOlderFormatsAreRemovedAtStartAndOthersKept) {
    for (const char* name :
         {"treasure_v5_us_1_deep.json", "treasure_us_1.json", "treasure_v6_us_1_deep.json", "notes.txt"})
        touch(QString::fromLatin1(name));
    ReviewTreasureCache cache(folder.path(), writer);
    // Nothing is looked up or flushed first, so the constructor itself does the removal. Sorting
    // by name gives the list a fixed order to compare with.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("notes.txt"), QStringLiteral("treasure_v6_us_1_deep.json")}));
    EXPECT_EQ(cache.entryCount(), 2) << "foreign items count too";
}

TEST_F(ReviewTreasureCacheTest, ADamagedFileReadsAsAbsentAndStays) {
    touch(QStringLiteral("treasure_v6_us_42_deep.json"));
    ReviewTreasureCache cache(folder.path(), writer);
    // Unlike an expired entry, one that cannot be read is only passed over, and its file is left
    // in place.
    EXPECT_FALSE(lookup(cache, TreasureScanMode::deep));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("treasure_v6_us_42_deep.json"))));
}

TEST(ReviewTreasureCacheNames, ARegionFromOutsideStaysInsideTheFolder) {
    EXPECT_EQ(ReviewTreasureCache::fileName(QStringLiteral("us"), 42, TreasureScanMode::deep),
              QStringLiteral("treasure_v6_us_42_deep.json"));
    // The region becomes part of a file name, so a slash in it would turn the name into a path
    // leading out of the cache folder.
    EXPECT_FALSE(ReviewTreasureCache::fileName(QStringLiteral("../../x"), 1, TreasureScanMode::standard)
                     .contains(QLatin1Char('/')));
}
