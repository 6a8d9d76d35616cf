// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The program's SQLite file (defaults, favourites and every later table). One connection lives on a writer
// thread of its own; every statement runs there, one at a time, in the order asked. Opening is the one
// place that decides what the file can be used for:
// - a whole database opens for reading and writing, open to its owner only;
// - a damaged one, or a file that is no database, is moved aside with its log to "<file>.corrupt" (a copy
//   set aside before becomes "<file>.corrupt.1") and a new, empty database starts in its place;
//   StorageStatus carries the news to the window;
// - one that can be read but not written opens read-only: what it holds is read, and every write fails;
// - one that cannot be opened at all leaves the database closed, and every write is a failure.
// Tables are created by their stores when they load, so a new database gains them as the old one had.

#include "platform/StorageStatus.h"

#include <QSqlError>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QSqlDatabase;
class QSqlQuery;

namespace tavlin {

class SerialQueue;

class Database {
public:
    using Job = std::function<void(QSqlDatabase&)>;

    // How its writes go is told to `storage`, which outlives the database.
    Database(QString path, StorageStatus& storage);
    ~Database(); // runs the statements still queued, then closes the file
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& path() const { return path_; }
    StorageStatus& storage() const { return storage_; }
    // Whether statements run at all; a database opened read-only is open, and its writes fail.
    bool isOpen() const { return open_; }
    // Where a damaged file is kept.
    QString setAsidePath() const;

    // Queues `job` on the writer thread. Jobs are skipped while the database is closed: a store that
    // writes checks isOpen() first and takes a closed database for a failed save.
    void write(Job job);
    // Runs `job` on the writer thread after everything queued before it and waits for it: for loading a
    // table once at start.
    void runNow(const Job& job);
    void flush();

    // Any thread: tells StorageStatus how a write went, so that a failure reaches the window; returns
    // `saved`.
    bool tell(bool saved, FailureShown shown = FailureShown::byWindow) const;

private:
    void open();
    std::optional<QSqlError> probe();
    void replaceDamaged(const QString& reason);
    bool openReadOnly();
    void close();

    QString path_;
    StorageStatus& storage_;
    QString connectionName_;
    bool open_ = false;
    std::unique_ptr<QSqlDatabase> connection_; // used on the writer thread only
    std::unique_ptr<SerialQueue> queue_;
};

// Logs a failed statement without its bound values (they may be user data); returns whether it ran.
bool execOrLog(QSqlQuery& query, const char* what);

} // namespace tavlin
