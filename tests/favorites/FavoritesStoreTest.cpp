// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "favorites/FavoritesStore.h"

#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "store/RankingApp.h"
#include "tests/support/DamagedBulk.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/RefusingTable.h"
#include "tests/support/RunTask.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// These tests drive the favourites store over a real database file in a temporary folder and
// compare what it shows in memory with what a second opening reads back. Store calls are tasks,
// which runTask carries to their end, handing back the result or letting the exception out. Where
// a test needs the saved state, an inner block closes the first database before the file is
// reopened, made read-only or damaged. The last test goes further and has the file replaced while
// the settings and the store are in use.
FavoriteApp favorite(std::int64_t appId, const char* region, std::optional<std::int64_t> savedRank = {}) {
    FavoriteApp record;
    record.appId = appId;
    record.name = QStringLiteral("Notes & Co");
    record.developer = QStringLiteral("Maker");
    record.genreName = QStringLiteral("Productivity");
    record.addedAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    record.regionCode = QString::fromLatin1(region);
    record.savedRank = savedRank;
    return record;
}

// The id is text here, while a favourite holds a number, so toggle has to convert it. That lets a
// test pass an id that is no number at all.
RankingApp chartRow(const char* id) {
    RankingApp row;
    row.appId = QString::fromLatin1(id);
    row.rank = 5;
    row.name = QStringLiteral("Chart App");
    row.category = QStringLiteral("Games");
    return row;
}

// Each test gets its own fixture object and so its own empty folder; nothing saved by one test is
// seen by another.
class FavoritesStoreTest : public testing::Test {
protected:
    QTemporaryDir dir;
    // Members are initialised in the order they are declared, so dir must stay above path, which
    // is built from it.
    QString path = dir.path() + QStringLiteral("/tavlin.sqlite");
};

} // namespace

TEST_F(FavoritesStoreTest, AFavouriteSurvivesARestartWithAllItsFields) {
    {
        // Status, database and store are declared in the order they depend on each other, and are
        // destroyed in reverse. The end of the block closes the file, so the checks below rest on
        // what was written to it.
        StorageStatus storage;
        Database database(path, storage);
        FavoritesStore store(database);
        QSignalSpy changes(&store, &FavoritesStore::changed);
        const FavoriteApp saved = test::runTask(store.insert(favorite(1234, "us", 7)));
        // The same app in another region is a favourite of its own, 1234-gb beside 1234-us, so two
        // changes are signalled. It has no saved rank, which must come back as absent and not as
        // 0.
        test::runTask(store.insert(favorite(1234, "gb")));
        EXPECT_GT(saved.recordId, 0);
        EXPECT_EQ(changes.count(), 2);
    }
    StorageStatus storage;
    Database reopened(path, storage);
    FavoritesStore store(reopened);
    ASSERT_EQ(store.favorites().size(), 2u);
    const FavoriteApp& first = store.favorites()[0];
    EXPECT_EQ(first.identityKey(), QStringLiteral("1234-us"));
    EXPECT_EQ(first.name, QStringLiteral("Notes & Co"));
    EXPECT_EQ(first.addedAt, QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));
    EXPECT_EQ(first.savedRank, 7);
    EXPECT_EQ(store.favorites()[1].savedRank, std::nullopt);
    EXPECT_TRUE(store.contains(QStringLiteral("1234-gb")));
    // Identity keys are compared with case, so a region in capitals finds nothing.
    EXPECT_FALSE(store.contains(QStringLiteral("1234-GB")));

    test::runTask(store.remove(first.recordId));
    EXPECT_EQ(store.identityKeys(), QSet<QString>{QStringLiteral("1234-gb")});
}

