// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ranks/RankSnapshotStore.h"

#include "core/Clock.h"
#include "core/JsonCodec.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/Offload.h"
#include "platform/AppPaths.h"
#include "platform/Database.h"
#include "ranks/RankHistoryRetentionSetting.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <map>

namespace tavlin {

namespace {

constexpr qint64 minimumBatchGapSeconds = 300;
// One row per batch; a batch's rows are one blob, as it is always written and read whole. Summing the
// rows of a year of history reads the whole table, so their number is kept in rank_totals by triggers, in
// the transaction of each write. A history kept before the totals existed counts its batches later, by
// rowid: those from uncountedFrom to uncountedTo are not in `entries` yet.
constexpr const char* createStatements[] = {
    "CREATE TABLE IF NOT EXISTS rank_batches (country TEXT NOT NULL, feedType TEXT NOT NULL, "
    "genreId INTEGER NOT NULL, time INTEGER NOT NULL, rowCount INTEGER NOT NULL, rows BLOB NOT NULL)",
    "CREATE UNIQUE INDEX IF NOT EXISTS rank_batches_by_chart ON rank_batches (country, feedType, genreId, "
    "time)",
    "CREATE INDEX IF NOT EXISTS rank_batches_by_time ON rank_batches (time)",
    "CREATE TABLE IF NOT EXISTS rank_totals (entries INTEGER NOT NULL, uncountedFrom INTEGER NOT NULL, "
    "uncountedTo INTEGER NOT NULL)",
    // Each end of the rowids on its own: asked for together, min and max scan the whole table.
    "INSERT INTO rank_totals SELECT 0, coalesce((SELECT min(rowid) FROM rank_batches), 1), "
    "coalesce((SELECT max(rowid) FROM rank_batches), 0) WHERE NOT EXISTS (SELECT 1 FROM rank_totals)",
    "CREATE TRIGGER IF NOT EXISTS rank_batches_added AFTER INSERT ON rank_batches BEGIN UPDATE rank_totals "
    "SET entries = entries + new.rowCount WHERE new.rowid NOT BETWEEN uncountedFrom AND uncountedTo; END",
    "CREATE TRIGGER IF NOT EXISTS rank_batches_removed AFTER DELETE ON rank_batches BEGIN UPDATE "
    "rank_totals SET entries = entries - old.rowCount WHERE old.rowid NOT BETWEEN uncountedFrom AND "
    "uncountedTo; END",
};

// The columns of the tables above, in order: tables of these names with other columns are not the program's.
const std::pair<QLatin1StringView, QStringList> ownTables[] = {
    {QLatin1StringView("rank_batches"),
     {QStringLiteral("country"), QStringLiteral("feedType"), QStringLiteral("genreId"),
      QStringLiteral("time"), QStringLiteral("rowCount"), QStringLiteral("rows")}},
    {QLatin1StringView("rank_totals"),
     {QStringLiteral("entries"), QStringLiteral("uncountedFrom"), QStringLiteral("uncountedTo")}},
};

// The batches one job of counting an older history reads: a few megabytes, so that the database thread
// answers the other stores in between.
constexpr int batchesCountedAtOnce = 500;

struct ChartKey {
    QString country;
    QString feedType;
    std::int64_t genreId = 0;
};

// A query over one chart's batches: `where` follows the chart's own condition.
QSqlQuery chartQuery(QSqlDatabase& db, const QString& head, const ChartKey& chart, const QString& tail) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(head +
                  QStringLiteral(" FROM rank_batches WHERE country = ? AND feedType = ? AND genreId = ?") +
                  tail);
    query.addBindValue(chart.country);
    query.addBindValue(chart.feedType);
    query.addBindValue(qlonglong{chart.genreId});
    return query;
}

using Rows = std::vector<RankSnapshotStore::Row>;

RankSnapshotStore::Ranks ranksOf(const Rows& rows) {
    RankSnapshotStore::Ranks ranks;
    ranks.reserve(static_cast<qsizetype>(rows.size()));
    for (const RankSnapshotStore::Row& row : rows)
        ranks.insert(row.appId, row.rank);
    return ranks;
}

RankSnapshotStore::Ranks ranksOfBlob(const QVariant& blob) {
    return ranksOf(RankSnapshotStore::decodeRows(blob.toByteArray()).value_or(Rows{}));
}

} // namespace

