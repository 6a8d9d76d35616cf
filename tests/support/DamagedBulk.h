// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Adds to a closed SQLite file a table of bulk rows, as a year of rank history follows the settings and
// favourites, and damages it in the middle: outside what opening reads, so that only the check of the
// whole file finds it.

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <gtest/gtest.h>

namespace tavlin::test {

inline void addDamagedBulk(const QString& databasePath) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bulk"));
        db.setDatabaseName(databasePath);
        ASSERT_TRUE(db.open());
        QSqlQuery bulk(db);
        ASSERT_TRUE(bulk.exec(QStringLiteral("CREATE TABLE bulk (rows BLOB)")));
        for (int row = 0; row < 400; ++row)
            ASSERT_TRUE(bulk.exec(QStringLiteral("INSERT INTO bulk VALUES (randomblob(3000))")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bulk"));
    QFile file(databasePath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(file.size() * 3 / 4));
    file.write(QByteArray(64 * 1024, '\x5a'));
}

} // namespace tavlin::test