TEST_F(FavoritesStoreTest, AFailedSaveOrRemovalThrowsAndChangesNothing) {
    StorageStatus storage;
    Database database(path, storage);
    FavoritesStore store(database);
    const FavoriteApp kept = test::runTask(store.insert(favorite(1, "us")));
    // Writes are refused after the first insert, so that the removal below has a real record to
    // fail on. The spy starts later still, and its count of 0 covers the failing calls alone.
    test::refuseWrites(path);
    QSignalSpy changes(&store, &FavoritesStore::changed);

    EXPECT_THROW(test::runTask(store.insert(favorite(2, "us"))), FavoritesSaveError);
    EXPECT_THROW(test::runTask(store.remove(kept.recordId)), FavoritesSaveError);
    // No favourite has the key 3-us, so this toggle takes the adding path and fails there.
    EXPECT_THROW(test::runTask(store.toggle(chartRow("3"), QStringLiteral("us"), 5)), FavoritesSaveError);

    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(store.identityKeys(), QSet<QString>{QStringLiteral("1-us")});
}

TEST_F(FavoritesStoreTest, AReadOnlyDatabaseShowsItsFavouritesAndRefusesChanges) {
    std::int64_t keptId = 0;
    {
        StorageStatus storage;
        Database database(path, storage);
        // The unnamed store lives until the end of the full expression, long enough for the task
        // to finish and the new record's id to be copied out.
        keptId = test::runTask(FavoritesStore(database).insert(favorite(1, "us"))).recordId;
    }
    // The folder is locked after the first database has closed and before the second opens, so
    // opening itself must cope with a read-only place. Declared first, the lock also outlasts the
    // database.
    test::ReadOnlyFolder locked(dir.path());
    StorageStatus storage;
    Database database(path, storage);
    FavoritesStore store(database);
    EXPECT_EQ(store.identityKeys(), QSet<QString>{QStringLiteral("1-us")});
    EXPECT_THROW(test::runTask(store.insert(favorite(2, "us"))), FavoritesSaveError);
    EXPECT_THROW(test::runTask(store.remove(keptId)), FavoritesSaveError);
    EXPECT_EQ(store.identityKeys(), QSet<QString>{QStringLiteral("1-us")});
}

// Without a database a favourite is not kept anywhere, so it is not shown as saved.
TEST_F(FavoritesStoreTest, WithoutADatabaseNoFavouriteIsTakenForSaved) {
    QDir().mkpath(path); // the database's name taken by a folder
    StorageStatus storage;
    Database database(path, storage);
    // If the open succeeded, the checks below would test an ordinary store, so the test stops
    // here.
    ASSERT_FALSE(database.isOpen());
    FavoritesStore store(database);
    EXPECT_THROW(test::runTask(store.insert(favorite(1, "us"))), FavoritesSaveError);
    EXPECT_THROW(test::runTask(store.toggle(chartRow("2"), QStringLiteral("us"), 5)), FavoritesSaveError);
    EXPECT_TRUE(store.favorites().empty());
}

TEST_F(FavoritesStoreTest, ToggleAddsInThePageRegionAndRemovesOnlyTheFirstMatch) {
    StorageStatus storage;
    Database database(path, storage);
    FavoritesStore store(database);
    // The app is already saved for gb. Toggling it on the us page must add a second favourite, not
    // remove this one.
    test::runTask(store.insert(favorite(42, "gb")));

    EXPECT_EQ(test::runTask(store.toggle(chartRow("42"), QStringLiteral("us"), 5)), FavoriteToggle::added);
    ASSERT_EQ(store.favorites().size(), 2u);
    const FavoriteApp& added = store.favorites()[1];
    EXPECT_EQ(added.identityKey(), QStringLiteral("42-us"));
    // The genre comes from the chart row's category, and the region and saved rank from toggle's
    // own arguments.
    EXPECT_EQ(added.genreName, QStringLiteral("Games"));
    EXPECT_EQ(added.savedRank, 5);

    // Insert accepts a second record with the key 42-us, making three favourites: gb, us, us.
    // Toggle then takes away one of the pair, so the key is still found and two records remain.
    test::runTask(store.insert(favorite(42, "us")));
    EXPECT_EQ(test::runTask(store.toggle(chartRow("42"), QStringLiteral("us"), {})), FavoriteToggle::removed);
    EXPECT_TRUE(store.contains(QStringLiteral("42-us")));
    EXPECT_TRUE(store.contains(QStringLiteral("42-gb")));

    // An id that is not a number gives neither added nor removed, and the list keeps its two
    // records.
    EXPECT_EQ(test::runTask(store.toggle(chartRow("not-a-number"), QStringLiteral("us"), {})), std::nullopt);
    EXPECT_EQ(store.favorites().size(), 2u);
}

