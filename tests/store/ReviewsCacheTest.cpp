// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/ReviewsCache.h"

#include "platform/FileWriter.h"
#include "platform/StorageStatus.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;
using tavlin::test::runTask;

namespace {

// Pins the lifetime, the reading back from disk and the clearing of ReviewsCache, which holds
// review pages in memory and in one JSON file per key. Several caches built over one folder
// imitate restarts, and a manual clock drives expiry. The sample page pairs a full review with one
// that has no title, body or date, so both forms must survive the trip through the file.
std::vector<AppReview> page(const QString& id) {
    return {AppReview{id, u"Ann"_s, u"Title"_s, u"Body"_s, 5, u"1.0"_s,
                      QDateTime(QDate(2024, 5, 1), QTime(8, 0), QTimeZone::utc())},
            AppReview{id + u"b"_s, u"Bob"_s, u""_s, u""_s, 1, u"1.0"_s, std::nullopt}};
}

class ReviewsCacheTest : public testing::Test {
protected:
    std::optional<std::vector<AppReview>> lookup(ReviewsCache& cache) { return runTask(cache.cached(key)); }
    QString file() const { return folder.path() + u"/"_s + key + u".json"_s; }
    // Queued events run first and the flush comes after, so that writes handed over by those
    // events are finished too before the folder is checked.
    bool fileExists() {
        test::drainEvents();
        writer.flush();
        return QFile::exists(file());
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The file closes on
    // return, so its bytes are on disk for the next lookup.
    void writeFile(const QByteArray& bytes) {
        QFile out(file());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    test::ScopedManualClock clock;
    QTemporaryDir folder;
    StorageStatus storage;
    FileWriter writer{storage};
    const QString key = ReviewsCache::key(u"us"_s, 42, 1);
};

} // namespace

TEST_F(ReviewsCacheTest, KeysByRegionAppAndPage) {
    EXPECT_EQ(ReviewsCache::key(u"gb"_s, 1510826067, 2), u"reviews_gb_1510826067_2"_s);
}

TEST_F(ReviewsCacheTest, KeepsAPageSixHoursThenDropsItsFileToo) {
    ReviewsCache cache(folder.path(), writer);
    cache.store(page(u"r"_s), key);
    ASSERT_TRUE(fileExists());
    // Six hours are 21600 seconds. At 21599 the page is still served, and one second later, at
    // exactly 21600, it is not.
    clock.clock.advance(21599s);
    EXPECT_EQ(lookup(cache), page(u"r"_s));
    clock.clock.advance(1s);
    EXPECT_EQ(lookup(cache), std::nullopt);
    EXPECT_FALSE(fileExists());
    ReviewsCache restarted(folder.path(), writer);
    EXPECT_EQ(lookup(restarted), std::nullopt);
}

TEST_F(ReviewsCacheTest, AnEmptyPageNeverReplacesOneWithReviews) {
    ReviewsCache cache(folder.path(), writer);
    cache.store(page(u"r"_s), key);
    cache.store({}, key);
    EXPECT_EQ(lookup(cache), page(u"r"_s));
}

TEST_F(ReviewsCacheTest, AfterARestartReadsTheFileOnceThenServesFromMemory) {
    // This cache is gone at the end of the statement; the write still completes because the writer
    // belongs to the fixture.
    ReviewsCache(folder.path(), writer).store(page(u"r"_s), key);
    ASSERT_TRUE(fileExists());
    ReviewsCache restarted(folder.path(), writer);
    EXPECT_EQ(lookup(restarted), page(u"r"_s));
    // With the file removed, the second lookup can only be answered from memory.
    QFile::remove(file());
    EXPECT_EQ(lookup(restarted), page(u"r"_s));
}

TEST_F(ReviewsCacheTest, AnUnreadableFileIsAMissAndStaysInPlace) {
    ReviewsCache(folder.path(), writer).store(page(u"r"_s), key);
    ASSERT_TRUE(fileExists());
    QFile stored(file());
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray whole = stored.readAll();
    stored.close();
    // Three kinds of damage: a file cut in half, text that is not JSON, and valid JSON with
    // nothing but an empty review list. Each gets a new cache, so no page in memory can hide the
    // miss.
    for (const QByteArray& broken :
         {whole.left(whole.size() / 2), QByteArray("not json"), QByteArray(R"({"reviews":[]})")}) {
        writeFile(broken);
        ReviewsCache cache(folder.path(), writer);
        EXPECT_EQ(lookup(cache), std::nullopt) << broken.constData();
        EXPECT_TRUE(QFile::exists(file()));
    }
}

TEST_F(ReviewsCacheTest, CountsAndClearsFilesNotMemory) {
    ReviewsCache memoryOnly(std::nullopt, writer);
    memoryOnly.store(page(u"r"_s), key);
    // The count covers files only: without a folder it is 0, although the page is held and served.
    EXPECT_EQ(memoryOnly.entryCount(), 0);
    EXPECT_EQ(lookup(memoryOnly), page(u"r"_s));

    ReviewsCache cache(folder.path(), writer);
    cache.store(page(u"r"_s), key);
    cache.store(page(u"s"_s), ReviewsCache::key(u"us"_s, 42, 2));
    // Looks for the first page's file, but the flush inside it covers both writes, so the counts
    // below are settled.
    ASSERT_TRUE(fileExists());
    EXPECT_EQ(cache.entryCount(), 2);
    EXPECT_GT(cache.byteSize(), 0);
    runTask(cache.clear());
    EXPECT_EQ(cache.entryCount(), 0);
    EXPECT_EQ(cache.byteSize(), 0);
    // Clearing also ends what the cache serves from memory, or this lookup would still find the
    // page.
    EXPECT_EQ(lookup(cache), std::nullopt);
}
