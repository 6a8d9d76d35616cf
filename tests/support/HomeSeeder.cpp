// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// tavlin-home-seeder: fills a throw-away home with what a user keeps (favourites, an LLM account, saved
// research reports and Treasure reports) through the program's own stores, and later checks that all of
// it is still there and decodes. The home comes from the XDG variables, as for the program.
//   tavlin-home-seeder seed LLM_BASE_URL   writes the records
//   tavlin-home-seeder check               exit status 0 when every record is there, else 1 with the reasons
#include "core/Json.h"
#include "core/Offload.h"
#include "favorites/FavoritesStore.h"
#include "llm/LLMAccount.h"
#include "llm/LLMAccountStore.h"
#include "platform/AppPaths.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "research/model/MissionHistoryStore.h"
#include "treasure/TreasureHistoryStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimeZone>
#include <cstdio>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;

namespace {

// Both seed and check derive their ids from these constants, so a home seeded before a change here
// fails a check built after it. The favourites run from 9100000001 to 9100000006, beyond what 32
// bits hold.
constexpr std::int64_t firstFavoriteId = 9'100'000'001;
constexpr int favoriteCount = 6;
constexpr int missionCount = 4;
constexpr int treasureCount = 3;
// Fixed rather than generated, because check runs in another process and looks for this same id.
const QUuid accountId = QUuid(u"5D4C7E2A-1B3F-4E6A-9C8D-0F1E2D3C4B5A"_s);

// The prompt is also the key by which check recognises a mission, so it must differ for each
// index.
QString missionPrompt(int index) {
    return u"Seeded mission %1: a journal for night-shift nurses"_s.arg(index);
}

// This range starts 100 million above the favourites' ids, so the two kinds of record do not share
// an app id.
std::int64_t treasureAppId(int index) {
    return 9'200'000'001 + index;
}

// The offset counts minutes from 09:00 UTC: 0 gives 09:00 and 100 gives 10:40. The stored times
// therefore depend neither on the day of the run nor on the machine's zone.
QDateTime seededTime(int offset) {
    return QDateTime(QDate(2026, 3, 1), QTime(9, 0), QTimeZone::utc()).addSecs(offset * 60);
}

// Turns a coroutine into a plain yes or no by running the event loop until it ends. A throw and a
// timeout of 20 seconds both give false.
bool runToEnd(Task<void> task) {
    bool finished = false;
    bool failed = false;
    // The lambda captures nothing: what the coroutine needs comes in as parameters. The two flags
    // are references to locals of runToEnd, so the wrapper must not outlive this call.
    auto wrapper = [](Task<void> inner, bool& done, bool& failure) -> Task<void> {
        try {
            co_await inner;
        } catch (...) {
            failure = true;
        }
        // Set after the catch, so a task that threw ends the loop at once instead of using up the
        // guard.
        done = true;
    };
    auto running = wrapper(std::move(task), finished, failed);
    QDeadlineTimer guard(20000);
    while (!finished && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return finished && !failed;
}

// Inserts one record at a time, each awaited before the next is built, so the first insert that
// throws ends the series. The store is held by reference and must outlive the task.
Task<void> insertFavorites(FavoritesStore& favorites) {
    for (int index = 0; index < favoriteCount; ++index) {
        FavoriteApp favorite;
        favorite.appId = firstFavoriteId + index;
        favorite.name = u"Seeded favourite %1"_s.arg(index);
        favorite.developer = u"Seed Studio"_s;
        favorite.genreName = u"Productivity"_s;
        favorite.addedAt = seededTime(index);
        // Even indexes go to "us" and odd ones to "gb", which gives three favourites in each
        // storefront.
        favorite.regionCode = index % 2 == 0 ? u"us"_s : u"gb"_s;
        favorite.savedRank = 10 + index;
        co_await favorites.insert(std::move(favorite));
    }
}

MissionHistoryEntry mission(int index) {
    MissionHistoryEntry entry;
    entry.prompt = missionPrompt(index);
    entry.regionCode = u"us"_s;
    MissionCompetitor rival;
    // The rival carries the id of the favourite with the same index, here as text.
    rival.appId = QString::number(firstFavoriteId + index);
    rival.name = u"Rival %1"_s.arg(index);
    entry.competitors = {rival};
    entry.report.title = u"MVP Opportunity Report"_s;
    entry.report.sections = {{u"s0"_s, u"Where the gap is"_s, u"Nurses log shifts on paper."_s, u""_s}};
    return entry;
}

TreasureReport treasure(int index) {
    TreasureReport report;
    report.app.appId = treasureAppId(index);
    report.app.name = u"Treasure app %1"_s.arg(index);
    report.generatedAt = seededTime(100 + index);
    report.regionCount = 3;
    report.reviewCount = 2;
    // The figures agree with the two reviews below: ratings 4 and 3 average 3.5.
    report.averageRating = 3.5;
    report.reviews = {{u"r1"_s, u"us"_s, 4, u"Good"_s, u"Syncs well"_s, u"1.0"_s, seededTime(1)},
                      {u"r2"_s, u"gb"_s, 3, u"Slow"_s, u"Crashes on start"_s, u"1.0"_s, seededTime(2)}};
    return report;
}

// Favourites go first, and a failure there returns 1 before any account or report is written. The
// reports are saved through their stores, while the account is encoded straight under the account
// store's key.
int seed(Database& database, Defaults& defaults, const QString& llmBaseUrl) {
    FavoritesStore favorites(database);
    if (!runToEnd(insertFavorites(favorites))) {
        std::fputs("the favourites could not be saved\n", stderr);
        return 1;
    }
    const std::vector<LLMAccount> accounts{
        {accountId, u"custom"_s, llmBaseUrl, u"stand-in"_s, true, seededTime(0)}};
    defaults.setBytes(LLMAccountStore::accountsKey, json::encode(accounts));
    MissionHistoryStore missions(defaults);
    for (int index = 0; index < missionCount; ++index)
        missions.save(mission(index));
    TreasureHistoryStore treasures(defaults);
    for (int index = 0; index < treasureCount; ++index)
        treasures.save(treasure(index));
    // Defaults is built on the database and its values lie in a table there, so it is flushed
    // first. In the other order, a value it still held could miss the database's flush.
    defaults.flush();
    database.flush();
    return 0;
}

// What is wrong with the home, one line each; empty when every seeded record is there.
QStringList problems(Database& database, Defaults& defaults) {
    QStringList found;
    QString integrity;
    int storedFavorites = 0;
    QStringList corruptKeys;
    // The lambda fills the locals above by reference and they are read right after the call, so
    // this relies on runNow finishing the lambda before it returns.
    database.runNow([&](QSqlDatabase& db) {
        QSqlQuery query(db);
        // SQLite answers a single row "ok" for a sound file. If the query fails, the text stays
        // empty and is reported below as a failed integrity check.
        if (query.exec(u"PRAGMA integrity_check"_s) && query.next())
            integrity = query.value(0).toString();
        // Counted in SQL, without decoding, to be compared with what the store manages to load.
        if (query.exec(u"SELECT count(*) FROM favorites"_s) && query.next())
            storedFavorites = query.value(0).toInt();
        if (query.exec(u"SELECT key FROM defaults WHERE key LIKE '%.corrupt'"_s))
            while (query.next())
                corruptKeys << query.value(0).toString();
    });
    // Returns at once, since without a database each later test would only add a follow-on
    // complaint.
    if (!database.isOpen())
        return {u"the database does not open"_s};
    if (integrity != u"ok"_s)
        found << u"integrity check: %1"_s.arg(integrity);
    if (!corruptKeys.isEmpty())
        found << u"values were set aside as undecodable: %1"_s.arg(corruptKeys.join(u", "_s));

    const FavoritesStore favoriteStore(database);
    const auto& favorites = favoriteStore.favorites();
    // A row that does not decode shows up as a difference, such as 5 of 6. This covers favourites
    // added besides the seeded ones too.
    if (int(favorites.size()) != storedFavorites)
        found << u"%1 of %2 stored favourites decode"_s.arg(favorites.size()).arg(storedFavorites);
    // Looks for each seeded id by itself, so further favourites in the home do no harm and each
    // missing one gets its own line.
    for (int index = 0; index < favoriteCount; ++index)
        if (std::ranges::none_of(favorites,
                                 [&](const FavoriteApp& f) { return f.appId == firstFavoriteId + index; }))
            found << u"favourite %1 is missing"_s.arg(firstFavoriteId + index);

    const auto accounts = json::decode<std::vector<LLMAccount>>(
        defaults.bytes(LLMAccountStore::accountsKey).value_or(QByteArray()));
    // Tested before the search, because the result may be dereferenced only when decoding
    // succeeded.
    if (!accounts)
        found << u"the LLM accounts do not decode"_s;
    else if (std::ranges::none_of(*accounts, [](const LLMAccount& a) { return a.id == accountId; }))
        found << u"the seeded LLM account is missing"_s;

    const MissionHistoryStore missionHistory(defaults);
    const auto& missions = missionHistory.entries();
    // Compares prompts, not positions, so the order in which the store lists its entries does not
    // matter.
    for (int index = 0; index < missionCount; ++index)
        if (std::ranges::none_of(missions, [&](const auto& e) { return e.prompt == missionPrompt(index); }))
            found << u"saved mission %1 is missing"_s.arg(index);
    const TreasureHistoryStore treasureHistory(defaults);
    const auto& treasures = treasureHistory.entries();
    for (int index = 0; index < treasureCount; ++index)
        if (std::ranges::none_of(treasures,
                                 [&](const auto& e) { return e.outline.app.appId == treasureAppId(index); }))
            found << u"saved Treasure report %1 is missing"_s.arg(index);
    return found;
}

// Prints the whole list to stderr before giving the status, so one run shows each problem found.
int check(Database& database, Defaults& defaults) {
    const QStringList found = problems(database, defaults);
    for (const QString& problem : found)
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    return found.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Qt derives an application's data folders from this name, so it is set before dataDir() is
    // called.
    QCoreApplication::setApplicationName(u"TavlinOnline"_s);
    const QStringList arguments = QCoreApplication::arguments();
    StorageStatus storage;
    Database database(AppPaths::dataDir() + u"/tavlin.sqlite"_s, storage);
    Defaults defaults(database);
    // Stays 2 when the arguments fit neither form, which tells wrong usage from a failed seed or
    // check, both 1.
    int status = 2;
    if (arguments.size() == 3 && arguments[1] == u"seed"_s)
        status = seed(database, defaults, arguments[2]);
    else if (arguments.size() == 2 && arguments[1] == u"check"_s)
        status = check(database, defaults);
    else
        std::fputs("usage: tavlin-home-seeder seed LLM_BASE_URL | check\n", stderr);
    // The stores' background counts stopped as the stores went; they end here.
    finishStoppedWork();
    // Flushed again after the background work has ended, in the same order as in seed, for writes
    // that came after the flush there.
    defaults.flush();
    database.flush();
    return status;
}
