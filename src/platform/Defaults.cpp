// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/Defaults.h"

#include "core/Completion.h"
#include "core/Log.h"
#include "core/TaskScope.h"
#include "platform/Database.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>

namespace tavlin {

namespace {

// How each type is kept in the `kind` column; `value` holds the SQLite form.
const QString textKind = QStringLiteral("text");
// The kind tells apart values that SQLite stores alike: true, the integer 1 and the date one
// millisecond into 1970 are all INTEGER 1. These words are kept in the rows, so changing one makes
// the values already saved under it unreadable to the typed reads.
const QString boolKind = QStringLiteral("bool");
const QString integerKind = QStringLiteral("int");
const QString numberKind = QStringLiteral("real");
const QString dateKind = QStringLiteral("date"); // milliseconds since 1970, UTC
const QString listKind = QStringLiteral("list"); // a JSON array of texts
const QString bytesKind = QStringLiteral("bytes");

// Compares the exact type, because QVariant's own conversions are lenient: the text "1" would turn
// into the number 1 without complaint. With this check a row of the wrong SQLite type reads as
// nothing.
bool holds(const QVariant& value, QMetaType::Type type) {
    return value.metaType().id() == type;
}

// All or nothing: `["a","b"]` gives two texts and `[]` an empty list, while `["a",1]` gives
// nothing at all, so a caller does not take part of a list for the whole.
std::optional<QStringList> decodeList(const QString& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QStringList list;
    for (const auto& item : document.array()) {
        if (!item.isString())
            return std::nullopt;
        list.append(item.toString());
    }
    return list;
}

QString encodeList(const QStringList& list) {
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact));
}

// The `value` column has no declared type, so SQLite converts nothing on the way in: the text "42"
// stays text and 3.0 stays a REAL. The type checks in the typed reads depend on that.
constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS defaults (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)";

} // namespace

// Equality covers the kind as well as the value, so replacing the integer 1 with the boolean true
// counts as a change although both hold the same qint64.
struct Defaults::Entry {
    QString kind;
    QVariant value;
    friend bool operator==(const Entry&, const Entry&) = default;
};

struct Defaults::State {
    QHash<QString, Entry> entries;
};

Defaults::Defaults(Database& database, QObject* parent)
    : QObject(parent)
    , database_(database)
    , state_(std::make_unique<State>())
    , scope_(std::make_unique<TaskScope>())
    , unsaved_(std::make_shared<QSet<QString>>()) {
    // Loading comes before the restore is registered, so a restore job is made from the loaded
    // values and not from an empty table.
    load();
    database_.restoreWith(this, [this] { return restoreJob(); });
}

Defaults::~Defaults() {
    // The registered function holds `this`, so it has to be withdrawn before the object goes away.
    database_.forgetRestore(this);
}

// Every value of this run, written into a new file in one transaction.
std::function<void(QSqlDatabase&)> Defaults::restoreJob() const {
    // The job takes its own copy of the entries and does not hold `this`: it runs on the writer
    // thread while the GUI thread may go on changing state_. The copy is cheap, as QHash shares
    // its data until one side changes.
    return [database = &database_, entries = state_->entries](QSqlDatabase& db) {
        QSqlQuery create(db);
        create.prepare(QString::fromLatin1(createTable));
        bool restored = execOrLog(create, "creating the defaults table") && db.transaction();
        // The first row that fails ends the loop, and the rollback below then takes back the rows
        // before it. The table is created ahead of the transaction, so it stays, empty.
        for (auto entry = entries.cbegin(); restored && entry != entries.cend(); ++entry)
            restored = insertRow(db, entry.key(), entry.value());
        restored = restored && db.commit();
        if (!restored)
            db.rollback();
        database->tell(restored);
        qCInfo(logStorage, "%s %lld defaults written into the new database", restored ? "✓" : "✕",
               static_cast<long long>(entries.size()));
    };
}

void Defaults::load() {
    QHash<QString, Entry> loaded;
    // Capturing a local by reference works here because runNow() waits for the job. If the table
    // is missing or the query fails, `loaded` stays empty and the program starts with no defaults.
    database_.runNow([&loaded, &database = database_](QSqlDatabase& db) {
        if (!database.prepareTable(db, createTable, QStringLiteral("defaults"),
                                   "creating the defaults table"))
            return;
        QSqlQuery select(db);
        select.setForwardOnly(true);
        select.prepare(QStringLiteral("SELECT key, kind, value FROM defaults"));
        if (!execOrLog(select, "loading the defaults"))
            return;
        while (select.next())
            loaded.insert(select.value(0).toString(), Entry{select.value(1).toString(), select.value(2)});
    });
    state_->entries = std::move(loaded);
    qCDebug(logStorage, "· %lld defaults loaded", static_cast<long long>(state_->entries.size()));
}