// Every chart load reads and writes the history, so a disk that refuses it refuses batch after batch: the
// window hears of each failed write as of every other save, and the log tells where a run of failures
// starts and ends, of the writes and of the reads apart. On a database opened for reading only, no write
// is tried. Used on the writer thread only.
class RankSnapshotStore::Statements {
public:
    explicit Statements(Database& database)
        : database_(database)
        , readOnly_(database.isReadOnly()) {}

    bool readOnly() const { return readOnly_; }

    bool exec(QSqlQuery& query) {
        const bool saved = query.exec();
        database_.tell(saved);
        if (!saved)
            writeFailed(query.lastError().text());
        if (saved && failedWrites_ > 0) {
            qCInfo(logStorage, "✓ the rank history is saved again, after %d failed writes", failedWrites_);
            failedWrites_ = 0;
        }
        return saved;
    }
    // A write a read-only database would refuse, told as failed without being tried.
    void refuse() {
        database_.tell(false);
        writeFailed(QStringLiteral("the database can't be written"));
    }
    bool read(QSqlQuery& query) {
        if (!query.exec()) {
            if (failedReads_++ == 0)
                qCWarning(logStorage, "✕ reading the rank history failed: %s (logged again once it reads)",
                          qPrintable(query.lastError().text()));
            return false;
        }
        if (failedReads_ > 0) {
            qCInfo(logStorage, "✓ the rank history reads again, after %d failed reads", failedReads_);
            failedReads_ = 0;
        }
        return true;
    }

private:
    void writeFailed(const QString& why) {
        if (failedWrites_++ == 0)
            qCWarning(logStorage, "✕ the rank history is not being saved: %s (logged again once it is)",
                      qPrintable(why));
    }

    Database& database_;
    bool readOnly_;
    int failedWrites_ = 0;
    int failedReads_ = 0;
};

namespace {

using Statements = RankSnapshotStore::Statements;

std::optional<qint64> integerOrNothing(QSqlQuery& query, Statements& statements) {
    if (!statements.read(query) || !query.next() || query.value(0).isNull())
        return std::nullopt;
    return query.value(0).toLongLong();
}

bool insertBatch(QSqlDatabase& db, Statements& statements, const ChartKey& chart, qint64 time,
                 const Rows& rows, bool orIgnore) {
    QSqlQuery insert(db);
    insert.prepare(orIgnore ? QStringLiteral("INSERT OR IGNORE INTO rank_batches VALUES (?, ?, ?, ?, ?, ?)")
                            : QStringLiteral("INSERT INTO rank_batches VALUES (?, ?, ?, ?, ?, ?)"));
    insert.addBindValue(chart.country);
    insert.addBindValue(chart.feedType);
    insert.addBindValue(qlonglong{chart.genreId});
    insert.addBindValue(qlonglong{time});
    insert.addBindValue(qlonglong(rows.size()));
    insert.addBindValue(RankSnapshotStore::encodeRows(rows));
    return statements.exec(insert);
}

// Only when a batch has expired, which most records find none has, and never where it cannot succeed.
void pruneBefore(QSqlDatabase& db, Statements& statements, qint64 cutoff) {
    if (statements.readOnly())
        return;
    QSqlQuery expired(db);
    expired.prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM rank_batches WHERE time < ?)"));
    expired.addBindValue(qlonglong{cutoff});
    if (integerOrNothing(expired, statements).value_or(0) == 0)
        return;
    QSqlQuery prune(db);
    prune.prepare(QStringLiteral("DELETE FROM rank_batches WHERE time < ?"));
    prune.addBindValue(qlonglong{cutoff});
    statements.exec(prune);
}

enum class Decision { replay, tooClose, unchanged, stored, notKept };

struct Recorded {
    std::optional<RankSnapshotStore::Ranks> baseline;
    Decision decision = Decision::unchanged;
};

