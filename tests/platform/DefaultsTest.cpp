#include "platform/Defaults.h"

#include "platform/Database.h"
#include "tests/support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>
#include <limits>

using namespace tavlin;

namespace {

QString freshPath() {
    return test::TestHome::root() + QStringLiteral("/defaults-") +
           QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral("/tavlin.sqlite");
}

// Writes one row behind the program's back, as an older or damaged file would hold it.
void insertRaw(const QString& path, const QString& key, const QString& kind, const QVariant& value) {
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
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
    const QByteArray record("{\"a\":1}\0tail", 12);
    const QStringList list{QStringLiteral("de"), QString(), QStringLiteral("简体 \"quoted\"")};
    {
        Database database(path);
        Defaults defaults(database);
        defaults.setText(QStringLiteral("t"), QStringLiteral("Tiếng Việt"));
        defaults.setText(QStringLiteral("empty"), QString());
        defaults.setBoolean(QStringLiteral("b"), true);
        defaults.setInteger(QStringLiteral("max"), std::numeric_limits<qint64>::max());
        defaults.setInteger(QStringLiteral("min"), std::numeric_limits<qint64>::min());
        defaults.setNumber(QStringLiteral("d"), 4.25);
        defaults.setNumber(QStringLiteral("nan"), std::numeric_limits<double>::quiet_NaN());
        defaults.setDate(QStringLiteral("when"), when);
        defaults.setTextList(QStringLiteral("list"), list);
        defaults.setBytes(QStringLiteral("record"), record);
        defaults.flush();
    }
    Database database(path);
    ASSERT_TRUE(database.isOpen());
    Defaults defaults(database);
    EXPECT_EQ(defaults.text(QStringLiteral("t")), QStringLiteral("Tiếng Việt"));
    EXPECT_EQ(defaults.text(QStringLiteral("empty")), QString());
    EXPECT_EQ(defaults.boolean(QStringLiteral("b")), true);
    EXPECT_EQ(defaults.integer(QStringLiteral("max")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(defaults.integer(QStringLiteral("min")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(defaults.number(QStringLiteral("d")), 4.25);
    EXPECT_EQ(defaults.number(QStringLiteral("nan")), 0.0);
    EXPECT_EQ(defaults.date(QStringLiteral("when")), when);
    EXPECT_EQ(defaults.textList(QStringLiteral("list")), list);
    EXPECT_EQ(defaults.bytes(QStringLiteral("record")), record);
    EXPECT_FALSE(defaults.contains(QStringLiteral("absent")));
}

TEST(Defaults, ReadsAreStrictAboutTheStoredType) {
    Database database(freshPath());
    Defaults defaults(database);
    defaults.setText(QStringLiteral("k"), QStringLiteral("3"));
    EXPECT_FALSE(defaults.integer(QStringLiteral("k")));
    EXPECT_FALSE(defaults.boolean(QStringLiteral("k")));
    EXPECT_FALSE(defaults.textList(QStringLiteral("k")));
    defaults.setInteger(QStringLiteral("k"), 1);
    EXPECT_FALSE(defaults.boolean(QStringLiteral("k")));
    EXPECT_FALSE(defaults.number(QStringLiteral("k")));
    EXPECT_FALSE(defaults.text(QStringLiteral("k")));
    EXPECT_EQ(defaults.integer(QStringLiteral("k")), 1);
}

TEST(Defaults, SignalsOnlyRealChanges) {
    Database database(freshPath());
    Defaults defaults(database);
    QSignalSpy spy(&defaults, &Defaults::changed);
    defaults.setText(QStringLiteral("k"), QStringLiteral("1"));
    defaults.setText(QStringLiteral("k"), QStringLiteral("1"));
    EXPECT_EQ(spy.count(), 1);
    defaults.setInteger(QStringLiteral("k"), 1); // same digits, another type: a change
    EXPECT_EQ(spy.count(), 2);
    defaults.remove(QStringLiteral("absent"));
    EXPECT_EQ(spy.count(), 2);
    defaults.remove(QStringLiteral("k"));
    defaults.remove(QStringLiteral("k"));
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(2).at(0).toString(), QStringLiteral("k"));
}

TEST(Defaults, WritesLandInTheOrderAsked) {
    const QString path = freshPath();
    {
        Database database(path);
        Defaults defaults(database);
        for (int i = 0; i < 200; ++i)
            defaults.setInteger(QStringLiteral("counter"), i);
        defaults.setText(QStringLiteral("gone"), QStringLiteral("x"));
        defaults.remove(QStringLiteral("gone"));
    } // no flush: closing the database runs what is queued
    Database database(path);
    Defaults defaults(database);
    EXPECT_EQ(defaults.integer(QStringLiteral("counter")), 199);
    EXPECT_FALSE(defaults.contains(QStringLiteral("gone")));
}

TEST(Defaults, UndecodableValuesReadAsAbsentAndCanBeCopiedAside) {
    const QString path = freshPath();
    {
        Database database(path);
        Defaults defaults(database);
    }
    insertRaw(path, QStringLiteral("list"), QStringLiteral("list"), QStringLiteral("[1, 2"));
    insertRaw(path, QStringLiteral("date"), QStringLiteral("date"), QStringLiteral("2024-01-01"));
    insertRaw(path, QStringLiteral("flag"), QStringLiteral("bool"), QVariant(qint64{7}));
    insertRaw(path, QStringLiteral("future"), QStringLiteral("someNewKind"), QStringLiteral("?"));
    {
        Database database(path);
        Defaults defaults(database);
        EXPECT_FALSE(defaults.textList(QStringLiteral("list")));
        EXPECT_FALSE(defaults.date(QStringLiteral("date")));
        EXPECT_FALSE(defaults.boolean(QStringLiteral("flag")));
        EXPECT_FALSE(defaults.text(QStringLiteral("future")));
        defaults.preserveCorrupt(QStringLiteral("list"));
        defaults.preserveCorrupt(QStringLiteral("absent"));
        defaults.setTextList(QStringLiteral("list"), {QStringLiteral("fresh")});
    }
    insertRaw(path, QStringLiteral("probe"), QStringLiteral("text"), QStringLiteral("p"));
    auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    {
        QSqlQuery query(QStringLiteral("SELECT kind, value FROM defaults WHERE key = 'list.corrupt'"), db);
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("list"));
        EXPECT_EQ(query.value(1).toString(), QStringLiteral("[1, 2"));
        QSqlQuery absent(QStringLiteral("SELECT 1 FROM defaults WHERE key = 'absent.corrupt'"), db);
        EXPECT_FALSE(absent.next());
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    Database database(path);
    Defaults defaults(database);
    EXPECT_EQ(defaults.textList(QStringLiteral("list")), QStringList{QStringLiteral("fresh")});
}

TEST(Defaults, AFileThatIsNoDatabaseIsLeftAloneAndSettingsStayInMemory) {
    const QString path = freshPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray foreign = "this is not a database, but it is somebody's file\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(foreign);
    }
    const QString folderInstead = freshPath();
    QDir().mkpath(folderInstead); // the database's name taken by a folder
    for (const QString& unusable : {path, folderInstead}) {
        Database database(unusable);
        EXPECT_FALSE(database.isOpen());
        Defaults defaults(database);
        defaults.setText(QStringLiteral("tavlin.language"), QStringLiteral("de"));
        defaults.flush();
        EXPECT_EQ(defaults.text(QStringLiteral("tavlin.language")), QStringLiteral("de"));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), foreign);
}