// The pointer leads into the hash, so it holds only until the entries next change; do not keep it
// across a store, a removal or a co_await.
const Defaults::Entry* Defaults::find(const QString& key) const {
    auto found = state_->entries.constFind(key);
    return found == state_->entries.cend() ? nullptr : &found.value();
}

// True for a key of whatever kind, even one whose typed read gives nothing; this is how a caller
// can tell an unreadable value from an absent one.
bool Defaults::contains(const QString& key) const {
    return find(key) != nullptr;
}

std::optional<QString> Defaults::text(const QString& key) const {
    const Entry* entry = find(key);
    if (!entry || entry->kind != textKind || !holds(entry->value, QMetaType::QString))
        return std::nullopt;
    return entry->value.toString();
}

std::optional<bool> Defaults::boolean(const QString& key) const {
    const Entry* entry = find(key);
    if (!entry || entry->kind != boolKind || !holds(entry->value, QMetaType::LongLong))
        return std::nullopt;
    const qint64 flag = entry->value.toLongLong();
    // A flag other than 0 or 1 counts as unreadable: a stored 2 gives nothing, not true.
    if (flag != 0 && flag != 1)
        return std::nullopt;
    return flag == 1;
}

std::optional<qint64> Defaults::integer(const QString& key) const {
    const Entry* entry = find(key);
    if (!entry || entry->kind != integerKind || !holds(entry->value, QMetaType::LongLong))
        return std::nullopt;
    return entry->value.toLongLong();
}

std::optional<double> Defaults::number(const QString& key) const {
    const Entry* entry = find(key);
    if (!entry || entry->kind != numberKind || !holds(entry->value, QMetaType::Double))
        return std::nullopt;
    const double value = entry->value.toDouble();
    return std::isnan(value) ? 0.0 : value;
}

