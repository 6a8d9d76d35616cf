#include "platform/Database.h"

#include "core/Log.h"
#include "platform/AppPaths.h"
#include "platform/SerialQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <atomic>

namespace tavlin {

using namespace Qt::Literals::StringLiterals;

namespace {

QString uniqueConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("tavlin-db-%1").arg(counter.fetch_add(1));
}

} // namespace

Database::Database(QString path)
    : path_(std::move(path))
    , connectionName_(uniqueConnectionName())
    , queue_(std::make_unique<SerialQueue>(QStringLiteral("tavlin-database"))) {
    queue_->post([this] { open(); });
    queue_->flush();
}

Database::~Database() {
    queue_->post([this] { close(); });
    queue_.reset();
}

namespace {

Database* sharedDatabase = nullptr;

// While the application object goes, the SQL driver is still there: the statements still queued run now
// and the file is closed, so nothing reaches the driver once the process tears it down.
void closeSharedDatabase() {
    if (sharedDatabase)
        sharedDatabase->closeNow();
}

} // namespace

Database& Database::shared() {
    static Database* database = [] {
        sharedDatabase = new Database(AppPaths::dataDir() + QStringLiteral("/tavlin.sqlite"));
        if (auto* app = QCoreApplication::instance()) {
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { sharedDatabase->flush(); });
            qAddPostRoutine(closeSharedDatabase);
        }
        return sharedDatabase;
    }();
    return *database;
}

void Database::closeNow() {
    queue_->post([this] { close(); });
    queue_->flush();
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

void Database::open() {
    const QString folder = QFileInfo(path_).absolutePath();
    connection_ =
        std::make_unique<QSqlDatabase>(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_));
    connection_->setDatabaseName(path_);
    if (!QDir().mkpath(folder) || !connection_->open()) {
        qCWarning(logStorage,
                  "✕ the database %s could not be opened (%s); settings are kept in memory for now",
                  qPrintable(path_), qPrintable(connection_->lastError().text()));
        return;
    }
    // An unreadable or foreign file opens lazily; the first statement tells whether it is a database.
    QSqlQuery probe(*connection_);
    if (probe.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
        open_ = true;
        return;
    }
    const QString reason = probe.lastError().text();
    probe = QSqlQuery();
    connection_->close();
    // A file the user can read but not write still holds their data: it is shown, and every change is
    // refused by the file, so that no save passes for a success.
    if (openReadOnly()) {
        qCWarning(logStorage,
                  "✕ the database %s can't be written (%s); saved data is shown, changes are not kept",
                  qPrintable(path_), qPrintable(reason));
        return;
    }
    qCWarning(logStorage, "✕ %s is not a usable database (%s); settings are kept in memory for now",
              qPrintable(path_), qPrintable(reason));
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

bool execOrLog(QSqlQuery& query, const char* what) {
    if (query.exec())
        return true;
    qCWarning(logStorage, "✕ %s failed: %s", what, qPrintable(query.lastError().text()));
    return false;
}

} // namespace tavlin
