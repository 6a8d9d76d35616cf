// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/Database.h"

#include "core/Completion.h"
#include "core/Log.h"
#include "core/Offload.h"
#include "platform/AppPaths.h"
#include "platform/SerialQueue.h"
#include "platform/StorageStatus.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>
#include <future>
#include <sqlite3.h>
#include <stop_token>

namespace tavlin {

using namespace Qt::Literals::StringLiterals;

namespace {

QString uniqueConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("tavlin-db-%1").arg(counter.fetch_add(1));
}

} // namespace

Database::Database(QString path, StorageStatus& storage)
    : path_(std::move(path))
    , storage_(storage)
    , connectionName_(uniqueConnectionName())
    , queue_(std::make_unique<SerialQueue>(QStringLiteral("tavlin-database"))) {
    queue_->post([this] { open(); });
    queue_->flush();
}

Database::~Database() {
    queue_->post([this] { close(); });
    queue_.reset();
}

void Database::write(Job job) {
    queue_->post([this, job = std::move(job)] {
        if (open_)
            job(*connection_);
    });
}

void Database::runNow(const Job& job) {
    queue_->post([this, &job] {
        if (open_)
            job(*connection_);
    });
    queue_->flush();
}

void Database::flush() {
    queue_->flush();
}

namespace {

// SQLite's own word that the file is no database, or a damaged one (the primary result codes).
bool isDamaged(const QSqlError& error) {
    constexpr int corrupt = 11;
    constexpr int notADatabase = 26;
    const int code = error.nativeErrorCode().toInt() & 0xff;
    return code == corrupt || code == notADatabase;
}

sqlite3* sqliteHandle(const QSqlDatabase& connection) {
    const QVariant handle = connection.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.data());
}

bool openedForReadingOnly(const QSqlDatabase& connection) {
    sqlite3* handle = sqliteHandle(connection);
    return handle && sqlite3_db_readonly(handle, "main") == 1;
}

void closeToOthers(const QString& path) {
    for (const QString& file : {path, path + u"-wal"_s, path + u"-shm"_s})
        if (QFileInfo::exists(file))
            AppPaths::closeToOthers(file);
}

// Moves the database at `path` with its write-ahead log to `copy`, a copy already there (with its own
// log) becoming `copy` + ".1" in place of an older one. The index files are derived and go.
bool moveAside(const QString& path, const QString& copy) {
    const QString older = copy + u".1"_s;
    for (const QString& suffix : {u""_s, u"-wal"_s}) {
        QFile::remove(older + suffix);
        if (QFileInfo::exists(copy + suffix) && !QFile::rename(copy + suffix, older + suffix))
            return false;
    }
    for (const QString& index : {path, copy, older})
        QFile::remove(index + u"-shm"_s);
    for (const QString& suffix : {u"-wal"_s, u""_s})
        if (QFileInfo::exists(path + suffix) && !QFile::rename(path + suffix, copy + suffix))
            return false;
    return true;
}

} // namespace

QString Database::setAsidePath() const {
    return path_ + u".corrupt"_s;
}

void Database::open() {
    const QString folder = QFileInfo(path_).absolutePath();
    connection_ =
        std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_));
    connection_->setDatabaseName(path_);
    if (!AppPaths::ensureDir(folder) || !connection_->open()) {
        qCWarning(logStorage, "✕ the database %s could not be opened (%s); nothing can be saved",
                  qPrintable(path_), qPrintable(connection_->lastError().text()));
        return;
    }
    closeToOthers(path_);
    // SQLite opens a file it may not write for reading, without a word: asked, so that no store tries to
    // create its tables in it and the window names the file rather than its folder.
    if (openedForReadingOnly(*connection_)) {
        connection_->close();
        storage_.reportOpenedReadOnly(path_);
        if (openReadOnly())
            qCWarning(logStorage,
                      "✕ the database file %s may not be written; saved data is shown, changes are "
                      "not kept",
                      qPrintable(path_));
        else
            qCWarning(logStorage, "✕ the database file %s may not be written nor read; nothing can be saved",
                      qPrintable(path_));
        return;
    }
    std::optional<QSqlError> failure = probe();
    if (!failure) {
        open_ = true;
        return;
    }
    connection_->close();
    if (isDamaged(*failure)) {
        if (!startOver(failure->text(), false))
            qCWarning(logStorage,
                      "✕ the database %s is damaged (%s) and could not be set aside; nothing can be saved",
                      qPrintable(path_), qPrintable(failure->text()));
        return;
    }
    // A file the user can read but not write still holds their data: it is shown, and every change is
    // refused by the file, so that no save passes for a success.
    if (openReadOnly()) {
        qCWarning(logStorage,
                  "✕ the database %s can't be written (%s); saved data is shown, changes are not kept",
                  qPrintable(path_), qPrintable(failure->text()));
        return;
    }
    qCWarning(logStorage, "✕ the database %s can't be used (%s); nothing can be saved", qPrintable(path_),
              qPrintable(failure->text()));
}

