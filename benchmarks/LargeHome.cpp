// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "LargeHome.h"

#include "ChildHome.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "favorites/FavoritesStore.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "ranks/RankHistoryRetentionSetting.h"
#include "ranks/RankSnapshotStore.h"
#include "research/model/MissionHistoryStore.h"
#include "store/StoreRegion.h"
#include "treasure/TreasureHistoryStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <span>

namespace {

using namespace tavlin;

// Writes generated data into a child's home in two ways. The large home goes through the program's
// stores, with await() running the event loop until each coroutine is done. The year of history
// uses the store only to prepare the database and its retention, closes it, and then inserts
// encoded batches through a separate SQL connection. Contents derive from indices and times from
// the current moment, so runs have the same shape but not the same bytes.
constexpr int favoriteCount = 500;
constexpr int missionCount = 20;
constexpr int treasureCount = 80;
constexpr int reviewsPerReport = 200;
constexpr qint64 historyRows = 500'000;
constexpr int chartRows = 200;

// Turns a coroutine into a blocking call for up to 60 seconds. An empty result means that the task
// threw or time ran out; callers cannot tell which.
template <class T>
std::optional<T> await(Task<T> task) {
    std::optional<T> result;
    bool failed = false;
    // The wrapper takes everything as parameters, since those live in the coroutine's frame and
    // captures would not.
    auto runner = [](Task<T> inner, std::optional<T>& out, bool& failure) -> Task<void> {
        try {
            out.emplace(co_await inner);
        } catch (...) {
            // Without this flag a task that throws would keep the loop below waiting until the
            // guard expires.
            failure = true;
        }
    }(std::move(task), result, failed);
    QDeadlineTimer guard(60'000);
    while (!result && !failed && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return result;
}

// Steps through the 12 words three at a time, so a text repeats after four: seed 1 gives dark,
// great, crash, design, dark and so on. Seeds must not be negative, or the index could be.
QString words(int seed, int count) {
    static const QStringList vocabulary{
        QStringLiteral("sync"),   QStringLiteral("crash"), QStringLiteral("widget"), QStringLiteral("price"),
        QStringLiteral("design"), QStringLiteral("login"), QStringLiteral("backup"), QStringLiteral("dark"),
        QStringLiteral("mode"),   QStringLiteral("slow"),  QStringLiteral("great"),  QStringLiteral("ads")};
    QStringList picked;
    for (int i = 0; i < count; ++i)
        picked.append(vocabulary[(seed * 7 + i * 3) % vocabulary.size()]);
    return picked.join(u' ');
}

MissionHistoryEntry mission(int index, const QDateTime& at) {
    MissionHistoryEntry entry;
    entry.prompt = QStringLiteral("Saved mission %1: a planner for shared flats").arg(index);
    entry.regionCode = QStringLiteral("us");
    entry.savedAt = at;
    entry.id = QUuid::createUuid();
    entry.report.title = QStringLiteral("MVP Opportunity Report");
    // Sections of neighbouring missions share long texts, because the seed is a sum: section 1 of
    // mission 0 equals section 0 of mission 1.
    for (int section = 0; section < 8; ++section)
        entry.report.sections.push_back(
            {QStringLiteral("s%1").arg(section), words(section, 4), words(index + section, 120), {}});
    return entry;
}

TreasureHistoryEntry treasure(int index, const QDateTime& at) {
    TreasureReport report;
    report.app.appId = 9'300'000'000 + index;
    report.app.name = QStringLiteral("Saved scan %1").arg(index);
    report.generatedAt = at;
    report.regionCount = 5;
    report.reviewCount = reviewsPerReport;
    report.averageRating = 3.5;
    // Review ids restart at 0 in each report, so they are unique only within one. The ratings
    // cycle through 1 to 5.
    for (int review = 0; review < reviewsPerReport; ++review)
        report.reviews.push_back({QString::number(review), QStringLiteral("us"), 1 + review % 5,
                                  words(review, 3), words(index * reviewsPerReport + review, 40),
                                  QStringLiteral("2.%1").arg(review % 9), at});
    return {QUuid::createUuid(), at, std::move(report)};
}

// Ids within a chart are distinct, because 7 and 997 share no factor and there are fewer than 997
// rows. Each batch shifts them by one: the app at rank 2 in batch 0, 400000007, is at rank 1 in
// batch 7.
std::vector<RankingApp> chart(int batch) {
    std::vector<RankingApp> rows(chartRows);
    for (int i = 0; i < chartRows; ++i) {
        rows[std::size_t(i)].appId = QString::number(400'000'000 + (i * 7 + batch) % 997);
        rows[std::size_t(i)].rank = i + 1;
    }
    return rows;
}

bool fillHistory(RankSnapshotStore& history, const QDateTime& now) {
    // Every storefront's free, paid and grossing charts, a batch every few hours back to the start of the
    // retention, until the history holds its rows.
    static const QStringList regions{QStringLiteral("us"), QStringLiteral("gb"), QStringLiteral("de"),
                                     QStringLiteral("fr"), QStringLiteral("jp"), QStringLiteral("cn"),
                                     QStringLiteral("br"), QStringLiteral("in"), QStringLiteral("ca"),
                                     QStringLiteral("au")};
    // 500,000 rows at 200 a chart make 2,500 batches.
    const qint64 batches = historyRows / chartRows;
    for (qint64 batch = 0; batch < batches; ++batch) {
        const QString region = regions[int(batch % regions.size())];
        // The feed changes after each round of ten regions, and the time after each 30 batches.
        // Batch 47 is region 7 ("in") with 47 / 10 = 4, 4 % 3 = 1, the paid feed, dated three
        // hours and one minute ago.
        const ChartFeed feed =
            std::array{ChartFeed::free, ChartFeed::paid, ChartFeed::grossing}[(batch / regions.size()) % 3];
        // The extra 60 seconds put even the newest batch in the past. The last one, 2,499, lies 83
        // steps or 249 hours further back.
        const QDateTime at = now.addSecs(-3 * 3600 * (batch / (regions.size() * 3)) - 60);
        if (!await(history.record(chart(int(batch)), region, feed, 0, at)))
            return false;
    }
    // The store's own count must match exactly, so lost rows, or rows that were there before, give
    // false. A failed count is taken as 0.
    return await(history.entryCount()).value_or(0) == historyRows;
}

// Returns a bool because await() keeps its result in a std::optional, which cannot hold void.
Task<bool> keepHistoryFor(RankSnapshotStore& history, int days) {
    co_await history.applyHistoryDays(days);
    co_return true;
}

// Ranks lie 7,919 ids apart, and 200 of them span less than 5,000,000, so no id repeats within a
// chart. Rank 1 of chart 0 is 1400007919 on day 0 and 1400007950 on day 1. The sum still fits an
// int.
RankSnapshotStore::Row yearRow(int rank, int day, int chart) {
    return {QString::number(1'400'000'000 + (rank * 7919 + day * 31 + chart * 101) % 5'000'000), rank};
}

// One transaction of raw inserts without a journal: a year of record() calls would take hours.
bool insertYear(const QString& path, const QDateTime& now) {
    const QString name = QStringLiteral("year-of-history");
    bool written = false;
    {
        // The connection has a name of its own, so the default one stays untouched. The block
        // around it ends the life of the query and the handle before the connection is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("PRAGMA journal_mode=DELETE")) &&
            query.exec(QStringLiteral("PRAGMA synchronous=OFF")) && db.transaction()) {
            // The statement names no columns, so the six values bound below must follow the column
            // order of the table, which has to exist already.
            written = query.prepare(QStringLiteral("INSERT INTO rank_batches VALUES (?, ?, ?, ?, ?, ?)"));
            const std::span<const QString> regions = StoreRegionCatalog::allCodes();
            // All three loops test the flag, so the first insert that fails ends them all.
            for (int day = 0; written && day < 365; ++day)
                for (std::size_t region = 0; written && region < regions.size(); ++region)
                    for (int feed = 0; written && feed < 3; ++feed) {
                        // Numbers each pair of region and feed: region 2 with feed 1 is chart 7.
                        const int chart = int(region) * 3 + feed;
                        std::vector<RankSnapshotStore::Row> rows;
                        rows.reserve(chartRows);
                        for (int rank = 1; rank <= chartRows; ++rank)
                            rows.push_back(yearRow(rank, day, chart));
                        query.addBindValue(regions[region]);
                        query.addBindValue(rawValue(std::array{ChartFeed::free, ChartFeed::paid,
                                                               ChartFeed::grossing}[std::size_t(feed)]));
                        query.addBindValue(0);
                        // Days are 86,400 seconds apart and charts seven, so day 1 of chart 7 is
                        // dated 86,449 seconds before now.
                        query.addBindValue(qlonglong{now.toSecsSinceEpoch() - day * 86'400LL - chart * 7});
                        query.addBindValue(chartRows);
                        query.addBindValue(RankSnapshotStore::encodeRows(rows));
                        written = query.exec();
                    }
            // The mode can change only after the commit. The count then confirms one batch for
            // each day, region and feed.
            written = written && db.commit() && query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) &&
                      query.exec(QStringLiteral("SELECT count(*) FROM rank_batches")) && query.next() &&
                      query.value(0).toLongLong() == 365LL * qsizetype(regions.size()) * 3;
        }
    }
    // Qt wants no query or handle of a connection left when it is removed.
    QSqlDatabase::removeDatabase(name);
    return written;
}

} // namespace

// The block opens the program's stores on the file first, because insertYear() expects the table
// to be there, and sets the 365-day retention before any old rows exist.
bool seedYearOfHistory(const ChildHome& home) {
    const QString path = home.filePath(QStringLiteral("data/TavlinOnline/tavlin.sqlite"));
    {
        StorageStatus storage;
        Database database(path, storage);
        Defaults defaults(database);
        RankHistoryRetentionSetting retention{defaults};
        RankSnapshotStore history(database, retention);
        auto keep = keepHistoryFor(history, 365);
        if (!await(std::move(keep)))
            return false;
        // Writes out pending defaults while the database is still open.
        defaults.flush();
    }
    // Runs after the block has closed the stores, because SQLite needs the file to itself to leave
    // WAL mode.
    const bool written = insertYear(path, QDateTime::currentDateTimeUtc());
    if (!written)
        qWarning("the year of rank history could not be written");
    return written;
}

// The parts are saved one after another and not undone, so a false result can leave a partly
// filled home.
bool seedLargeHome(const ChildHome& home) {
    // Silences the info messages of this category for the whole process, and the rule stays in
    // force after the return.
    QLoggingCategory::setFilterRules(QStringLiteral("tavlin.cache.info=false"));
    StorageStatus storage;
    Database database(home.filePath(QStringLiteral("data/TavlinOnline/tavlin.sqlite")), storage);
    Defaults defaults(database);
    FavoritesStore favorites(database);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int index = 0; index < favoriteCount; ++index) {
        FavoriteApp favorite;
        favorite.appId = 9'100'000'000 + index;
        favorite.name = QStringLiteral("Favourite %1").arg(index);
        favorite.developer = QStringLiteral("Studio %1").arg(index % 40);
        favorite.genreName = QStringLiteral("Productivity");
        favorite.addedAt = now.addSecs(-60 * index);
        favorite.regionCode = index % 3 == 0 ? QStringLiteral("gb") : QStringLiteral("us");
        favorite.savedRank = 1 + index % 200;
        if (!await(favorites.insert(std::move(favorite)))) {
            qWarning("the large home's favourites could not be saved");
            return false;
        }
    }
    std::vector<MissionHistoryEntry> missions;
    for (int index = 0; index < missionCount; ++index)
        missions.push_back(mission(index, now.addSecs(-3600 * index)));
    // The whole list is encoded as one value under the key the history store declares, not as one
    // record for each mission.
    defaults.setBytes(MissionHistoryStore::defaultsKey, json::encode(missions));
    std::vector<TreasureHistoryEntry> treasures;
    for (int index = 0; index < treasureCount; ++index)
        treasures.push_back(treasure(index, now.addSecs(-3600 * index)));
    // This single value holds 80 reports with 16,000 reviews between them.
    defaults.setBytes(TreasureHistoryStore::defaultsKey, json::encode(treasures));
    RankHistoryRetentionSetting retention{defaults};
    RankSnapshotStore history(database, retention);
    // The result is kept instead of returning at once, so what was written is flushed even when
    // the history falls short.
    const bool filled = fillHistory(history, now);
    if (!filled)
        qWarning("the large home's rank history could not be filled");
    // The defaults are built on the database, so they go first; the other way round, their values
    // could miss the database's flush.
    defaults.flush();
    database.flush();
    return filled;
}
