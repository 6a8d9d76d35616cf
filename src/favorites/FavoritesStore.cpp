// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "favorites/FavoritesStore.h"

#include "core/Clock.h"
#include "core/Completion.h"
#include "core/Log.h"
#include "language/Localized.h"
#include "platform/Database.h"
#include "store/RankingApp.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace tavlin {

namespace {

// Holds the favourites as a list in memory backed by a database table. A toggle finds the app in
// the list and goes on to remove or insert; these await a write helper, which hands the database a
// function and waits for the Completion that function resolves. Only then is the list edited and
// the change signalled. The list is also the source for filling a new file, where every record
// gets its old id back.
constexpr const char* createTable =
    "CREATE TABLE IF NOT EXISTS favorites (id INTEGER PRIMARY KEY AUTOINCREMENT, appId INTEGER NOT NULL, "
    "name TEXT NOT NULL, developer TEXT NOT NULL, artworkURLString TEXT NOT NULL, genreName TEXT NOT NULL, "
    "addedAt INTEGER NOT NULL, regionCode TEXT NOT NULL DEFAULT '', savedRank INTEGER)";

// NULL and a value that does not convert both give nothing. Without the ok flag a text such as
// "abc" would pass as 0, which looks like a real number.
std::optional<std::int64_t> integerColumn(const QVariant& value) {
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    return ok ? std::optional<std::int64_t>(number) : std::nullopt;
}

// A row whose id or app id is unreadable cannot be a favourite; other columns read leniently.
std::optional<FavoriteApp> decodeRow(const QSqlQuery& row) {
    // The numbers are positions in the SELECT of load(), from 0 for id to 8 for savedRank; a
    // column added or moved there has to be moved here too.
    const auto recordId = integerColumn(row.value(0));
    const auto appId = integerColumn(row.value(1));
    if (!recordId || !appId)
        return std::nullopt;
    FavoriteApp favorite;
    favorite.recordId = *recordId;
    favorite.appId = *appId;
    favorite.name = row.value(2).toString();
    favorite.developer = row.value(3).toString();
    favorite.artworkURLString = row.value(4).toString();
    favorite.genreName = row.value(5).toString();
    // An unreadable time becomes the start of 1970 and the row is kept. Milliseconds since the
    // epoch carry no time zone, so the moment read equals the one bindColumns wrote.
    favorite.addedAt = QDateTime::fromMSecsSinceEpoch(integerColumn(row.value(6)).value_or(0), Qt::UTC);
    favorite.regionCode = row.value(7).toString();
    favorite.savedRank = integerColumn(row.value(8));
    return favorite;
}

// SQLite stores a null text as NULL, which the table refuses: an empty text is still a text.
QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

// An invalid QVariant is bound as NULL, so a favourite saved without a rank reads back through
// integerColumn as having none, not as rank 0.
QVariant nullable(const std::optional<std::int64_t>& value) {
    return value ? QVariant(qlonglong{*value}) : QVariant();
}

// An insert of `favorite`'s columns after those the statement binds first.
void bindColumns(QSqlQuery& query, const FavoriteApp& favorite) {
    // Values are bound by position, so this order must match the column lists of both INSERT
    // statements. In writeInsert appId fills the first placeholder; in insertAll the id is bound
    // before it and appId fills the second.
    query.addBindValue(qlonglong{favorite.appId});
    query.addBindValue(text(favorite.name));
    query.addBindValue(text(favorite.developer));
    query.addBindValue(text(favorite.artworkURLString));
    query.addBindValue(text(favorite.genreName));
    query.addBindValue(qlonglong{favorite.addedAt.toMSecsSinceEpoch()});
    query.addBindValue(text(favorite.regionCode));
    query.addBindValue(nullable(favorite.savedRank));
}

// Every favourite under its own record id, as a new file gets them back.
bool insertAll(QSqlDatabase& db, const std::vector<FavoriteApp>& favorites) {
    // The rows go in together or not at all: when the second of three fails, the rollback takes
    // the first out again.
    QSqlQuery create(db);
    create.prepare(QString::fromLatin1(createTable));
    if (!execOrLog(create, "creating the favourites table") || !db.transaction())
        return false;
    for (const FavoriteApp& favorite : favorites) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT INTO favorites (id, appId, name, developer, artworkURLString, "
                                     "genreName, addedAt, regionCode, savedRank) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // The ids are written explicitly because the records in memory keep theirs: with new ones,
        // a later remove() would delete the wrong row or none.
        query.addBindValue(qlonglong{favorite.recordId});
        bindColumns(query, favorite);
        if (!execOrLog(query, "restoring a favourite")) {
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

} // namespace

QString FavoritesSaveError::description() const {
    return localized("The favorite could not be saved.");
}

FavoritesStore::FavoritesStore(Database& database, QObject* parent)
    : QObject(parent)
    , database_(database) {
    load();
    // Registered after load(), so the list is already filled. The outer function copies favorites_
    // at the moment it is called; the inner one works on that copy and reads no member of the
    // store while it writes.
    database_.restoreWith(this, [this] {
        return [database = &database_, favorites = favorites_](QSqlDatabase& db) {
            database->tell(insertAll(db, favorites));
        };
    });
}

FavoritesStore::~FavoritesStore() {
    // The registered function holds this, so it has to be withdrawn before favorites_ is
    // destroyed.
    database_.forgetRestore(this);
}

void FavoritesStore::load() {
    std::vector<FavoriteApp> loaded;
    int unreadable = 0;
    bool tableUnreadable = false;
    // The function fills locals by reference, and they are read straight after the call, so this
    // relies on runNow having finished the work when it returns.
    database_.runNow([&](QSqlDatabase& db) {
        if (!database_.prepareTable(db, createTable, QStringLiteral("favorites"),
                                    "creating the favourites table"))
            return;
        QSqlQuery select(db);
        select.setForwardOnly(true);
        // AUTOINCREMENT ids only grow, so ordering by id gives the order of saving that
        // favorites() promises, and push_back in insert() continues it.
        select.prepare(QStringLiteral("SELECT id, appId, name, developer, artworkURLString, genreName, "
                                      "addedAt, regionCode, savedRank FROM favorites ORDER BY id"));
        // A table of another shape is left as it is; the window says it could not be read.
        tableUnreadable = !execOrLog(select, "loading the favourites");
        if (tableUnreadable)
            return;
        while (select.next()) {
            if (auto favorite = decodeRow(select))
                loaded.push_back(std::move(*favorite));
            else
                ++unreadable;
        }
    });
    favorites_ = std::move(loaded);
    if (unreadable > 0)
        qCWarning(logStorage, "✕ %d unreadable favourites were left in the database", unreadable);
    // With three rows of which one has the app id "abc", two are loaded and unreadable is 1; that
    // row stays in the table, and the report is made once however many rows failed.
    if (unreadable > 0 || tableUnreadable)
        database_.storage().reportUnreadable(QStringLiteral("favorites"));
    qCDebug(logStorage, "· %lld favourites loaded", static_cast<long long>(favorites_.size()));
}

bool FavoritesStore::contains(const QString& identityKey) const {
    return std::ranges::any_of(
        favorites_, [&](const FavoriteApp& favorite) { return favorite.identityKey() == identityKey; });
}

// Two records of the same app and region share one key, so the set can be smaller than the list.
QSet<QString> FavoritesStore::identityKeys() const {
    QSet<QString> keys;
    for (const FavoriteApp& favorite : favorites_)
        keys.insert(favorite.identityKey());
    return keys;
}

// Gives the new row's id, or nothing on failure. The reference must outlive the wait: insert()
// holds the favourite in its own coroutine frame until this returns.
Task<std::optional<std::int64_t>> FavoritesStore::writeInsert(const FavoriteApp& favorite) {
    if (!database_.isOpen()) {
        database_.tell(false, FailureShown::byCaller);
        co_return std::nullopt;
    }
    Completion<std::optional<std::int64_t>> written(scope_.token());
    // The function takes its own copy of the favourite and does not capture the store. Both of its
    // ways out resolve the Completion; one that did not would leave insert() waiting.
    database_.write([database = &database_, resolver = written.resolver(), favorite](QSqlDatabase& db) {
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("INSERT INTO favorites (appId, name, developer, artworkURLString, "
                           "genreName, addedAt, regionCode, savedRank) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        bindColumns(query, favorite);
        if (!database->tell(execOrLog(query, "saving a favourite"), FailureShown::byCaller)) {
            resolver.resolve(std::nullopt);
            return;
        }
        resolver.resolve(integerColumn(query.lastInsertId()));
    });
    co_return co_await written;
}

// True means the statement ran, not that a row went: deleting an id the table does not have also
// succeeds.
Task<bool> FavoritesStore::writeRemove(std::int64_t recordId) {
    if (!database_.isOpen())
        co_return database_.tell(false, FailureShown::byCaller);
    Completion<bool> written(scope_.token());
    database_.write([database = &database_, resolver = written.resolver(), recordId](QSqlDatabase& db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("DELETE FROM favorites WHERE id = ?"));
        query.addBindValue(qlonglong{recordId});
        resolver.resolve(database->tell(execOrLog(query, "removing a favourite"), FailureShown::byCaller));
    });
    co_return co_await written;
}

Task<FavoriteApp> FavoritesStore::insert(FavoriteApp favorite) {
    const std::optional<std::int64_t> recordId = co_await writeInsert(favorite);
    if (!recordId)
        throw FavoritesSaveError{};
    // Reached only after a successful write; the throw above leaves the list untouched. The record
    // joins the list before the signal, so a listener reading favorites() finds it there.
    favorite.recordId = *recordId;
    favorites_.push_back(favorite);
    Q_EMIT changed();
    co_return favorite;
}

Task<void> FavoritesStore::remove(std::int64_t recordId) {
    if (!co_await writeRemove(recordId))
        throw FavoritesSaveError{};
    // The list is searched after the wait, as it may have changed meanwhile. With ids 4, 7 and 9
    // and recordId 7, the kept records close up to 4 and 9, and the returned tail is the one
    // element to erase. An empty tail sends no signal.
    const auto removed = std::ranges::remove(favorites_, recordId, &FavoriteApp::recordId);
    if (removed.empty())
        co_return;
    favorites_.erase(removed.begin(), removed.end());
    Q_EMIT changed();
}

// The parameters are taken by value because the coroutine can suspend and must not depend on the
// caller's objects.
Task<std::optional<FavoriteToggle>> FavoritesStore::toggle(RankingApp app, QString regionCode,
                                                           std::optional<std::int64_t> savedRank) {
    const std::optional<std::int64_t> appId = app.numericAppId();
    if (!appId)
        co_return std::nullopt;
    // The region is compared exactly, so "us" and "US" count as different storefronts.
    const auto existing = std::ranges::find_if(favorites_, [&](const FavoriteApp& favorite) {
        return favorite.appId == *appId && favorite.regionCode == regionCode;
    });
    if (existing != favorites_.end()) {
        // The iterator must not be used after this wait, since remove() erases the element it
        // points to; the id is passed as a copy.
        co_await remove(existing->recordId);
        co_return FavoriteToggle::removed;
    }
    FavoriteApp favorite;
    favorite.appId = *appId;
    favorite.name = app.name;
    favorite.developer = app.developer;
    favorite.artworkURLString = app.artworkURLString;
    favorite.genreName = app.category;
    favorite.addedAt = Clock::shared().now();
    favorite.regionCode = std::move(regionCode);
    favorite.savedRank = savedRank;
    co_await insert(std::move(favorite));
    co_return FavoriteToggle::added;
}

} // namespace tavlin