// A file that cannot be read opens lazily: the first statements tell whether it is a database at all.
// Beyond its header and schema only the tables read at start are checked here, since a check of the whole
// file grows with the rank history; checkWholeFile reads the rest once the window is up.
std::optional<QSqlError> Database::probe() {
    QSqlQuery query(*connection_);
    if (!query.exec(u"PRAGMA journal_mode=WAL"_s) || !query.exec(u"PRAGMA schema_version"_s))
        return query.lastError();
    if (!query.exec(
            u"SELECT name FROM sqlite_schema WHERE type = 'table' AND name IN ('defaults', 'favorites')"_s))
        return query.lastError();
    QStringList tablesReadAtStart;
    while (query.next())
        tablesReadAtStart.append(query.value(0).toString());
    for (const QString& table : tablesReadAtStart) {
        if (!query.exec(u"PRAGMA quick_check(%1)"_s.arg(table)))
            return query.lastError();
        if (query.next() && query.value(0).toString() != u"ok"_s)
            return QSqlError(query.value(0).toString(), {}, QSqlError::StatementError, u"11"_s);
    }
    return std::nullopt;
}

// The damaged file is kept aside for whoever wants to rescue it, and the program goes on with a new, empty
// database rather than with nothing saved at all. False when the file could not be moved.
bool Database::startOver(const QString& reason, bool whileRunning) {
    const QString copy = setAsidePath();
    if (!moveAside(path_, copy))
        return false;
    qCWarning(logStorage, "✕ the database %s was damaged (%s); it was kept as %s and a new one started",
              qPrintable(path_), qPrintable(reason), qPrintable(copy));
    open_ = connection_->open() && !probe();
    if (open_) {
        closeToOthers(path_);
    } else {
        connection_->close();
        qCWarning(logStorage, "✕ a new database could not be started at %s; nothing can be saved",
                  qPrintable(path_));
    }
    storage_.reportDatabaseSetAside({copy, whileRunning});
    return true;
}

// On the writer thread, in place of the statements that would have come next; whether a new file is open.
bool Database::replaceWhileRunning(const QString& reason) {
    // The damaged file goes aside as it is: closing must not first copy the log into it.
    if (sqlite3* handle = sqliteHandle(*connection_))
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    connection_->close();
    if (startOver(reason, true))
        return open_;
    qCWarning(logStorage, "✕ the database %s is damaged (%s) and could not be set aside; it stays in use",
              qPrintable(path_), qPrintable(reason));
    open_ = connection_->open();
    return false;
}

namespace {

// Ends a statement of `connection` with SQLITE_INTERRUPT once `stop` is requested: from the thread that
// stops, since a whole-file check spends its time inside one step of its program, where the progress
// handler is not called; the handler ends a statement stopped just before it began.
class InterruptOnStop {
public:
    InterruptOnStop(const QSqlDatabase& connection, std::stop_token stop)
        : handle_(sqliteHandle(connection))
        , stop_(std::move(stop))
        , interrupt_(stop_, Interrupt{handle_}) {
        if (handle_)
            sqlite3_progress_handler(handle_, 100, &InterruptOnStop::stopped, this);
    }
    ~InterruptOnStop() {
        if (handle_)
            sqlite3_progress_handler(handle_, 0, nullptr, nullptr);
    }
    InterruptOnStop(const InterruptOnStop&) = delete;
    InterruptOnStop& operator=(const InterruptOnStop&) = delete;

private:
    struct Interrupt {
        sqlite3* handle;
        void operator()() const {
            if (handle)
                sqlite3_interrupt(handle);
        }
    };

    static int stopped(void* self) {
        return static_cast<InterruptOnStop*>(self)->stop_.stop_requested() ? 1 : 0;
    }