// The whole decision of one record, run on the database's thread.
Recorded recordBatch(QSqlDatabase& db, Statements& statements, const ChartKey& chart, qint64 time,
                     const Rows& rows, const RankSnapshotStore::Ranks& current, qint64 cutoff) {
    pruneBefore(db, statements, cutoff);
    Recorded result;

    // The newest earlier batch that differs from the chart; the first one read is the closest before.
    std::optional<qint64> before;
    QSqlQuery earlier = chartQuery(db, QStringLiteral("SELECT time, rows"), chart,
                                   QStringLiteral(" AND time < ? ORDER BY time DESC"));
    earlier.addBindValue(qlonglong{time});
    if (statements.read(earlier))
        while (earlier.next()) {
            if (!before)
                before = earlier.value(0).toLongLong();
            if (RankSnapshotStore::Ranks ranks = ranksOfBlob(earlier.value(1)); ranks != current) {
                result.baseline = std::move(ranks);
                break;
            }
        }
    earlier = QSqlQuery();

    QSqlQuery later =
        chartQuery(db, QStringLiteral("SELECT min(time)"), chart, QStringLiteral(" AND time >= ?"));
    later.addBindValue(qlonglong{time});
    const std::optional<qint64> after = integerOrNothing(later, statements);

    const bool tooClose = (before && time - *before < minimumBatchGapSeconds) ||
                          (after && *after - time < minimumBatchGapSeconds);
    if (after == time) {
        result.decision = Decision::replay;
        return result;
    }
    if (tooClose) {
        result.decision = Decision::tooClose;
        return result;
    }
    QSqlQuery newest =
        chartQuery(db, QStringLiteral("SELECT rows"), chart, QStringLiteral(" ORDER BY time DESC LIMIT 1"));
    if (statements.read(newest) && newest.next() && ranksOfBlob(newest.value(0)) == current)
        return result;
    newest = QSqlQuery();
    if (statements.readOnly()) {
        statements.refuse();
        result.decision = Decision::notKept;
        return result;
    }
    insertBatch(db, statements, chart, time, rows, false);
    result.decision = Decision::stored;
    return result;
}

// Whether the database holds a rank table, or something else under its name, that the program did not make.
// A schema that cannot be read is taken for the program's own: its reads and writes then fail and say so.
bool holdsTablesOfAnotherShape(QSqlDatabase& db) {
    for (const auto& [table, columns] : ownTables) {
        QSqlQuery kind(db);
        kind.prepare(QStringLiteral("SELECT type FROM sqlite_schema WHERE name = ?"));
        kind.addBindValue(QString(table));
        if (!kind.exec() || !kind.next())
            continue;
        if (kind.value(0).toString() != u"table")
            return true;
        QSqlQuery info(db);
        if (!info.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)))
            continue;
        QStringList found;
        while (info.next())
            found << info.value(0).toString();
        if (found != columns)
            return true;
    }
    return false;
}

bool holdsTablesOfAnotherShape(Database& database) {
    bool other = false;
    database.runNow([&other](QSqlDatabase& db) { other = holdsTablesOfAnotherShape(db); });
    return other;
}

void createTablesInTransaction(QSqlDatabase& db) {
    for (const char* statement : createStatements) {
        QSqlQuery create(db);
        create.prepare(QString::fromLatin1(statement));
        execOrLog(create, "creating the rank history table");
    }
}

// In one transaction, so that no batch is written between the totals and the triggers that keep them.
void createTables(QSqlDatabase& db) {
    const bool inTransaction = db.transaction();
    createTablesInTransaction(db);
    if (inTransaction)
        db.commit();
}

// The tables made anew: dropping gives their pages back at once, where deleting every row would run the
// totals' trigger for each.
bool dropAndCreateTables(QSqlDatabase& db, Statements& statements) {
    if (!db.transaction())
        return false;
    bool dropped = true;
    for (const char* table : {"rank_batches", "rank_totals"}) {
        QSqlQuery drop(db);
        drop.prepare(QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1String(table));
        dropped = dropped && statements.exec(drop);
    }
    if (!dropped) {
        db.rollback();
        return false;
    }
    createTablesInTransaction(db);
    return db.commit();
}

