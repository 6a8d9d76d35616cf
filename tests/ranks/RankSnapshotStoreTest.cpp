// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ranks/RankSnapshotStore.h"

#include "core/Dates.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "ranks/RankHistoryRetentionSetting.h"
#include "tests/ranks/OlderRankHistory.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/RunTask.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <optional>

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
        return std::make_unique<RankSnapshotStore>(*database, retention, folder());
    }
    // The same database file opened again, as at the next start.
    void reopenDatabase() {
        database.reset();
        database = std::make_unique<Database>(dir.path() + QStringLiteral("/tavlin.sqlite"), storage);
    }
    std::optional<Ranks> record(RankSnapshotStore& store, const std::vector<RankingApp>& rows, QDateTime at,
                                ChartFeed feed = ChartFeed::free) {
        return test::runTask(store.record(rows, QStringLiteral("us"), feed, 0, std::move(at)));
    }
    void writeFile(const QByteArray& bytes) {
        QDir().mkpath(folder());
        QFile saved(file());
        ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
        saved.write(bytes);
    }

    // One number the database gives for `sql`, read after every job queued before.
    qint64 queryNumber(const QString& sql) {
        qint64 value = -1;
        database->runNow([&](QSqlDatabase& db) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0).toLongLong();
        });
        return value;
    }
    // What the figures are, read from the whole table.
    void expectFiguresOfTheWholeTable(RankSnapshotStore& store) {
        EXPECT_EQ(test::runTask(store.entryCount()),
                  queryNumber(QStringLiteral("SELECT coalesce(sum(rowCount), 0) FROM rank_batches")));
        EXPECT_EQ(test::runTask(store.byteSize()),
                  queryNumber(QStringLiteral(
                      "SELECT coalesce(sum(pgsize), 0) FROM dbstat WHERE name IN ('rank_batches', "
                      "'rank_batches_by_chart', 'rank_batches_by_time') AND (ncell > 0 OR pagetype = "
                      "'overflow')")));
    }

    // Work the stores cancelled on their way out resumes, and ends, on the event loop.
    void TearDown() override { test::drainEvents(); }

    QTemporaryDir dir;
    StorageStatus storage;
    std::unique_ptr<Database> database =
        std::make_unique<Database>(dir.path() + QStringLiteral("/tavlin.sqlite"), storage);
    Database defaultsDatabase{dir.path() + QStringLiteral("/defaults.sqlite"), storage};
    Defaults defaults{defaultsDatabase};
    RankHistoryRetentionSetting retention{defaults};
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
    EXPECT_EQ(record(*store, chart({"b", "a"}), noon.addMSecs(900)), std::nullopt);
    EXPECT_EQ(test::runTask(store->entryCount()), 2);
    // The batch is at 12:00:01: 12:05:00.4 is still too close, 12:05:00.6 is five minutes later.
    record(*store, chart({"b", "a"}), noon.addMSecs(299'900));
    EXPECT_EQ(test::runTask(store->entryCount()), 2);
    record(*store, chart({"b", "a"}), noon.addMSecs(300'100));
    EXPECT_EQ(test::runTask(store->entryCount()), 4);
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

TEST_F(RankSnapshotStoreTest, TheHistorySurvivesARestartInTimeOrder) {
    {
        auto store = open();
        record(*store, chart({"a", "b"}), start.addSecs(600));
        record(*store, chart({"x"}), start, ChartFeed::paid);
        record(*store, chart({"b", "a"}), start);
    }
    reopenDatabase();
    auto reopened = open();
    const auto series = test::runTask(reopened->rankHistory(QStringLiteral("us"), ChartFeed::free, 0));
    // Batches come back in time order, whatever order they were recorded in.
    EXPECT_EQ(series.value(QStringLiteral("a")), (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(test::runTask(reopened->entryCount()), 5);
    EXPECT_GT(test::runTask(reopened->byteSize()), 0);
}

TEST_F(RankSnapshotStoreTest, RetentionPrunesAndTheLastAppliedValueIsKept) {
    {
        auto store = open();
        EXPECT_EQ(store->retentionDays(), 90);
        record(*store, chart({"old"}), start.addDays(-200));
        test::runTask(store->applyHistoryDays(365));
        record(*store, chart({"a"}), start);
        EXPECT_EQ(test::runTask(store->entryCount()), 2);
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
    EXPECT_EQ(defaults.integer(RankHistoryRetentionSetting::key), 3650);
    // A number outside the range, stored by another hand, reads as the default and stays as it was.
    defaults.setInteger(RankHistoryRetentionSetting::key, 0);
    EXPECT_EQ(reopened->retentionDays(), 90);
    EXPECT_EQ(defaults.integer(RankHistoryRetentionSetting::key), 0);
}

TEST_F(RankSnapshotStoreTest, AnOlderHistoryFileIsMovedInOnceAndRemoved) {
    // Two batches of one chart and one of another, the way the file keeps them.
    const auto entry = [](const char* feed, const char* app, int rank, double seconds) {
        return QStringLiteral(
                   R"({"country":"us","feedType":"%1","genreId":0,"appId":"%2","rank":%3,"timestamp":%4})")
            .arg(QLatin1String(feed), QLatin1String(app))
            .arg(rank)
            .arg(seconds, 0, 'f', 0);
    };
    const double at = secondsSinceReferenceDate(start);
    writeFile((u'[' +
               QStringList{entry("free", "a", 1, at - 600), entry("free", "b", 2, at - 600),
                           entry("paid", "x", 1, at - 600), entry("free", "b", 1, at)}
                   .join(u',') +
               u']')
                  .toUtf8());
    {
        auto store = open();
        const auto series = test::runTask(store->rankHistory(QStringLiteral("us"), ChartFeed::free, 0));
        EXPECT_EQ(series.value(QStringLiteral("b")), (std::vector<std::int64_t>{2, 1}));
        EXPECT_EQ(test::runTask(store->entryCount()), 4);
        EXPECT_FALSE(QFile::exists(file()));
        // The moved batches are the baseline of the next chart.
        EXPECT_EQ(record(*store, chart({"a", "b"}), start.addSecs(600)), (Ranks{{QStringLiteral("b"), 1}}));
    }
    auto reopened = open();
    EXPECT_EQ(test::runTask(reopened->entryCount()), 6);
}

TEST_F(RankSnapshotStoreTest, AnUndecodableFileIsMovedAsideAndClearLeavesNothing) {
    writeFile("[{\"country\":\"us\"");
    auto store = open();
    EXPECT_EQ(test::runTask(store->entryCount()), 0);
    const QStringList aside =
        QDir(folder()).entryList({QStringLiteral("snapshots-corrupted-*.json")}, QDir::Files);
    EXPECT_EQ(aside.size(), 1);
    for (int batch = 0; batch < 40; ++batch)
        record(*store, chart({"a", "b", "c", batch % 2 ? "d" : "e"}), start.addSecs(600 * batch));
    EXPECT_EQ(test::runTask(store->entryCount()), 160);
    const qint64 filled = test::runTask(store->byteSize());
    EXPECT_GT(filled, 0);

    // A file that turned up again is removed with the rest.
    writeFile("[]");
    test::runTask(store->clear());
    EXPECT_EQ(test::runTask(store->entryCount()), 0);
    EXPECT_EQ(test::runTask(store->byteSize()), 0);
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_TRUE(test::runTask(store->rankHistory(QStringLiteral("us"), ChartFeed::free, 0)).isEmpty());
}

TEST_F(RankSnapshotStoreTest, AClosedDatabaseKeepsTheHistoryInMemory) {
    Database closed(dir.path(), storage); // a folder is no database
    ASSERT_FALSE(closed.isOpen());
    RankSnapshotStore store(closed, retention);
    record(store, chart({"a", "b"}), start);
    EXPECT_EQ(record(store, chart({"b", "a"}), start.addSecs(600)), ranks(chart({"a", "b"})));
    EXPECT_EQ(test::runTask(store.entryCount()), 4);
}

TEST(RankSnapshotRows, RoundTripAndRefuseCutBytes) {
    const std::vector<RankSnapshotStore::Row> rows{{QStringLiteral("284882215"), 1},
                                                   {QStringLiteral("微信"), 200},
                                                   {QString(), -3},
                                                   {QStringLiteral("x"), 1LL << 40}};
    const QByteArray bytes = RankSnapshotStore::encodeRows(rows);
    EXPECT_EQ(RankSnapshotStore::decodeRows(bytes), rows);
    EXPECT_EQ(RankSnapshotStore::decodeRows({}), std::vector<RankSnapshotStore::Row>{});
    for (const qsizetype cut : {qsizetype(1), qsizetype(5), bytes.size() - 1})
        EXPECT_EQ(RankSnapshotStore::decodeRows(bytes.left(cut)), std::nullopt) << cut;
}

TEST_F(RankSnapshotStoreTest, AnOlderFileThatCannotBeReadIsMovedAsideNotLost) {
    // A history that is there but cannot be opened (here a folder in its place, which no user can read as a
    // file) is kept for the user, and the history goes on in the table.
    QDir().mkpath(file());
    {
        QFile kept(file() + QStringLiteral("/kept"));
        ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        kept.write("months of history");
    }
    auto store = open();
    record(*store, chart({"a"}), start);
    EXPECT_EQ(test::runTask(store->entryCount()), 1);
    const QStringList aside =
        QDir(folder()).entryList({QStringLiteral("snapshots-corrupted-*.json")}, QDir::Dirs | QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(QFile::exists(folder() + QLatin1Char('/') + aside.front() + QStringLiteral("/kept")));
}

// The figures come from running totals and the file's page counts, and stay what reading the whole table
// gives: after batches of every size, a prune, other tables growing beside them, and a clear.
TEST_F(RankSnapshotStoreTest, TheFiguresStayThoseOfTheWholeTable) {
    auto store = open();
    expectFiguresOfTheWholeTable(*store);
    for (int batch = 0; batch < 30; ++batch) {
        std::vector<RankingApp> rows;
        for (int app = 0; app < 1 + batch * 20; ++app)
            rows.push_back(row(QString::number(1'000'000 + app * 7 + batch), app + 1));
        record(*store, rows, start.addDays(batch - 40));
    }
    database->runNow([](QSqlDatabase& db) {
        QSqlQuery other(db);
        other.exec(QStringLiteral("CREATE TABLE beside (value BLOB)"));
        other.exec(QStringLiteral("INSERT INTO beside VALUES (randomblob(200000))"));
    });
    expectFiguresOfTheWholeTable(*store);
    test::runTask(store->applyHistoryDays(25));
    expectFiguresOfTheWholeTable(*store);
    EXPECT_GT(test::runTask(store->entryCount()), 0);
    test::runTask(store->clear());
    expectFiguresOfTheWholeTable(*store);
    EXPECT_EQ(test::runTask(store->byteSize()), 0);
    record(*store, chart({"a", "b"}), start);
    EXPECT_EQ(test::runTask(store->entryCount()), 2) << "the totals are kept again after a clear";
    expectFiguresOfTheWholeTable(*store);
}

// A history kept before the totals existed is counted a few hundred batches at a time: the database thread
// answers the other requests meanwhile, and batches written or pruned during the count are counted right.
TEST_F(RankSnapshotStoreTest, AnOlderHistoryIsCountedWhileOtherRequestsAreAnswered) {
    constexpr qint64 olderBatches = 300'000;
    test::writeRankHistoryWithoutTotals(*database, olderBatches, start.toSecsSinceEpoch());
    auto store = open();
    test::runTask(store->rankHistory(QStringLiteral("us"), ChartFeed::free, 0));

    test::TaskOutcome<qint64> counted;
    auto counting = test::watchTask(store->entryCount(), counted);
    test::TaskOutcome<QHash<QString, std::vector<std::int64_t>>> series;
    auto reading = test::watchTask(store->rankHistory(QStringLiteral("us"), ChartFeed::free, 0), series);
    ASSERT_TRUE(test::spinUntil([&] { return series.finished; }));
    EXPECT_FALSE(counted.finished) << "the other request waited for the whole count";

    record(*store, chart({"a", "b", "c"}), start);
    test::runTask(store->applyHistoryDays(1));
    ASSERT_FALSE(counted.finished);
    ASSERT_TRUE(test::spinUntil([&] { return counted.finished; }, 120'000));
    EXPECT_EQ(counted.take(), queryNumber(QStringLiteral("SELECT sum(rowCount) FROM rank_batches")));
    EXPECT_LT(counted.take(), olderBatches * 100);
    expectFiguresOfTheWholeTable(*store);
}

namespace {

std::atomic<int> readFailuresLogged{0};

void countReadFailures(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains(QStringLiteral("reading the rank history failed")))
        ++readFailuresLogged;
}

} // namespace

// A history that cannot be read or written is logged once a run, and nothing is tried that cannot succeed:
// a read-only database prunes nothing before each batch, as a chart that has not changed needs no write,
// and tables of another shape are not used at all.
TEST_F(RankSnapshotStoreTest, AHistoryThatCannotBeUsedIsLoggedOnceAndNotTriedOverAndOver) {
    struct Case {
        const char* what;
        bool readOnly;
        int readFailures;
        bool savesFail;
    };
    const Case cases[] = {
        {"a read-only database", true, 0, false},
        {"tables of another shape", false, 0, false},
    };
    const auto unchanged = chart({"a", "b", "c"});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        reopenDatabase();
        database->runNow([](QSqlDatabase& db) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("DROP TABLE IF EXISTS rank_batches"));
            query.exec(QStringLiteral("DROP TABLE IF EXISTS rank_totals"));
        });
        if (test.readOnly) {
            record(*open(), unchanged, start.addDays(-400)); // long expired
        } else {
            database->runNow([](QSqlDatabase& db) {
                QSqlQuery(QStringLiteral("CREATE TABLE rank_batches (chart TEXT, payload BLOB)"), db);
            });
        }
        std::optional<test::ReadOnlyFolder> locked;
        if (test.readOnly) {
            database.reset();
            locked.emplace(dir.path());
            reopenDatabase();
            ASSERT_TRUE(database->isReadOnly());
        }
        QSignalSpy failed(&storage, &StorageStatus::saveFailed);
        readFailuresLogged = 0;
        const QtMessageHandler previous = qInstallMessageHandler(countReadFailures);
        {
            auto store = open();
            for (int batch = 1; batch <= 10; ++batch) {
                record(*store, unchanged, start.addSecs(600 * batch));
                test::runTask(store->rankHistory(QStringLiteral("us"), ChartFeed::free, 0));
            }
        }
        qInstallMessageHandler(previous);
        test::drainEvents();
        EXPECT_EQ(readFailuresLogged, test.readFailures);
        EXPECT_EQ(failed.count() > 0, test.savesFail);
    }
}

// Rank tables the program did not make are left exactly as they are, its own tables, indexes and triggers
// are not added beside them, and no clearing drops them; the chart history is kept in memory for the run,
// and the window hears once that it is not kept.
TEST_F(RankSnapshotStoreTest, TablesOfAnotherShapeAreLeftAloneAndTheHistoryLastsTheRun) {
    const auto schema = [this] {
        QStringList objects;
        database->runNow([&objects](QSqlDatabase& db) {
            QSqlQuery query(QStringLiteral("SELECT type, name, sql FROM sqlite_schema ORDER BY name"), db);
            while (query.next())
                objects << query.value(0).toString() + u' ' + query.value(1).toString() + u' ' +
                               query.value(2).toString();
        });
        return objects;
    };
    const struct {
        const char* what;
        const char* create;
    } cases[] = {
        {"rank_batches of other columns", "CREATE TABLE rank_batches (chart TEXT, payload BLOB)"},
        {"rank_totals of other columns", "CREATE TABLE rank_totals (total INTEGER)"},
        {"a view named rank_batches", "CREATE VIEW rank_batches AS SELECT 1 AS country"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        reopenDatabase();
        database->runNow([&test](QSqlDatabase& db) {
            QSqlQuery query(db);
            for (const char* table : {"rank_batches", "rank_totals"}) {
                query.exec(QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1String(table));
                query.exec(QStringLiteral("DROP VIEW IF EXISTS ") + QLatin1String(table));
            }
            ASSERT_TRUE(query.exec(QString::fromLatin1(test.create)));
        });
        const QStringList before = schema();
        StorageStatus status;
        QSignalSpy failed(&status, &StorageStatus::saveFailed);
        Database shared(database->path(), status);
        {
            RankSnapshotStore store(shared, retention);
            record(store, chart({"a", "b"}), start);
            record(store, chart({"b", "a"}), start.addSecs(600));
            EXPECT_EQ(test::runTask(store.rankHistory(QStringLiteral("us"), ChartFeed::free, 0)),
                      (QHash<QString, std::vector<std::int64_t>>{{QStringLiteral("a"), {1, 2}},
                                                                 {QStringLiteral("b"), {2, 1}}}));
            test::runTask(store.clear());
            EXPECT_EQ(test::runTask(store.entryCount()), 0);
        }
        RankSnapshotStore again(shared, retention);
        shared.flush();
        test::drainEvents();
        EXPECT_EQ(schema(), before);
        EXPECT_EQ(failed.count(), 0);
        EXPECT_TRUE(status.takeHistoryNotice());
        EXPECT_FALSE(status.takeHistoryNotice()) << "told once a run";
    }
}
