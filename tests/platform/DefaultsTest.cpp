// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/Defaults.h"

#include "core/Offload.h"
#include "core/TaskScope.h"
#include "platform/Database.h"
#include "platform/StorageStatus.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

using namespace tavlin;

namespace {

// Exercises the settings store and the SQLite database under it: values and their types, change
// signals, the order of writes, damaged and read-only files, and stopping a long check. Each call
// of this helper names a file in a folder that does not exist yet, so tests never share a
// database. A restart is played by letting the store and database go out of scope and opening the
// same path again. Objects are declared status first, then database, then store, so that they are
// destroyed in the opposite order and none outlives what it refers to.
QString freshPath() {
    return test::TestHome::root() + QStringLiteral("/defaults-") +
           QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral("/tavlin.sqlite");
}

// Writes one row behind the program's back, as an older or damaged file would hold it.
void insertRaw(const QString& path, const QString& key, const QString& kind, const QVariant& value) {
    {
        // The handle and the query live in this inner block because Qt wants both gone before
        // removeDatabase takes the connection away.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // The table has to exist already, so the store must have opened this path once before.
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO defaults (key, kind, value) VALUES (?, ?, ?)"));
        query.addBindValue(key);
        query.addBindValue(kind);
        query.addBindValue(value);
        ASSERT_TRUE(query.exec());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

} // namespace

TEST(Defaults, EveryTypeSurvivesARestart) {
    const QString path = freshPath();
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);
    // The length is given because the record holds a zero byte: 7 bytes of JSON, the zero and 4
    // more make 12. Without it the array would end after 7.
    const QByteArray record("{\"a\":1}\0tail", 12);
    // An empty entry, quotes and non-Latin text are what a careless list encoding would lose.
    const QStringList list{QStringLiteral("de"), QString(), QStringLiteral("简体 \"quoted\"")};
    {
        StorageStatus storage;
        Database database(path, storage);
        Defaults defaults(database);
        defaults.setText(QStringLiteral("t"), QStringLiteral("Tiếng Việt"));
        defaults.setText(QStringLiteral("empty"), QString());
        defaults.setBoolean(QStringLiteral("b"), true);
        // The extremes show that integers do not pass through a double, which would round the
        // largest one up to 2^63.
        defaults.setInteger(QStringLiteral("max"), std::numeric_limits<qint64>::max());
        defaults.setInteger(QStringLiteral("min"), std::numeric_limits<qint64>::min());
        // 4.25 is exact in binary, so it can be compared for equality later.
        defaults.setNumber(QStringLiteral("d"), 4.25);
        defaults.setNumber(QStringLiteral("nan"), std::numeric_limits<double>::quiet_NaN());
        defaults.setDate(QStringLiteral("when"), when);
        defaults.setTextList(QStringLiteral("list"), list);
        defaults.setBytes(QStringLiteral("record"), record);
        defaults.flush();
    }
    // A new status, database and store on the same path: what is read below can only come from the
    // file.
    StorageStatus storage;
    Database database(path, storage);
    ASSERT_TRUE(database.isOpen());
    Defaults defaults(database);
    EXPECT_EQ(defaults.text(QStringLiteral("t")), QStringLiteral("Tiếng Việt"));
    // Reads return an optional, so this also proves that an empty text is stored and differs from
    // an absent key.
    EXPECT_EQ(defaults.text(QStringLiteral("empty")), QString());
    EXPECT_EQ(defaults.boolean(QStringLiteral("b")), true);
    EXPECT_EQ(defaults.integer(QStringLiteral("max")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(defaults.integer(QStringLiteral("min")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(defaults.number(QStringLiteral("d")), 4.25);
    // Not-a-number does not survive: it reads back as zero, still present as a number.
    EXPECT_EQ(defaults.number(QStringLiteral("nan")), 0.0);
    EXPECT_EQ(defaults.date(QStringLiteral("when")), when);
    EXPECT_EQ(defaults.textList(QStringLiteral("list")), list);
    EXPECT_EQ(defaults.bytes(QStringLiteral("record")), record);
    EXPECT_FALSE(defaults.contains(QStringLiteral("absent")));
}

TEST(Defaults, ReadsAreStrictAboutTheStoredType) {
    StorageStatus storage;
    Database database(freshPath(), storage);
    Defaults defaults(database);
    defaults.setText(QStringLiteral("k"), QStringLiteral("3"));
    // These check that no value is returned at all. The text "3" is not turned into an integer,
    // nor below the integer 1 into true or 1.0.
    EXPECT_FALSE(defaults.integer(QStringLiteral("k")));
    EXPECT_FALSE(defaults.boolean(QStringLiteral("k")));
    EXPECT_FALSE(defaults.textList(QStringLiteral("k")));
    // Writing under the same key replaces the type together with the value, so the text is gone
    // afterwards.
    defaults.setInteger(QStringLiteral("k"), 1);
    EXPECT_FALSE(defaults.boolean(QStringLiteral("k")));
    EXPECT_FALSE(defaults.number(QStringLiteral("k")));
    EXPECT_FALSE(defaults.text(QStringLiteral("k")));
    EXPECT_EQ(defaults.integer(QStringLiteral("k")), 1);
}

TEST(Defaults, SignalsOnlyRealChanges) {
    StorageStatus storage;
    Database database(freshPath(), storage);
    Defaults defaults(database);
    QSignalSpy spy(&defaults, &Defaults::changed);
    defaults.setText(QStringLiteral("k"), QStringLiteral("1"));
    // Same type and same value as before, so no second signal.
    defaults.setText(QStringLiteral("k"), QStringLiteral("1"));
    EXPECT_EQ(spy.count(), 1);
    defaults.setInteger(QStringLiteral("k"), 1); // same digits, another type: a change
    EXPECT_EQ(spy.count(), 2);
    defaults.remove(QStringLiteral("absent"));
    EXPECT_EQ(spy.count(), 2);
    defaults.remove(QStringLiteral("k"));
    defaults.remove(QStringLiteral("k"));
    ASSERT_EQ(spy.count(), 3);
    // The third signal is the one from the first removal of "k", and its first argument is the
    // key.
    EXPECT_EQ(spy.at(2).at(0).toString(), QStringLiteral("k"));
}

TEST(Defaults, WritesLandInTheOrderAsked) {
    const QString path = freshPath();
    {
        StorageStatus storage;
        Database database(path, storage);
        Defaults defaults(database);
        // Queued writes to one key must not overtake each other: 0 to 199 are written and 199 has
        // to be what stays.
        for (int i = 0; i < 200; ++i)
            defaults.setInteger(QStringLiteral("counter"), i);
        // Swapped round, these two would leave the removed key in the file.
        defaults.setText(QStringLiteral("gone"), QStringLiteral("x"));
        defaults.remove(QStringLiteral("gone"));
    } // no flush: closing the database runs what is queued
    StorageStatus storage;
    Database database(path, storage);
    Defaults defaults(database);
    EXPECT_EQ(defaults.integer(QStringLiteral("counter")), 199);
    EXPECT_FALSE(defaults.contains(QStringLiteral("gone")));
}

TEST(Defaults, UndecodableValuesReadAsAbsentAndCanBeCopiedAside) {
    const QString path = freshPath();
    {
        // Opened and closed only to create the table that the raw rows below go into.
        StorageStatus storage;
        Database database(path, storage);
        Defaults defaults(database);
    }
    // Each row is wrong in its own way: a list cut off in the middle, a date in a form the store
    // does not read, a boolean of 7, and a kind it does not know.
    insertRaw(path, QStringLiteral("list"), QStringLiteral("list"), QStringLiteral("[1, 2"));
    insertRaw(path, QStringLiteral("date"), QStringLiteral("date"), QStringLiteral("2024-01-01"));
    insertRaw(path, QStringLiteral("flag"), QStringLiteral("bool"), QVariant(qint64{7}));
    insertRaw(path, QStringLiteral("future"), QStringLiteral("someNewKind"), QStringLiteral("?"));
    {
        StorageStatus storage;
        Database database(path, storage);
        Defaults defaults(database);
        EXPECT_FALSE(defaults.textList(QStringLiteral("list")));
        EXPECT_FALSE(defaults.date(QStringLiteral("date")));
        EXPECT_FALSE(defaults.boolean(QStringLiteral("flag")));
        EXPECT_FALSE(defaults.text(QStringLiteral("future")));
        // Has to come before the new list is set, which overwrites the damaged row. For a key with
        // no row, as in the next call, no copy appears.
        defaults.preserveCorrupt(QStringLiteral("list"));
        defaults.preserveCorrupt(QStringLiteral("absent"));
        defaults.setTextList(QStringLiteral("list"), {QStringLiteral("fresh")});
    }
    insertRaw(path, QStringLiteral("probe"), QStringLiteral("text"), QStringLiteral("p"));
    auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    {
        // The copy keeps the original kind and the undecoded value under the key with ".corrupt"
        // added. The block ends both queries before the connection is closed.
        QSqlQuery query(QStringLiteral("SELECT kind, value FROM defaults WHERE key = 'list.corrupt'"), db);
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("list"));
        EXPECT_EQ(query.value(1).toString(), QStringLiteral("[1, 2"));
        QSqlQuery absent(QStringLiteral("SELECT 1 FROM defaults WHERE key = 'absent.corrupt'"), db);
        EXPECT_FALSE(absent.next());
    }
    db.close();
    // Lets go of the last handle, so that the connection is no longer in use when it is removed.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    StorageStatus storage;
    Database database(path, storage);
    Defaults defaults(database);
    EXPECT_EQ(defaults.textList(QStringLiteral("list")), QStringList{QStringLiteral("fresh")});
}

namespace {

// The marker keeps a file that cannot be opened from looking like an empty one.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A database worth damaging: a few pages of settings, closed so that all of it is in the one file.
void fillDatabase(const QString& path) {
    StorageStatus storage;
    Database database(path, storage);
    Defaults defaults(database);
    // Twenty values of 3000 characters make at least 60 000 bytes, so that cutting the file in
    // half takes away real content.
    for (int i = 0; i < 20; ++i)
        defaults.setText(QStringLiteral("key.%1").arg(i), QString(3000, QLatin1Char('x')));
    defaults.flush();
}

// Either cuts the file to half its length or overwrites all of it, header included, with noise of
// the same length. The database must be closed first, or its content may not all be in this file.
void damage(const QString& path, bool truncate) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    if (truncate) {
        ASSERT_TRUE(file.resize(file.size() / 2));
        return;
    }
    QByteArray noise(int(file.size()), '\0');
    for (char& byte : noise)
        byte = char(std::rand());
    file.write(noise);
}

} // namespace

// A random-bytes and a truncated database each go aside whole, the older copy kept once more, and the
// program goes on with a new database that keeps what is saved from then on.
TEST(Database, ADamagedFileIsKeptAsideAndANewDatabaseStarts) {
    for (const bool truncate : {false, true}) {
        SCOPED_TRACE(truncate ? "truncated" : "random bytes");
        const QString path = freshPath();
        StorageStatus storage;
        QSignalSpy setAside(&storage, &StorageStatus::databaseSetAside);
        QByteArray earlierCopy;
        // The first round damages a file that has no earlier copy. The second damages the database
        // that replaced it, so the first copy has to move on to the name ending in ".1".
        for (int round = 0; round < 2; ++round) {
            fillDatabase(path);
            damage(path, truncate);
            // Read before the database is opened, because opening moves the damaged file away.
            const QByteArray damaged = contents(path);
            {
                Database database(path, storage);
                ASSERT_TRUE(database.isOpen());
                EXPECT_EQ(contents(database.setAsidePath()), damaged);
                if (round == 1)
                    EXPECT_EQ(contents(database.setAsidePath() + QStringLiteral(".1")), earlierCopy);
                Defaults defaults(database);
                EXPECT_FALSE(defaults.contains(QStringLiteral("key.0")));
                defaults.setText(QStringLiteral("tavlin.language"), QStringLiteral("de"));
                defaults.flush();
                EXPECT_EQ(storage.takeDatabaseNotice(), (DatabaseSetAside{database.setAsidePath(), false}));
            }
            // The block above has closed the replacement, so the language can only come from the
            // file.
            Database reopened(path, storage);
            EXPECT_EQ(Defaults(reopened).text(QStringLiteral("tavlin.language")), QStringLiteral("de"));
            earlierCopy = damaged;
        }
        // One signal for each round: reopening the replacement sets nothing aside.
        EXPECT_EQ(setAside.count(), 2);
        EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser),
                  QFile::ReadOwner | QFile::WriteOwner);
    }
}

// With no database to write to, a setting still applies for this run, and the window hears that it was
// not saved.
TEST(Database, WhileNoneCanBeOpenedEverySaveIsReportedAsFailed) {
    const QString folderInstead = freshPath();
    // SQLite cannot open a folder as a database, so opening fails whatever rights the user has.
    QDir().mkpath(folderInstead); // the database's name taken by a folder
    StorageStatus storage;
    Database database(folderInstead, storage);
    EXPECT_FALSE(database.isOpen());
    Defaults defaults(database);
    QSignalSpy failed(&storage, &StorageStatus::saveFailed);
    defaults.setText(QStringLiteral("tavlin.language"), QStringLiteral("de"));
    defaults.remove(QStringLiteral("tavlin.language"));
    // The wait returns false if the signal came before it began, so the count is looked at as
    // well.
    ASSERT_TRUE(failed.wait(2000) || failed.count() > 0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(failed.count(), 2);
    // The second argument is a running number: the removal's failure carries the number right
    // after that of the write.
    EXPECT_EQ(failed.first().at(1).toInt(), failed.last().at(1).toInt() - 1);
    EXPECT_TRUE(storage.isFailing());
    // This call waits for the outcome and returns false. Unlike with setText, the value is then
    // not kept in memory either, as the next line shows.
    EXPECT_FALSE(test::runTask(defaults.setBytesWhenSaved(QStringLiteral("k"), "v")));
    EXPECT_FALSE(defaults.contains(QStringLiteral("k")));
}

// A database the user made read-only stays so, whether its folder or only the file may not be written:
// it is opened for reading only, so that no store tries to create its tables, what it holds is read, and
// a refused save names the file or the folder that refused it.
TEST(Database, AFileMadeReadOnlyIsNotMadeWritable) {
    using Lock = test::ReadOnlyFolder::Lock;
    const struct {
        const char* what;
        Lock lock;
        SaveFailure failure;
        bool namesTheFile;
    } cases[] = {
        {"a read-only folder", Lock::folderAndFiles, SaveFailure::readOnly, false},
        {"a read-only file in a writable folder", Lock::filesOnly, SaveFailure::readOnlyFile, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const QString path = freshPath();
        // Has to be filled before the lock is taken, while the file can still be written.
        fillDatabase(path);
        const QByteArray before = contents(path);
        StorageStatus storage;
        QSignalSpy failed(&storage, &StorageStatus::saveFailed);
        {
            // Declared before the database and therefore released after it, so that closing the
            // database also happens while the place is read-only.
            test::ReadOnlyFolder locked(QFileInfo(path).path(), test.lock);
            Database database(path, storage);
            EXPECT_TRUE(database.isReadOnly());
            EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner);
            Defaults defaults(database);
            EXPECT_TRUE(defaults.contains(QStringLiteral("key.0")));
            defaults.setText(QStringLiteral("key.0"), QStringLiteral("changed"));
            defaults.flush();
            EXPECT_TRUE(failed.wait(2000) || failed.count() > 0);
        }
        // The status was created outside the block, so the failure can still be read after the
        // database has closed.
        EXPECT_EQ(storage.lastFailure(), test.failure);
        EXPECT_EQ(storage.lastFailedPlace(), test.namesTheFile ? path : QFileInfo(path).absolutePath());
        EXPECT_EQ(contents(path), before);
    }
}

namespace {

// A database whose whole-file check takes a while: rows that each fill a page, without constraints, so
// that the check is one long reading of the file.
void fillWithLargeRows(Database& database, int rows) {
    database.runNow([rows](QSqlDatabase& db) {
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE large (id INTEGER, bytes BLOB)")));
        // The recursive query counts from 1 to the wanted number and inserts 2400 random bytes for
        // each. With 40 000 rows that is 96 million bytes to check.
        ASSERT_TRUE(
            query.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                      "WHERE i < %1) INSERT INTO large SELECT i, randomblob(2400) FROM n")
                           .arg(rows)));
        // Moves everything from the write-ahead log into the main file and empties the log, so the
        // check has one file to read.
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    });
}

// How long the work left on the pool takes to end.
std::chrono::milliseconds poolEnds() {
    const auto start = std::chrono::steady_clock::now();
    // Waits for everything on the shared pool, so other work there would count towards the time.
    workerPool().waitForDone();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

} // namespace

// A stop reaches the whole-file check in the middle of its reading, so that a quit does not wait for it.
TEST(Database, AStoppedWholeFileCheckEndsAtOnce) {
    StorageStatus storage;
    Database database(freshPath(), storage);
    fillWithLargeRows(database, 40'000);
    // Nothing of the filling may still be queued when the timing begins.
    database.flush();
    TaskScope scope;
    // The shortest of three full checks is the measure, so that a round slowed by a cold cache
    // does not make the limit below too generous.
    auto whole = std::chrono::milliseconds::max();
    for (int round = 0; round < 3; ++round) {
        scope.spawn([&](std::stop_token token) { return database.checkWholeFile(token); });
        whole = std::min(whole, poolEnds());
        test::drainEvents();
    }

    scope.spawn([&](std::stop_token token) { return database.checkWholeFile(token); });
    // Stops the check about a quarter of the way through. If a whole check takes 400 ms, the stop
    // comes after 100 ms and the rest must end within 50 ms, where an unstopped check would need
    // about 300 ms more.
    std::this_thread::sleep_for(whole / 4);
    scope.stop();
    const auto ended = poolEnds();
    EXPECT_LT(ended, whole / 8) << "a whole check takes " << whole.count() << " ms";
}