// Adds the next batches of an older history to the totals; whether any are left to count. The totals are
// derived from the table, so a write refused here loses nothing of the user's: it is only logged.
bool countSomeOlderBatches(QSqlDatabase& db, Statements& statements) {
    if (statements.readOnly())
        return false;
    QSqlQuery count(db);
    count.prepare(QStringLiteral(
        "UPDATE rank_totals SET (entries, uncountedFrom) = (SELECT entries + coalesce(sum(rowCount), 0), "
        "coalesce(max(batch), uncountedTo) + 1 FROM (SELECT rowid AS batch, rowCount FROM rank_batches WHERE "
        "rowid BETWEEN uncountedFrom AND uncountedTo ORDER BY rowid LIMIT ?))"));
    count.addBindValue(batchesCountedAtOnce);
    if (!execOrLog(count, "counting the rank history"))
        return false;
    QSqlQuery left(db);
    left.prepare(QStringLiteral("SELECT uncountedFrom <= uncountedTo FROM rank_totals"));
    return integerOrNothing(left, statements).value_or(0) != 0;
}

// The totals once every batch is counted; a history that has none (a file that could not be written)
// is summed whole.
qint64 countedEntries(QSqlDatabase& db, Statements& statements) {
    QSqlQuery totals(db);
    totals.prepare(
        QStringLiteral("SELECT CASE WHEN uncountedFrom > uncountedTo THEN entries END FROM rank_totals"));
    if (const std::optional<qint64> counted = integerOrNothing(totals, statements))
        return *counted;
    QSqlQuery sum(db);
    sum.prepare(QStringLiteral("SELECT coalesce(sum(rowCount), 0) FROM rank_batches"));
    return integerOrNothing(sum, statements).value_or(0);
}

std::optional<qint64> pragmaValue(QSqlDatabase& db, const QString& name, Statements& statements) {
    QSqlQuery pragma(db);
    pragma.prepare(QStringLiteral("PRAGMA ") + name);
    return integerOrNothing(pragma, statements);
}

// The bytes of the pages that hold the history: the file's pages in use less those of the other tables,
// which are small, so that a year of history is measured without reading it. An empty history's root pages
// are not given back by a clear, so it measures nothing.
qint64 historyPageBytes(QSqlDatabase& db, Statements& statements) {
    QSqlQuery any(db);
    any.prepare(QStringLiteral("SELECT EXISTS (SELECT 1 FROM rank_batches)"));
    if (integerOrNothing(any, statements).value_or(0) == 0)
        return 0;
    const qint64 pageSize = pragmaValue(db, QStringLiteral("page_size"), statements).value_or(0);
    const qint64 pages = pragmaValue(db, QStringLiteral("page_count"), statements).value_or(0);
    const qint64 freePages = pragmaValue(db, QStringLiteral("freelist_count"), statements).value_or(0);
    // The page at the first gigabyte is reserved for locks and holds nothing.
    const qint64 lockPage = pages * pageSize > (qint64{1} << 30) ? 1 : 0;
    QSqlQuery others(db);
    others.prepare(QStringLiteral(
        "SELECT coalesce(sum(pgsize), 0) FROM dbstat WHERE name IN (SELECT name FROM sqlite_schema WHERE "
        "rootpage > 0 AND name NOT IN ('rank_batches', 'rank_batches_by_chart', 'rank_batches_by_time') "
        "UNION ALL SELECT 'sqlite_schema')"));
    const qint64 otherBytes = integerOrNothing(others, statements).value_or(0);
    return std::max<qint64>(0, (pages - freePages - lockPage) * pageSize - otherBytes);
}

using Entries = std::vector<RankSnapshotEntry>;

struct LegacyBatch {
    ChartKey chart;
    qint64 time = 0;
    Rows rows;
};

// The file's entries as batches, each batch's rows in the order the file holds them.
std::vector<LegacyBatch> batchesOf(const Entries& entries) {
    std::map<std::tuple<QString, QString, std::int64_t, qint64>, Rows> grouped;
    for (const RankSnapshotEntry& entry : entries)
        grouped[{entry.country, entry.feedType, entry.genreId, entry.timestamp.toSecsSinceEpoch()}].push_back(
            {entry.appId, entry.rank});
    std::vector<LegacyBatch> batches;
    batches.reserve(grouped.size());
    for (auto& [key, rows] : grouped)
        batches.push_back(
            {{std::get<0>(key), std::get<1>(key), std::get<2>(key)}, std::get<3>(key), std::move(rows)});
    return batches;
}

