#pragma once
// The program's SQLite file (defaults, favourites). One connection lives on a writer thread of its own;
// every statement runs there, one at a time, in the order asked. A file that cannot be opened is logged
// and leaves the database closed: its users then keep their data in memory for this run. A database that
// can be read but not written is opened read-only: what it holds is read, and every write fails.

#include <QString>
#include <functional>
#include <memory>

class QSqlDatabase;
class QSqlQuery;

namespace tavlin {

class SerialQueue;

class Database {
public:
    using Job = std::function<void(QSqlDatabase&)>;

    explicit Database(QString path);
    ~Database(); // runs the statements still queued, then closes the file
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // AppPaths::dataDir()/tavlin.sqlite, flushed when the application quits.
    static Database& shared();

    const QString& path() const { return path_; }
    bool isOpen() const { return open_; }

    // Queues `job` on the writer thread. Jobs are skipped while the database is closed.
    void write(Job job);
    // Runs `job` on the writer thread after everything queued before it and waits for it: for loading a
    // table once at start.
    void runNow(const Job& job);
    void flush();
    // Runs what is queued and closes the file; later statements are skipped.
    void closeNow();

private:
    void open();
    bool openReadOnly();
    void close();

    QString path_;
    QString connectionName_;
    bool open_ = false;
    std::unique_ptr<QSqlDatabase> connection_; // used on the writer thread only
    std::unique_ptr<SerialQueue> queue_;
};

// Logs a failed statement without its bound values (they may be user data); returns whether it ran.
bool execOrLog(QSqlQuery& query, const char* what);

} // namespace tavlin