// The result is in UTC whatever zone the date was set with. Midnight of 1 January 1970 in UTC is
// stored as 0; so is 02:00 that day at UTC+2, which reads back as 00:00 UTC, the same instant.
std::optional<QDateTime> Defaults::date(const QString& key) const {
    const Entry* entry = find(key);
    if (!entry || entry->kind != dateKind || !holds(entry->value, QMetaType::LongLong))
        return std::nullopt;
    QDateTime date = QDateTime::fromMSecsSinceEpoch(entry->value.toLongLong(), Qt::UTC);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

std::optional<QStringList> Defaults::textList(const QString& key) const {
    const Entry* entry = find(key);
    if (!entry || entry->kind != listKind || !holds(entry->value, QMetaType::QString))
        return std::nullopt;
    return decodeList(entry->value.toString());
}

std::optional<QByteArray> Defaults::bytes(const QString& key) const {
    const Entry* entry = find(key);
    if (!entry || entry->kind != bytesKind || !holds(entry->value, QMetaType::QByteArray))
        return std::nullopt;
    return entry->value.toByteArray();
}

void Defaults::setText(const QString& key, const QString& value) {
    store(key, {textKind, QVariant(value)});
}

// Kept as a qint64, the type SQLite gives back for an integer. A bool in the QVariant would fail
// the type check in boolean() until the next start reloaded it.
void Defaults::setBoolean(const QString& key, bool value) {
    store(key, {boolKind, QVariant(qint64{value ? 1 : 0})});
}

void Defaults::setInteger(const QString& key, qint64 value) {
    store(key, {integerKind, QVariant(value)});
}

void Defaults::setNumber(const QString& key, double value) {
    // SQLite would keep NaN as NULL, which reads back as nothing at all.
    store(key, {numberKind, QVariant(std::isnan(value) ? 0.0 : value)});
}

void Defaults::setDate(const QString& key, const QDateTime& value) {
    if (!value.isValid()) {
        qCWarning(logStorage, "✕ an invalid date was not stored under %s", qPrintable(key));
        return;
    }
    store(key, {dateKind, QVariant(qint64{value.toMSecsSinceEpoch()})});
}

void Defaults::setTextList(const QString& key, const QStringList& value) {
    store(key, {listKind, QVariant(encodeList(value))});
}

void Defaults::setBytes(const QString& key, const QByteArray& value) {
    store(key, {bytesKind, QVariant(value)});
}

// On the writer thread; says how it went.
bool Defaults::insertRow(QSqlDatabase& db, const QString& key, const Entry& entry) {
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO defaults (key, kind, value) VALUES (?, ?, ?)"));
    query.addBindValue(key);
    query.addBindValue(entry.kind);
    query.addBindValue(entry.value);
    if (execOrLog(query, "writing a default"))
        return true;
    qCWarning(logStorage, "✕ the default %s was not saved", qPrintable(key));
    return false;
}

// The value takes effect for this run either way; a save that failed is told in the window.
void Defaults::writeRow(const QString& key, const Entry& entry) {
    if (!database_.isOpen()) {
        database_.tell(false);
        return;
    }
    // The job holds copies and the shared unsaved_ set, not `this`, because it may still be queued
    // when this object is destroyed; the database runs what is queued before it closes.
    database_.write([database = &database_, unsaved = unsaved_, key, entry](QSqlDatabase& db) {
        // Each write overrides the mark of the one before: a failure followed by a success leaves
        // the key unmarked, so saved() then answers true.
        if (database->tell(insertRow(db, key, entry)))
            unsaved->remove(key);
        else
            unsaved->insert(key);
    });
}

Task<bool> Defaults::saved(QString key, std::stop_token token) {
    if (!database_.isOpen())
        co_return false;
    Completion<bool> done(std::move(token));
    // This job writes nothing. It is queued behind the writes already asked for, so by the time it
    // looks at the set, their results are in it. A key with no failed write gives true, even if it
    // was not written at all.
    database_.write([unsaved = unsaved_, resolver = done.resolver(), key](QSqlDatabase&) {
        resolver.resolve(!unsaved->contains(key));
    });
    co_return co_await done;
}

// Works in the opposite order to store(): the row is written first, and memory and the signal
// follow once that succeeded, so reads during the wait still give the old value. The parameters
// are taken by value because the coroutine outlives the caller's expression.
Task<bool> Defaults::setBytesWhenSaved(QString key, QByteArray value) {
    Entry entry{bytesKind, QVariant(value)};
    if (const Entry* stored = find(key); stored && *stored == entry)
        co_return true;
    if (!database_.isOpen()) {
        database_.tell(false, FailureShown::byCaller);
        co_return false;
    }
    Completion<bool> saved(scope_->token());
    database_.write([database = &database_, unsaved = unsaved_, resolver = saved.resolver(), key,
                     entry](QSqlDatabase& db) {
        const bool stored = database->tell(insertRow(db, key, entry), FailureShown::byCaller);
        // A failed write changes neither the row nor the value in memory, so a mark left by an
        // earlier write still holds.
        if (stored)
            unsaved->remove(key);
        resolver.resolve(stored);
    });
    if (!co_await saved)
        co_return false;
    state_->entries.insert(key, entry);
    Q_EMIT changed(key);
    co_return true;
}

// The common path of the plain setters. An equal entry ends here, with neither a write nor a
// signal.
void Defaults::store(const QString& key, Entry entry) {
    auto found = state_->entries.find(key);
    if (found != state_->entries.end() && found.value() == entry)
        return;
    // Has to come before the entry is moved into the hash, as the job copies it. emplace() then
    // replaces whatever the key held, and the signal comes last so that its receivers read the new
    // value.
    writeRow(key, entry);
    state_->entries.emplace(key, std::move(entry));
    Q_EMIT changed(key);
}

void Defaults::remove(const QString& key) {
    // An absent key ends here, without a statement or a signal.
    if (!state_->entries.remove(key))
        return;
    // With the database closed the value is gone for this run only: its row stays in the file, and
    // the failure is reported.
    if (!database_.isOpen()) {
        database_.tell(false);
        Q_EMIT changed(key);
        return;
    }
    // Queued after earlier writes of the same key, so none of them can bring the row back.
    database_.write([database = &database_, key](QSqlDatabase& db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("DELETE FROM defaults WHERE key = ?"));
        query.addBindValue(key);
        if (!database->tell(execOrLog(query, "removing a default")))
            qCWarning(logStorage, "✕ the default %s was not removed", qPrintable(key));
    });
    Q_EMIT changed(key);
}

void Defaults::preserveCorrupt(const QString& key) {
    // The copy keeps its kind and replaces an earlier one: "tavlin.language" goes to
    // "tavlin.language.corrupt". store() takes the entry by value, so the pointer into the hash is
    // no longer needed when the hash grows. An absent key copies nothing.
    if (const Entry* entry = find(key))
        store(key + QStringLiteral(".corrupt"), *entry);
}

void Defaults::reportUnreadable(const QString& key) {
    database_.storage().reportUnreadable(key);
}

void Defaults::flush() {
    database_.flush();
}

} // namespace tavlin
