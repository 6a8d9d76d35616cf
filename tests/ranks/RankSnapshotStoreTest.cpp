#include "ranks/RankSnapshotStore.h"

#include "core/Dates.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/FileWriter.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;
using Ranks = RankSnapshotStore::Ranks;

namespace {

RankingApp row(const QString& id, std::int64_t rank) {
    RankingApp app;
    app.appId = id;
    app.rank = rank;
    return app;
}

// Apps "a", "b", "c"... ranked in the order given.
std::vector<RankingApp> chart(std::initializer_list<const char*> ids) {
    std::vector<RankingApp> rows;
    for (const char* id : ids)
        rows.push_back(row(QString::fromLatin1(id), std::ssize(rows) + 1));
    return rows;
}

Ranks ranks(const std::vector<RankingApp>& rows) {
    Ranks result;
    for (const RankingApp& app : rows)
        result.insert(app.appId, app.rank);
    return result;
}

class RankSnapshotStoreTest : public ::testing::Test {
protected:
    QString folder() const { return dir.path() + QStringLiteral("/snapshots"); }
    QString file() const { return folder() + QStringLiteral("/snapshots.json"); }
    std::unique_ptr<RankSnapshotStore> open() {
        return std::make_unique<RankSnapshotStore>(folder(), defaults, writer);
    }
    std::optional<Ranks> record(RankSnapshotStore& store, const std::vector<RankingApp>& rows, QDateTime at,
                                ChartFeed feed = ChartFeed::free) {
        return test::runTask(store.record(rows, QStringLiteral("us"), feed, 0, std::move(at)));
    }
    // Lets the background write run, then waits for the writer.
    void settle(RankSnapshotStore& store) {
        test::drainEvents();
        store.writePending();
        writer.flush();
    }

    // Work the stores cancelled on their way out resumes, and ends, on the event loop.
    void TearDown() override {
        test::spinUntil([] { return false; }, 50);
    }

    QTemporaryDir dir;
    Database database{dir.path() + QStringLiteral("/defaults.sqlite")};
    Defaults defaults{database};
    FileWriter writer;
    test::ScopedManualClock clock;
    QDateTime start = clock.clock.now();
};

} // namespace

TEST_F(RankSnapshotStoreTest, ABatchIsStoredOnlyWhenItAddsInformation) {
    auto store = open();
    const auto first = chart({"a", "b", "c"});
    const auto moved = chart({"b", "a", "c"});
    EXPECT_EQ(record(*store, first, start), std::nullopt);
    EXPECT_EQ(test::runTask(store->entryCount()), 3);

    // Unchanged ten minutes later: nothing stored, and no earlier batch differs.
    EXPECT_EQ(record(*store, first, start.addSecs(600)), std::nullopt);
    EXPECT_EQ(test::runTask(store->entryCount()), 3);

    // One app moved: a second batch, measured against the first.
    EXPECT_EQ(record(*store, moved, start.addSecs(1200)), ranks(first));
    EXPECT_EQ(test::runTask(store->entryCount()), 6);

    // Two minutes after the newest batch: too close, but the baseline is still the last different chart.
    EXPECT_EQ(record(*store, moved, start.addSecs(1320)), ranks(first));
    EXPECT_EQ(record(*store, first, start.addSecs(1320)), ranks(moved));
    // The same moment again replays the same answer.
    EXPECT_EQ(record(*store, moved, start.addSecs(1200)), ranks(first));
    EXPECT_EQ(test::runTask(store->entryCount()), 6);

    // Other charts are apart.
    EXPECT_EQ(record(*store, moved, start.addSecs(1200), ChartFeed::paid), std::nullopt);
    EXPECT_EQ(record(*store, {}, start.addSecs(5000)), std::nullopt);
    EXPECT_EQ(test::runTask(store->entryCount()), 9);
}

TEST_F(RankSnapshotStoreTest, BatchTimesRoundToTheNearestSecond) {
    auto store = open();
    const QDateTime noon(QDate(2026, 12, 1), QTime(12, 0, 0, 500), QTimeZone::utc());
    record(*store, chart({"a", "b"}), noon);
    // 12:00:01.4 is the same batch time as 12:00:00.5, so this is a replay.
    record(*store, chart({"b", "a"}), noon.addMSecs(900));
    EXPECT_EQ(test::runTask(store->entryCount()), 2);
    settle(*store);
    QFile saved(file());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QJsonArray entries = QJsonDocument::fromJson(saved.readAll()).array();
    ASSERT_EQ(entries.size(), 2);
    const QDateTime expected(QDate(2026, 12, 1), QTime(12, 0, 1), QTimeZone::utc());
    EXPECT_EQ(entries[0].toObject()[QStringLiteral("timestamp")].toDouble(),
              secondsSinceReferenceDate(expected));
    EXPECT_EQ(entries[0].toObject().keys(),
              (QStringList{QStringLiteral("appId"), QStringLiteral("country"), QStringLiteral("feedType"),
                           QStringLiteral("genreId"), QStringLiteral("rank"), QStringLiteral("timestamp")}));
}