namespace {

// A database whose damage lies outside what opening reads: settings and favourites first, then a table
// of bulk rows, as a year of rank history follows them, damaged in the middle.
void fillWithDamagedBulk(const QString& path) {
    {
        StorageStatus storage;
        Database database(path, storage);
        Defaults defaults(database);
        FavoritesStore store(database);
        defaults.setText(QStringLiteral("tavlin.language"), QStringLiteral("de"));
        test::runTask(store.insert(favorite(1, "us")));
    }
    // The block above has closed the database, so the rows are added and damaged in a file that
    // nobody holds open.
    test::addDamagedBulk(path);
}

} // namespace

// Opening reads only what the first screen needs; the later check of the whole file finds the damage,
// sets the file aside and starts a new one that holds everything saved in this run, before and after.
TEST_F(FavoritesStoreTest, ALateWholeFileCheckSetsADamagedFileAsideAndKeepsWhatWasSaved) {
    fillWithDamagedBulk(path);
    // An unreadable file gives empty bytes, so a missing set-aside file fails the comparison below
    // instead of matching.
    const auto bytesOf = [](const QString& file) {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    const QByteArray damaged = bytesOf(path);
    std::int64_t laterId = 0;
    {
        StorageStatus storage;
        // The spy exists before the database does, so a signal sent during opening would count
        // too.
        QSignalSpy setAside(&storage, &StorageStatus::databaseSetAside);
        Database database(path, storage);
        Defaults defaults(database);
        FavoritesStore store(database);
        ASSERT_TRUE(database.isOpen());
        EXPECT_FALSE(QFile::exists(database.setAsidePath())) << "the damage is not where opening looks";
        EXPECT_EQ(defaults.text(QStringLiteral("tavlin.language")), QStringLiteral("de"));
        // This setting and the next favourite are saved between opening and the check, so they
        // must be carried into the new file.
        defaults.setText(QStringLiteral("tavlin.beforeCheck"), QStringLiteral("kept"));
        laterId = test::runTask(store.insert(favorite(2, "gb", 3))).recordId;

        test::runTask(database.checkWholeFile({}));
        // A setting and a favourite were saved after these bytes were taken, yet the set-aside
        // file must still equal them.
        EXPECT_EQ(bytesOf(database.setAsidePath()), damaged) << "the damaged file is kept as it was";
        // The signal may arrive after the check's task has ended, so the event loop is run until
        // it does.
        ASSERT_TRUE(test::spinUntil([&] { return setAside.count() == 1; }));
        EXPECT_EQ(storage.takeDatabaseNotice(), (DatabaseSetAside{database.setAsidePath(), true}));
        defaults.setText(QStringLiteral("tavlin.afterCheck"), QStringLiteral("kept"));
        // Record 1 is the favourite saved before the damage. Removing it through the same store
        // shows that record ids stay valid across the change of file.
        test::runTask(store.remove(1));
        // Settings are flushed before the block ends, so that the failure check and the reopening
        // see them written.
        defaults.flush();
        EXPECT_FALSE(storage.isFailing());
    }
    StorageStatus storage;
    Database reopened(path, storage);
    Defaults defaults(reopened);
    // One key from before the damage, one from between opening and the check, and one from after
    // it.
    for (const char* key : {"tavlin.language", "tavlin.beforeCheck", "tavlin.afterCheck"})
        EXPECT_TRUE(defaults.contains(QString::fromLatin1(key))) << key;
    FavoritesStore store(reopened);
    ASSERT_EQ(store.favorites().size(), 1u);
    EXPECT_EQ(store.favorites().front().recordId, laterId);
    EXPECT_EQ(store.favorites().front().savedRank, 3);
    test::runTask(reopened.checkWholeFile({}));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".corrupt.1"))) << "the new file is whole";
}
