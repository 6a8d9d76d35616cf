// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/Database.h"

#include "core/Log.h"
#include "platform/AppPaths.h"
#include "platform/SerialQueue.h"
#include "platform/StorageStatus.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>
#include <sys/stat.h>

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

void closeToOthers(const QString& path) {
    for (const QString& file : {path, path + u"-wal"_s, path + u"-shm"_s})
        if (QFileInfo::exists(file))
            ::chmod(QFile::encodeName(file).constData(), 0600);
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
    std::optional<QSqlError> failure = probe();
    if (!failure) {
        open_ = true;
        return;
    }
    connection_->close();
    if (isDamaged(*failure)) {
        replaceDamaged(failure->text());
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

// A file that cannot be read opens lazily: the first statements tell whether it is a whole database.
std::optional<QSqlError> Database::probe() {
    QSqlQuery query(*connection_);
    if (!query.exec(u"PRAGMA journal_mode=WAL"_s))
        return query.lastError();
    if (!query.exec(u"PRAGMA quick_check"_s))
        return query.lastError();
    if (query.next() && query.value(0).toString() != u"ok"_s)
        return QSqlError(query.value(0).toString(), {}, QSqlError::StatementError, u"11"_s);
    return std::nullopt;
}

// The damaged file is kept aside for whoever wants to rescue it, and the program goes on with a new, empty
// database rather than with nothing saved at all.
void Database::replaceDamaged(const QString& reason) {
    const QString copy = setAsidePath();
    if (!moveAside(path_, copy)) {
        qCWarning(logStorage,
                  "✕ the database %s is damaged (%s) and could not be set aside; nothing can be saved",
                  qPrintable(path_), qPrintable(reason));
        return;
    }
    qCWarning(logStorage, "✕ the database %s was damaged (%s); it was kept as %s and a new one started",
              qPrintable(path_), qPrintable(reason), qPrintable(copy));
    if (!connection_->open() || probe()) {
        connection_->close();
        qCWarning(logStorage, "✕ a new database could not be started at %s; nothing can be saved",
                  qPrintable(path_));
    } else {
        closeToOthers(path_);
        open_ = true;
    }
    storage_.reportDatabaseSetAside(copy);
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