TEST_F(RankSnapshotStoreTest, SeriesFollowBatchesAndAreNotPadded) {
    auto store = open();
    record(*store, chart({"a", "b"}), start);
    record(*store, chart({"b", "c"}), start.addSecs(600));
    record(*store, chart({"a", "b", "c"}), start.addSecs(1200));
    const auto series = test::runTask(store->rankHistory(QStringLiteral("us"), ChartFeed::free, 0));
    EXPECT_EQ(series.value(QStringLiteral("a")), (std::vector<std::int64_t>{1, 1}));
    EXPECT_EQ(series.value(QStringLiteral("b")), (std::vector<std::int64_t>{2, 1, 2}));
    EXPECT_EQ(series.value(QStringLiteral("c")), (std::vector<std::int64_t>{2, 3}));
    EXPECT_TRUE(test::runTask(store->rankHistory(QStringLiteral("gb"), ChartFeed::free, 0)).isEmpty());
}

TEST_F(RankSnapshotStoreTest, TheHistorySurvivesARestartInItsOwnOrder) {
    {
        auto store = open();
        record(*store, chart({"a", "b"}), start.addSecs(600));
        record(*store, chart({"x"}), start, ChartFeed::paid);
        record(*store, chart({"b", "a"}), start);
        settle(*store);
    }
    auto reopened = open();
    const auto series = test::runTask(reopened->rankHistory(QStringLiteral("us"), ChartFeed::free, 0));
    // Batches come back in time order, whatever order they were appended in.
    EXPECT_EQ(series.value(QStringLiteral("a")), (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(test::runTask(reopened->entryCount()), 5);
    QFile saved(file());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QJsonArray entries = QJsonDocument::fromJson(saved.readAll()).array();
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[2].toObject()[QStringLiteral("feedType")].toString(), QStringLiteral("paid"));
}

TEST_F(RankSnapshotStoreTest, RetentionPrunesAndTheLastAppliedValueIsKept) {
    {
        auto store = open();
        EXPECT_EQ(store->retentionDays(), 90);
        record(*store, chart({"old"}), start.addDays(-200));
        test::runTask(store->applyHistoryDays(365));
        record(*store, chart({"a"}), start);
        EXPECT_EQ(test::runTask(store->entryCount()), 2);
        settle(*store);
    }
    // A restart keeps the longer retention, so the first record deletes nothing.
    auto reopened = open();
    EXPECT_EQ(reopened->retentionDays(), 365);
    record(*reopened, chart({"b"}), start.addSecs(600));
    EXPECT_EQ(test::runTask(reopened->entryCount()), 3);

    test::runTask(reopened->applyHistoryDays(0));
    EXPECT_EQ(reopened->retentionDays(), 1);
    EXPECT_EQ(test::runTask(reopened->entryCount()), 2);
    test::runTask(reopened->applyHistoryDays(5000));
    EXPECT_EQ(reopened->retentionDays(), 3650);
}

TEST_F(RankSnapshotStoreTest, AnUndecodableFileIsMovedAsideAndClearLeavesAnEmptyHistory) {
    QDir().mkpath(folder());
    {
        QFile broken(file());
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("[{\"country\":\"us\"");
    }
    auto store = open();
    EXPECT_EQ(test::runTask(store->entryCount()), 0);
    const QStringList aside =
        QDir(folder()).entryList({QStringLiteral("snapshots-corrupted-*.json")}, QDir::Files);
    EXPECT_EQ(aside.size(), 1);
    record(*store, chart({"a"}), start);
    settle(*store);
    EXPECT_TRUE(QFile::exists(file()));

    test::runTask(store->clear());
    EXPECT_EQ(test::runTask(store->entryCount()), 0);
    EXPECT_EQ(test::runTask(store->byteSize()), 2);
    writer.flush();
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(RankSnapshotStoreTest, AFileThatCannotBeReadIsMovedAsideNotOverwritten) {
    // A history that is there but cannot be opened (here a folder in its place, which no user can read as a
    // file) must survive the next recorded batch.
    QDir().mkpath(file());
    {
        QFile kept(file() + QStringLiteral("/kept"));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("months of history");
    }
    auto store = open();
    record(*store, chart({"a"}), start);
    settle(*store);
    EXPECT_EQ(test::runTask(store->entryCount()), 1);
    const QStringList aside =
        QDir(folder()).entryList({QStringLiteral("snapshots-corrupted-*.json")}, QDir::Dirs | QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(QFile::exists(folder() + QLatin1Char('/') + aside.front() + QStringLiteral("/kept")));
    EXPECT_TRUE(QFileInfo(file()).isFile());
}
