// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A rank history as the program kept it before its running totals: the batches' table alone, written
// into `database` before a RankSnapshotStore opens it.

#include "platform/Database.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace tavlin::test {

// `batches` batches of a chart of its own each ("xx", genre = the batch's number) of 1 to 200 rows; every
// other one is three days older than `newest` (seconds since 1970), the others are within a day of it.
inline void writeRankHistoryWithoutTotals(Database& database, qint64 batches, qint64 newest) {
    database.runNow([&](QSqlDatabase& db) {
        QSqlQuery fill(db);
        ASSERT_TRUE(fill.exec(QStringLiteral(
            "CREATE TABLE rank_batches (country TEXT NOT NULL, feedType TEXT NOT NULL, genreId INTEGER NOT "
            "NULL, time INTEGER NOT NULL, rowCount INTEGER NOT NULL, rows BLOB NOT NULL)")));
        fill.prepare(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "INSERT INTO rank_batches SELECT 'xx', 'free', i, ? - (i % 2) * 259200 - "
                           "i % 80000, 1 + i % 200, zeroblob(8) FROM n"));
        fill.addBindValue(batches);
        fill.addBindValue(newest);
        ASSERT_TRUE(fill.exec());
    });
}

} // namespace tavlin::test
