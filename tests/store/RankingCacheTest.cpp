// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/RankingCache.h"

#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/FileWriter.h"
#include "platform/StorageStatus.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Pins how RankingCache tops up a short chart, how long an entry counts as fresh and what its
// files hold. The merging tests call a static function on plain lists, while the others share a
// fixture that supplies a temporary folder, a FileWriter and a manual clock. Rows built from the
// same number and rank are equal in every field, so whole lists can be compared directly.
RankingApp row(const QString& id, std::int64_t rank) {
    RankingApp app;
    app.appId = id;
    app.rank = rank;
    app.name = QStringLiteral("App ") + id;
    app.summary = QStringLiteral("About ") + id;
    return app;
}

// Apps named by number, ranked from `firstRank` on.
std::vector<RankingApp> rows(int from, int to, std::int64_t firstRank = 1) {
    std::vector<RankingApp> result;
    for (int i = from; i <= to; ++i)
        result.push_back(row(QString::number(i), firstRank + (i - from)));
    return result;
}

// Members are built in declaration order and several take references to earlier ones: storage
// comes before database and writer, and defaults before refresh. Moving one up would hand it an
// object that does not exist yet.
class RankingCacheTest : public ::testing::Test {
protected:
    QString folder() const { return dir.path() + QStringLiteral("/charts"); }
    QString file(const char* key) const {
        return folder() + QLatin1Char('/') + QLatin1String(key) + QStringLiteral(".json");
    }
    // Each call makes a new cache over the same folder, so a second open in one test plays the
    // part of a restart: what it returns has to come from disk.
    std::unique_ptr<RankingCache> open() { return std::make_unique<RankingCache>(folder(), refresh, writer); }
    // Pending writes and queued events finish here, while the writer and the temporary folder
    // still exist; fixture members are destroyed only after this returns.
    void TearDown() override {
        writer.flush();
        test::drainEvents();
    }

    QTemporaryDir dir;
    StorageStatus storage;
    Database database{dir.path() + QStringLiteral("/defaults.sqlite"), storage};
    Defaults defaults{database};
    ChartRefreshIntervalSetting refresh{defaults};
    FileWriter writer{storage};
    test::ScopedManualClock clock;
    // Has to stay below the manual clock, because it captures that clock's starting time as the
    // base for the expiry sums.
    QDateTime start = clock.clock.now();
};

} // namespace

TEST(RankingCacheMerging, TopsUpAShortListFromThePreviousOne) {
    const auto previous = rows(1, 200);
    // 150 fresh rows, 80 of the previous apps missing from them: the first 50 of those fill up to 200.
    auto fresh = rows(81, 230);
    auto merged = RankingCache::merging(fresh, previous);
    ASSERT_EQ(merged.size(), 200u);
    // Index 150 is the first row after the fresh ones. App 1 had rank 1 in the previous list and
    // is renumbered to 151.
    EXPECT_EQ(merged[150].appId, QStringLiteral("1"));
    EXPECT_EQ(merged[150].rank, 151);
    EXPECT_EQ(merged[199].appId, QStringLiteral("50"));
    EXPECT_EQ(merged[199].rank, 200);

    // Only 30 missing: all of them, ranked 151 to 180.
    merged = RankingCache::merging(rows(31, 180), rows(1, 180));
    EXPECT_EQ(merged.size(), 180u);
    EXPECT_EQ(merged.back().rank, 180);

    // The fresh list already has 200 rows, so nothing is added even though it shares no app with
    // the previous one.
    EXPECT_EQ(RankingCache::merging(rows(201, 400), previous), rows(201, 400));
    EXPECT_EQ(RankingCache::merging(rows(1, 3), {}), rows(1, 3));
}

TEST(RankingCacheMerging, AGapInTheFreshRanksNeverRepeatsARank) {
    // Ranks 1, 2, 4: the top-up goes on from 5, not from the row count.
    std::vector<RankingApp> fresh{row(QStringLiteral("a"), 1), row(QStringLiteral("b"), 2),
                                  row(QStringLiteral("d"), 4)};
    // None of the ids "1" to "5" occurs among a, b and d, so all five are appended: 3 + 5 = 8
    // rows, the new ones ranked 5 to 9.
    const auto merged = RankingCache::merging(fresh, rows(1, 5));
    ASSERT_EQ(merged.size(), 8u);
    EXPECT_EQ(merged[3].rank, 5);
    EXPECT_EQ(merged[4].rank, 6);

    // 190 fresh rows ranked 1 to 100 and 111 to 200: nothing goes past rank 200, though 10 rows are free.
    auto gapped = rows(1, 100);
    // The third argument is the first rank: apps 101 to 190 get ranks 111 to 200, which leaves 101
    // to 110 unused.
    for (const RankingApp& app : rows(101, 190, 111))
        gapped.push_back(app);
    EXPECT_EQ(RankingCache::merging(gapped, rows(1, 300)), gapped);
    // Ranks 1 to 150 and 181 to 190: the top-up numbers 191 to 200 and stops.
    auto shortGapped = rows(1, 150);
    for (const RankingApp& app : rows(151, 160, 181))
        shortGapped.push_back(app);
    const auto topped = RankingCache::merging(shortGapped, rows(1, 300));
    // The row count alone would allow 40 more, but only ten ranks are left below the limit: 160 +
    // 10 = 170. Apps 1 to 160 are already listed, so 161 is the first one added.
    ASSERT_EQ(topped.size(), 170u);
    EXPECT_EQ(topped[160].appId, QStringLiteral("161"));
    EXPECT_EQ(topped[160].rank, 191);
    EXPECT_EQ(topped.back().rank, 200);
}

