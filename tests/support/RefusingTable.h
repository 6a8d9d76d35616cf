// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Opens a second connection to a SQLite file and makes every later insert into and delete from `table`
// fail, as a full or broken disk would; the program's own connection then sees its writes refused.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <gtest/gtest.h>

namespace tavlin::test {

inline void refuseWrites(const QString& databasePath, const QString& table = QStringLiteral("favorites")) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("saboteur"));
        db.setDatabaseName(databasePath);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // The program's connection may be writing at this moment.
        query.exec(QStringLiteral("PRAGMA busy_timeout = 10000"));
        for (const char* action : {"INSERT", "DELETE"})
            ASSERT_TRUE(query.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON %2 "
                                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                       .arg(QLatin1String(action), table)));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("saboteur"));
}

} // namespace tavlin::test