    sqlite3* handle_;
    std::stop_token stop_;
    std::stop_callback<Interrupt> interrupt_; // goes before the connection closes
};

// Off the writer thread: what SQLite found wrong in the whole file, or nothing when it is whole or could
// not be read to the end (stopped, or a fault of the disk rather than of the file).
std::optional<QString> damageInWholeFile(const QString& path, const std::stop_token& stop) {
    const QString name = uniqueConnectionName();
    std::optional<QString> damage;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        connection.setDatabaseName(path);
        connection.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (connection.open()) {
            const InterruptOnStop interrupt(connection, stop);
            QSqlQuery check(connection);
            check.setForwardOnly(true);
            if (!check.exec(u"PRAGMA quick_check"_s)) {
                if (isDamaged(check.lastError()))
                    damage = check.lastError().text();
                else if (!stop.stop_requested())
                    qCWarning(logStorage, "✕ the database %s could not be checked: %s", qPrintable(path),
                              qPrintable(check.lastError().text()));
            } else if (check.next() && check.value(0).toString() != u"ok"_s) {
                damage = check.value(0).toString();
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return damage;
}

} // namespace

namespace {

// What the stores write into a new file, handed from the GUI thread to the writer thread, which waits for
// it; nothing when the work stops first.
class RestoreHandover {
public:
    using Jobs = std::vector<Database::Job>;
    RestoreHandover() = default;
    RestoreHandover(const RestoreHandover&) = delete;
    RestoreHandover& operator=(const RestoreHandover&) = delete;
    ~RestoreHandover() { give({}); }

    std::shared_future<Jobs> received() const { return promise_->get_future().share(); }
    void give(Jobs jobs) {
        if (!given_)
            promise_->set_value(std::move(jobs));
        given_ = true;
    }

private:
    std::shared_ptr<std::promise<Jobs>> promise_ = std::make_shared<std::promise<Jobs>>();
    bool given_ = false;
};

} // namespace

// What was saved since the start lives in the stores' memory. The writer thread sets the damaged file
// aside and then waits, so that no later statement reaches the new file before the stores have written
// it: by the time this resumes, every earlier statement has run and its store has taken its outcome.
Task<void> Database::checkWholeFile(std::stop_token token) {
    // A file that may not be written could not be set aside either, nor its log read beside it.
    if (!open_ || readOnly_ || path_ == u":memory:"_s)
        co_return;
    const std::optional<QString> damage = co_await offload(
        token, [path = path_](std::stop_token stop) { return damageInWholeFile(path, stop); });
    if (!damage) {
        qCDebug(logStorage, "· the whole database %s is sound", qPrintable(path_));
        co_return;
    }
    RestoreHandover handover;
    Completion<bool> replaced(token);
    queue_->post([this, reason = *damage, restores = handover.received(), resolver = replaced.resolver()] {
        const bool started = replaceWhileRunning(reason);
        resolver.resolve(started);
        if (started)
            for (const Job& restore : restores.get())
                restore(*connection_);
    });
    if (!co_await replaced)
        co_return;
    RestoreHandover::Jobs restores;
    restores.reserve(restores_.size());
    for (const auto& [owner, restore] : restores_)
        restores.push_back(restore());
    handover.give(std::move(restores));
}

void Database::restoreWith(const void* owner, Restore restore) {
    restores_.emplace_back(owner, std::move(restore));
}

void Database::forgetRestore(const void* owner) {
    std::erase_if(restores_, [owner](const auto& entry) { return entry.first == owner; });
}

bool Database::openReadOnly() {
    if (!QFileInfo(path_).isFile())
        return false;
    // Without write access to its folder a WAL file can only be read as one that nobody changes.
    const QString asUnchanging = QUrl::fromLocalFile(path_).toString(QUrl::FullyEncoded) + u"?immutable=1"_s;
    for (const auto& [name, options] : {std::pair{path_, u"QSQLITE_OPEN_READONLY"_s},
                                        {asUnchanging, u"QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"_s}}) {
        connection_->setDatabaseName(name);
        connection_->setConnectOptions(options);
        if (!connection_->open())
            continue;
        QSqlQuery probe(*connection_);
        if (probe.exec(u"SELECT count(*) FROM sqlite_schema"_s)) {
            readOnly_ = true;
            open_ = true;
            return true;
        }
        probe = QSqlQuery();
        connection_->close();
    }
    return false;
}

void Database::close() {
    open_ = false;
    if (connection_) {
        connection_->close();
        connection_.reset();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

bool Database::prepareTable(QSqlDatabase& db, const char* create, const QString& table,
                            const char* what) const {
    QSqlQuery query(db);
    if (!readOnly_) {
        query.prepare(QString::fromLatin1(create));
        return execOrLog(query, what);
    }
    query.prepare(u"SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?"_s);
    query.addBindValue(table);
    return query.exec() && query.next();
}

bool Database::tell(bool saved, FailureShown shown) const {
    if (saved)
        storage_.reportSaved(path_);
    else
        storage_.reportFailure(path_, shown);
    return saved;
}

bool execOrLog(QSqlQuery& query, const char* what) {
    if (query.exec())
        return true;
    qCWarning(logStorage, "✕ %s failed: %s", what, qPrintable(query.lastError().text()));
    return false;
}

} // namespace tavlin
