// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The program's SQLite file (defaults, favourites and every later table). One connection lives on a writer
// thread of its own; every statement runs there, one at a time, in the order asked. Opening reads only
// what the first screen needs (the header, the schema and the tables read at start), so a year of rank
// history opens as fast as none; the whole file is checked later (checkWholeFile). Opening and that check
// are the places that decide what the file can be used for:
// - a whole database opens for reading and writing, open to its owner only;
// - a damaged one, or a file that is no database, is moved aside with its log to "<file>.corrupt" (a copy
//   set aside before becomes "<file>.corrupt.1") and a new, empty database starts in its place;
//   StorageStatus carries the news to the window; found by the later check, the stores that keep what
//   they saved in memory write it into the new file before any later statement runs there;
// - one that can be read but not written opens read-only: what it holds is read, and every write fails;
// - one that cannot be opened at all leaves the database closed, and every write is a failure.
// Tables are created by their stores when they load, so a new database gains them as the old one had.

#include "core/Task.h"
#include "platform/StorageStatus.h"

#include <QSqlError>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
    // Opened for reading only: every write would fail, so a store need not try one.
    bool isReadOnly() const { return readOnly_; }
    // Where a damaged file is kept.
    QString setAsidePath() const;

    // Queues `job` on the writer thread. Jobs are skipped while the database is closed: a store that
    // writes checks isOpen() first and takes a closed database for a failed save.
    void write(Job job);
    // Runs `job` on the writer thread after everything queued before it and waits for it: for loading a
    // table once at start.
    void runNow(const Job& job);
    void flush();

    // GUI thread. Reads the whole file on a connection of its own off the writer thread, and sets a
    // damaged file aside as opening does. Ends once a damaged file has been replaced; a stop ends the
    // reading at once.
    Task<void> checkWholeFile(std::stop_token token);

    // How a store's saved data comes back after a damaged file was set aside while running: asked on the
    // GUI thread, the job it gives runs first in the new file. `owner` names it for forgetRestore().
    using Restore = std::function<Job()>;
    void restoreWith(const void* owner, Restore restore);
    void forgetRestore(const void* owner);

    // On the writer thread, as a store loads: creates its table with `create` (a CREATE TABLE IF NOT
    // EXISTS), and tells whether the table is there to be read. In a database opened for reading only,
    // nothing is created: a table it lacks is simply not there.
    bool prepareTable(QSqlDatabase& db, const char* create, const QString& table, const char* what) const;

    // Any thread: tells StorageStatus how a write went, so that a failure reaches the window; returns
    // `saved`.
    bool tell(bool saved, FailureShown shown = FailureShown::byWindow) const;

private:
    void open();
    std::optional<QSqlError> probe();
    bool startOver(const QString& reason, bool whileRunning);
    bool replaceWhileRunning(const QString& reason);
    bool openReadOnly();
    void close();

    QString path_;
    StorageStatus& storage_;
    QString connectionName_;
    std::atomic<bool> open_ = false;
    std::atomic<bool> readOnly_ = false;
    std::vector<std::pair<const void*, Restore>> restores_; // GUI thread
    std::unique_ptr<QSqlDatabase> connection_;              // used on the writer thread only
    std::unique_ptr<SerialQueue> queue_;
};

// Logs a failed statement without its bound values (they may be user data); returns whether it ran.
bool execOrLog(QSqlQuery& query, const char* what);

} // namespace tavlin