TEST_F(RankingCacheTest, EntriesExpireAfterTheStretchedIntervalAndStayAsFallback) {
    defaults.setNumber(ChartRefreshIntervalSetting::key, 900); // not a choice: 1800
    auto cache = open();
    test::runTask(cache->store(rows(1, 3), QStringLiteral("v2_us_free_0"), start, false));
    const auto entry = test::runTask(cache->staleChart(QStringLiteral("v2_us_free_0")));
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->storedAt, start);
    // The lifetime is checked as a range, from the interval itself to 1.2 times it (1800 * 1.2 =
    // 2160), so the later steps take the expiry time from the entry instead of computing it.
    EXPECT_GE(entry->expiresAt, start.addSecs(1800));
    EXPECT_LE(entry->expiresAt, start.addSecs(2160));

    // One second short of the shortest possible lifetime, so this is a hit wherever in the range
    // the expiry fell.
    clock.clock.setNow(start.addSecs(1799));
    EXPECT_TRUE(test::runTask(cache->cachedChart(QStringLiteral("v2_us_free_0"))));
    // The end is exclusive: at expiresAt itself cachedChart already misses, while staleChart still
    // returns the entry.
    clock.clock.setNow(entry->expiresAt);
    EXPECT_FALSE(test::runTask(cache->cachedChart(QStringLiteral("v2_us_free_0"))));
    EXPECT_TRUE(test::runTask(cache->staleChart(QStringLiteral("v2_us_free_0"))));

    // An empty list changes nothing.
    test::runTask(cache->store({}, QStringLiteral("v2_us_free_0"), start.addSecs(5), false));
    // A storedAt of start, not five seconds later, shows that the empty store did not even renew
    // the entry's time.
    EXPECT_EQ(test::runTask(cache->staleChart(QStringLiteral("v2_us_free_0")))->storedAt, start);
}

TEST_F(RankingCacheTest, TheDiskCopyDropsSummariesAndSurvivesARestart) {
    auto cache = open();
    test::runTask(cache->store(rows(1, 200), QStringLiteral("v2_us_free_0"), start, true));
    // The 150 rows are topped up from the 200 stored just before. Apps 151 to 200 return at ranks
    // 151 to 200, which makes the result equal to the first list, summaries included.
    test::runTask(cache->store(rows(1, 150), QStringLiteral("v2_us_free_0"), start, true));
    EXPECT_EQ(test::runTask(cache->staleChart(QStringLiteral("v2_us_free_0")))->apps, rows(1, 200));
    EXPECT_EQ(test::runTask(cache->entryCount()), 1);
    EXPECT_GT(test::runTask(cache->byteSize()), 0);

    auto reopened = open();
    const auto entry = test::runTask(reopened->staleChart(QStringLiteral("v2_us_free_0")));
    ASSERT_TRUE(entry);
    // Only the file lacks summaries; the first cache returned them above. A chart read after a
    // restart therefore differs from the one that was stored.
    auto expected = rows(1, 200);
    for (RankingApp& app : expected)
        app.summary.clear();
    EXPECT_EQ(entry->apps, expected);

    test::runTask(reopened->clear());
    EXPECT_FALSE(test::runTask(reopened->staleChart(QStringLiteral("v2_us_free_0"))));
    EXPECT_EQ(test::runTask(reopened->entryCount()), 0);
}

TEST_F(RankingCacheTest, AnUnreadableFileIsAMissAndIsReplacedByTheNextStore) {
    QDir().mkpath(folder());
    auto cache = open();
    {
        // The enclosing block closes both files, which writes out their buffered bytes before the
        // cache looks for them.
        QFile broken(file("v2_us_free_0"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not json");
        QFile truncated(file("v2_us_paid_0"));
        ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
        truncated.write("{\"storedAt\":800000000,\"expiresAt\":9e9,\"apps\":[{\"appId\":\"1\",\"ra");
    }
    for (const char* key : {"v2_us_free_0", "v2_us_paid_0"}) {
        EXPECT_FALSE(test::runTask(cache->staleChart(QString::fromLatin1(key))));
        EXPECT_FALSE(test::runTask(cache->cachedChart(QString::fromLatin1(key))));
    }
    // The unreadable file offers no rows to top up from, so just the two new ones are stored. The
    // check below reads them through a new cache, which proves that the file itself was replaced.
    test::runTask(cache->store(rows(1, 2), QStringLiteral("v2_us_free_0"), start, true));
    EXPECT_EQ(test::runTask(open()->staleChart(QStringLiteral("v2_us_free_0")))->apps.size(), 2u);
}

TEST_F(RankingCacheTest, FilesUntouchedForSevenDaysArePrunedAtStart) {
    {
        auto cache = open();
        test::runTask(cache->store(rows(1, 2), QStringLiteral("old"), start, false));
        test::runTask(cache->store(rows(1, 2), QStringLiteral("recent"), start, false));
    }
    QFile old(file("old"));
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        old.setFileTime(QDateTime::currentDateTimeUtc().addDays(-8), QFileDevice::FileModificationTime));
    old.close();
    // File times come from the system's real clock, so the manual clock is moved to the same time.
    // Otherwise the age of the files would be measured from an unrelated date.
    clock.clock.setNow(QDateTime::currentDateTimeUtc());
    // Building the cache is what prunes: no lookup follows, and the checks look straight at the
    // folder.
    auto cache = open();
    EXPECT_FALSE(QFile::exists(file("old")));
    EXPECT_TRUE(QFile::exists(file("recent")));
}