// Keeps a history file that cannot be used beside the table, under "snapshots-corrupted-<time>.json".
void moveAside(const QString& path) {
    const QString aside = QFileInfo(path).path() + QStringLiteral("/snapshots-corrupted-") +
                          QString::number(QDateTime::currentSecsSinceEpoch()) + QStringLiteral(".json");
    QFile::rename(path, aside);
}

// Reads an older history file; nothing when there is none. One that is there but cannot be read, or does
// not decode, still holds history: it is moved aside for the user, not read again at every start.
std::optional<std::vector<LegacyBatch>> readLegacyFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(logStorage, "✕ the older rank history %s can't be read; it is moved aside",
                  qPrintable(path));
        moveAside(path);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    if (auto decoded = json::decode<Entries>(bytes))
        return batchesOf(*decoded);
    moveAside(path);
    return std::nullopt;
}

bool importBatches(QSqlDatabase& db, Statements& statements, const std::vector<LegacyBatch>& batches) {
    if (!db.transaction())
        return false;
    for (const LegacyBatch& batch : batches)
        if (!insertBatch(db, statements, batch.chart, batch.time, batch.rows, true)) {
            db.rollback();
            return false;
        }
    return db.commit();
}

// Settles a database job's completion with a fallback when the job never ran (the database closed).
template <class T>
struct Settle {
    typename Completion<T>::Resolver resolver;
    T whenClosed;
    ~Settle() { resolver.resolve(std::move(whenClosed)); }
};

void appendVarint(QByteArray& out, std::uint64_t value) {
    while (value >= 0x80) {
        out.append(char((value & 0x7f) | 0x80));
        value >>= 7;
    }
    out.append(char(value));
}

std::optional<std::uint64_t> readVarint(const QByteArray& in, qsizetype& at) {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64 && at < in.size(); shift += 7) {
        const auto byte = static_cast<unsigned char>(in[at++]);
        value |= std::uint64_t(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return value;
    }
    return std::nullopt;
}

} // namespace

QByteArray RankSnapshotStore::encodeRows(const std::vector<Row>& rows) {
    QByteArray out;
    out.reserve(static_cast<qsizetype>(rows.size()) * 12);
    for (const Row& row : rows) {
        const QByteArray id = row.appId.toUtf8();
        appendVarint(out, std::uint64_t(id.size()));
        out.append(id);
        // Zigzag, so that a negative rank stays short too.
        appendVarint(out, (std::uint64_t(row.rank) << 1) ^ std::uint64_t(row.rank >> 63));
    }
    return out;
}

std::optional<std::vector<RankSnapshotStore::Row>> RankSnapshotStore::decodeRows(const QByteArray& bytes) {
    std::vector<Row> rows;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const auto length = readVarint(bytes, at);
        if (!length || *length > std::uint64_t(bytes.size() - at))
            return std::nullopt;
        QString id = QString::fromUtf8(bytes.mid(at, qsizetype(*length)));
        at += qsizetype(*length);
        const auto zigzag = readVarint(bytes, at);
        if (!zigzag)
            return std::nullopt;
        rows.push_back({std::move(id), std::int64_t(*zigzag >> 1) ^ -std::int64_t(*zigzag & 1)});
    }
    return rows;
}

RankSnapshotStore::RankSnapshotStore(Database& database, RankHistoryRetentionSetting& retention,
                                     QString legacyDirectory)
    : sharedDatabase_(database)
    , retention_(retention) {
    const bool otherTables = database.isOpen() && holdsTablesOfAnotherShape(database);
    if (otherTables) {
        qCWarning(logStorage,
                  "✕ the rank tables in %s are not the program's; the rank history is kept in memory for "
                  "this run, and those tables are left as they are",
                  qPrintable(database.path()));
        database.storage().reportHistoryNotKept();
    }
    if (!database.isOpen() || otherTables)
        ownDatabase_ = std::make_unique<Database>(QStringLiteral(":memory:"), database.storage());
    statements_ = std::make_shared<Statements>(this->database());
    if (!legacyDirectory.isEmpty())
        legacyFile_ = legacyDirectory + QStringLiteral("/snapshots.json");
    if (!this->database().isReadOnly())
        this->database().write(createTables);
    // The history itself stays in the damaged file set aside; a new one starts with empty tables.
    if (!ownDatabase_)
        sharedDatabase_.restoreWith(this, [] { return createTables; });
}

RankSnapshotStore::~RankSnapshotStore() {
    sharedDatabase_.forgetRestore(this);
}

Database& RankSnapshotStore::database() const {
    return ownDatabase_ ? *ownDatabase_ : sharedDatabase_;
}

QString RankSnapshotStore::defaultDirectory() {
    return AppPaths::dataDir() + QStringLiteral("/TavlinOnlineSnapshots");
}

template <class T, class Job>
Task<T> RankSnapshotStore::inDatabase(T whenClosed, Job job, std::stop_token token) {
    Completion<T> done(std::move(token));
    auto settle = std::make_shared<Settle<T>>(done.resolver(), std::move(whenClosed));
    database().write([settle, job = std::move(job)](QSqlDatabase& db) { settle->resolver.resolve(job(db)); });
    settle.reset();
    co_return co_await done;
}

qint64 RankSnapshotStore::cutoffSeconds() const {
    return Clock::shared().now().toSecsSinceEpoch() - retention_.value() * 86'400;
}

int RankSnapshotStore::retentionDays() const {
    return int(retention_.value());
}

Task<void> RankSnapshotStore::runOnce(Once& once, Task<void> (RankSnapshotStore::*work)(std::stop_token),
                                      std::stop_token token) {
    if (once.done)
        co_return;
    Completion<void> finished(std::move(token));
    once.waiters.push_back(finished.resolver());
    if (!once.running) {
        once.running = true;
        // Owned by the store: a caller that stops waiting does not stop the others' wait.
        scope_.spawn([this, &once, work](std::stop_token own) -> Task<void> {
            co_await (this->*work)(own);
            once.done = true;
            once.running = false;
            for (const auto& waiter : std::exchange(once.waiters, {}))
                waiter.resolve();
        });
    }
    co_await finished;
}

Task<void> RankSnapshotStore::load(std::stop_token token) {
    if (!legacyFile_.isEmpty()) {
        auto batches = co_await offload(token, [path = legacyFile_] { return readLegacyFile(path); });
        // A clear() while the file was read has settled the history already.
        if (batches && !loaded_.done) {
            const bool moved = co_await inDatabase(
                false,
                [batches = std::move(*batches), path = legacyFile_, inMemory = ownDatabase_ != nullptr,
                 statements = statements_](QSqlDatabase& db) {
                    if (!importBatches(db, *statements, batches))
                        return false;
                    // Read into memory for this run only, the file stays for the next.
                    if (!inMemory)
                        QFile::remove(path);
                    return true;
                },
                token);
            if (moved && !ownDatabase_)
                qCInfo(logStorage, "✓ the older rank history file was moved into the database");
            // Reading a large file took far more memory than the table ever needs.
            releaseFreedMemory();
        }
    }
}

Task<std::optional<RankSnapshotStore::Ranks>> RankSnapshotStore::record(std::vector<RankingApp> apps,
                                                                        QString regionCode, ChartFeed feed,
                                                                        std::int64_t genreId, QDateTime at,
                                                                        std::stop_token token) {
    if (apps.empty())
        co_return std::nullopt;
    co_await runOnce(loaded_, &RankSnapshotStore::load, token);

    const qint64 batchTime = saturatingRound<qint64>(static_cast<double>(at.toMSecsSinceEpoch()) / 1000.0);
    ChartKey chart{regionCode, rawValue(feed), genreId};
    Rows rows;
    rows.reserve(apps.size());
    Ranks current;
    current.reserve(static_cast<qsizetype>(apps.size()));
    for (const RankingApp& app : apps) {
        rows.push_back({app.appId, app.rank});
        current.insert(app.appId, app.rank);
    }
    const Recorded recorded = co_await inDatabase(
        Recorded{},
        [chart, batchTime, rows = std::move(rows), current, cutoff = cutoffSeconds(),
         statements = statements_](QSqlDatabase& db) {
            return recordBatch(db, *statements, chart, batchTime, rows, current, cutoff);
        },
        token);

    const QByteArray what =
        (regionCode + QLatin1Char('/') + chart.feedType + QLatin1Char('/') + QString::number(genreId) +
         QLatin1Char(' ') + QString::number(recorded.baseline ? recorded.baseline->size() : 0) +
         QStringLiteral(" 条"))
            .toUtf8();
    switch (recorded.decision) {
    case Decision::replay:
        qCInfo(logCache, "· 快照批次回放 %s", what.constData());
        break;
    case Decision::tooClose:
        qCInfo(logCache, "· 快照间隔过近未新建批次 %s", what.constData());
        break;
    case Decision::unchanged:
        qCInfo(logCache, "· 快照内容未变化，跳过新批次 %s", what.constData());
        break;
    case Decision::stored:
        qCInfo(logCache, "✓ 快照写入新批次 %s", what.constData());
        break;
    case Decision::notKept: // the store logs that it is not being saved
        break;
    }
    co_return recorded.baseline;
}

Task<QHash<QString, std::vector<std::int64_t>>> RankSnapshotStore::rankHistory(QString regionCode,
                                                                               ChartFeed feed,
                                                                               std::int64_t genreId,
                                                                               std::stop_token token) {
    using Series = QHash<QString, std::vector<std::int64_t>>;
    co_await runOnce(loaded_, &RankSnapshotStore::load, token);
    co_return co_await inDatabase(
        Series{},
        [chart = ChartKey{regionCode, rawValue(feed), genreId}, statements = statements_](QSqlDatabase& db) {
            Series series;
            QSqlQuery batches =
                chartQuery(db, QStringLiteral("SELECT rows"), chart, QStringLiteral(" ORDER BY time"));
            if (!statements->read(batches))
                return series;
            while (batches.next())
                for (Row& row : decodeRows(batches.value(0).toByteArray()).value_or(Rows{}))
                    series[row.appId].push_back(row.rank);
            return series;
        },
        token);
}

Task<qint64> RankSnapshotStore::byteSize(std::stop_token token) {
    co_await runOnce(loaded_, &RankSnapshotStore::load, token);
    co_return co_await inDatabase(
        qint64{0}, [statements = statements_](QSqlDatabase& db) { return historyPageBytes(db, *statements); },
        token);
}

Task<qint64> RankSnapshotStore::entryCount(std::stop_token token) {
    co_await runOnce(loaded_, &RankSnapshotStore::load, token);
    co_await runOnce(counted_, &RankSnapshotStore::countOlderBatches, token);
    co_return co_await inDatabase(
        qint64{0}, [statements = statements_](QSqlDatabase& db) { return countedEntries(db, *statements); },
        token);
}

Task<void> RankSnapshotStore::countOlderBatches(std::stop_token token) {
    const auto countSome = [statements = statements_](QSqlDatabase& db) {
        return countSomeOlderBatches(db, *statements);
    };
    while (co_await inDatabase(false, countSome, token)) {
    }
}

Task<void> RankSnapshotStore::clear(std::stop_token token) {
    loaded_.done = true;
    co_await inDatabase(
        true,
        [path = legacyFile_, statements = statements_](QSqlDatabase& db) {
            if (dropAndCreateTables(db, *statements)) {
                // The freed pages go back to the file system, not only to the database's free list.
                QSqlQuery vacuum(db);
                vacuum.prepare(QStringLiteral("VACUUM"));
                execOrLog(vacuum, "compacting the database");
            }
            if (!path.isEmpty())
                QFile::remove(path);
            return true;
        },
        token);
}

Task<void> RankSnapshotStore::applyHistoryDays(std::int64_t days, std::stop_token token) {
    const qint64 clamped = RankHistoryRetentionSetting::clamped(days);
    if (clamped == retention_.value())
        co_return;
    retention_.set(clamped);
    co_await runOnce(loaded_, &RankSnapshotStore::load, token);
    co_await inDatabase(
        true,
        [cutoff = cutoffSeconds(), statements = statements_](QSqlDatabase& db) {
            pruneBefore(db, *statements, cutoff);
            return true;
        },
        token);
}

} // namespace tavlin
