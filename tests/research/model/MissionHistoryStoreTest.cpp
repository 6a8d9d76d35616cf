// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionHistoryStore.h"

#include "core/Json.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "tests/support/ManualClock.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Leaves id and savedAt unset. save() stamps the time from the manual clock, so a test that
// encodes entries itself and bypasses save() has to fill in both.
MissionHistoryEntry mission(const QString& prompt) {
    MissionHistoryEntry entry;
    entry.prompt = prompt;
    entry.regionCode = u"us"_s;
    MissionCompetitor rival;
    rival.appId = u"1"_s;
    rival.name = u"Bear"_s;
    entry.competitors = {rival};
    entry.report.title = u"MVP Opportunity Report"_s;
    return entry;
}

class MissionHistoryStoreTest : public testing::Test {
protected:
    // Reduces the entries to their prompts in the store's own order, so one comparison checks both
    // which entries are present and how they are sorted.
    std::vector<QString> prompts(const MissionHistoryStore& store) const {
        std::vector<QString> result;
        for (const auto& entry : store.entries())
            result.push_back(entry.prompt);
        return result;
    }
    // Reads the raw bytes under the store's key without going through a store, so a test sees what
    // was really written and not what a store holds in memory.
    std::optional<QByteArray> stored() const { return defaults.bytes(MissionHistoryStore::defaultsKey); }

    test::ScopedManualClock manual;
    // The order of these members matters. The database takes its path from the folder and a
    // reference to the storage status, and the defaults sit on the database. C++ destroys members
    // in reverse order, so the database is gone before the temporary folder is deleted.
    QTemporaryDir folder;
    StorageStatus storage;
    Database database{folder.path() + u"/defaults.sqlite"_s, storage};
    Defaults defaults{database};
};

} // namespace

TEST_F(MissionHistoryStoreTest, SavesNewestFirstKeepsTwentyAndReloads) {
    MissionHistoryStore store(defaults);
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(MissionHistoryStore::storedByteSize(defaults), 0);
    EXPECT_EQ(MissionHistoryStore::storedEntryCount(defaults), 0);

    // One save more than the list holds, to force a single drop. Moving the clock after each save
    // gives every entry its own second, so the order by time is unambiguous.
    for (int index = 1; index <= 21; ++index) {
        store.save(mission(QString::number(index)));
        manual.clock.advance(1s);
    }
    ASSERT_EQ(store.entries().size(), 20u);
    EXPECT_EQ(prompts(store).front(), u"21"_s);
    EXPECT_EQ(prompts(store).back(), u"2"_s) << "the oldest is dropped";
    // The loop moves the clock once more after the last save, so the newest entry lies one second
    // behind the present time.
    EXPECT_EQ(store.entries().front().savedAt, manual.clock.now().addSecs(-1));
    EXPECT_EQ(MissionHistoryStore::storedEntryCount(defaults), 20);
    // A second store on the same defaults has to read everything back from storage, so equality
    // here proves that the twenty entries were persisted in order and not just kept in memory.
    EXPECT_EQ(MissionHistoryStore(defaults).entries(), store.entries());
}

TEST_F(MissionHistoryStoreTest, StoredFormUsesUpperCaseIdsAndReferenceSeconds) {
    MissionHistoryStore store(defaults);
    store.save(mission(u"notes"_s));
    const QByteArray bytes = stored().value();
    EXPECT_TRUE(bytes.contains(store.entries()[0].id.toString(QUuid::WithoutBraces).toUpper().toUtf8()));
    // The stored time counts seconds from a point 978,307,200 seconds after the Unix epoch, with
    // the milliseconds as the fraction. Seventeen significant digits are enough for any double to
    // read back as the same value, so the text has to match exactly.
    const double seconds = double(manual.clock.now().toMSecsSinceEpoch() - 978'307'200'000) / 1000;
    EXPECT_TRUE(bytes.contains(R"("savedAt":)" + QByteArray::number(seconds, 'g', 17)));
    // Parts the entry does not have are left out of the JSON altogether, not written as null.
    EXPECT_FALSE(bytes.contains("metadata"));
    EXPECT_FALSE(bytes.contains("launch"));
}

TEST_F(MissionHistoryStoreTest, LoadsNewestFirstWithEqualTimesInStoredOrder) {
    std::vector<MissionHistoryEntry> entries;
    const QDateTime now = manual.clock.now();
    // The offsets are deliberately unsorted. Loading has to sort by time, newest first, and keep
    // the stored order for equal times: new (+60), tie-a and tie-b (both 0), old (-60). An
    // unstable sort could swap the two ties.
    for (const auto& [prompt, offset] :
         {std::pair{u"old"_s, -60}, {u"tie-a"_s, 0}, {u"new"_s, 60}, {u"tie-b"_s, 0}}) {
        MissionHistoryEntry entry = mission(prompt);
        entry.id = QUuid::createUuid();
        entry.savedAt = now.addSecs(offset);
        entries.push_back(entry);
    }
    // Written straight to the defaults because save() would stamp its own times and build the
    // order itself, which would leave the sorting on load untested.
    defaults.setBytes(MissionHistoryStore::defaultsKey, json::encode(entries));
    EXPECT_EQ(prompts(MissionHistoryStore(defaults)),
              (std::vector{u"new"_s, u"tie-a"_s, u"tie-b"_s, u"old"_s}));
}

TEST_F(MissionHistoryStoreTest, UnreadableHistoryStartsEmptyAndIsCopiedAsideBeforeTheFirstWrite) {
    MissionHistoryStore writer(defaults);
    writer.save(mission(u"a"_s));
    writer.save(mission(u"b"_s));
    QByteArray damaged = stored().value();
    // Only the key changes, so the bytes are still well-formed JSON. The load fails because a
    // required field is missing, not because the text cannot be parsed.
    damaged.replace(R"("report":)", R"("draft":)");
    defaults.setBytes(MissionHistoryStore::defaultsKey, damaged);

    MissionHistoryStore store(defaults);
    EXPECT_TRUE(store.entries().empty()) << "one entry without its report fails the whole list";
    // The two static figures differ on damaged data: the entry count needs a list that decodes and
    // gives 0, while the byte size measures whatever is stored.
    EXPECT_EQ(MissionHistoryStore::storedEntryCount(defaults), 0);
    EXPECT_EQ(MissionHistoryStore::storedByteSize(defaults), damaged.size());
    // Loading alone must not write anything. The copy under the .corrupt key is made only when a
    // save is about to replace the damaged bytes.
    EXPECT_FALSE(defaults.contains(MissionHistoryStore::defaultsKey + u".corrupt"_s));

    store.save(mission(u"c"_s));
    // The copy has to equal the damaged bytes exactly, so nothing is lost when the main key starts
    // again with the one new entry.
    EXPECT_EQ(defaults.bytes(MissionHistoryStore::defaultsKey + u".corrupt"_s), damaged);
    EXPECT_EQ(MissionHistoryStore::storedEntryCount(defaults), 1);
}

TEST_F(MissionHistoryStoreTest, RemovingAndClearingAlwaysStore) {
    MissionHistoryStore store(defaults);
    store.save(mission(u"a"_s));
    store.save(mission(u"b"_s));
    QSignalSpy changes(&store, &MissionHistoryStore::entriesChanged);

    // Deletes the stored list behind the store's back while its memory still holds two entries. If
    // the count is 2 again after removing an unknown id, that call must have written the list.
    defaults.remove(MissionHistoryStore::defaultsKey);
    store.remove(QUuid::createUuid());
    EXPECT_EQ(changes.count(), 0) << "an unchanged list signals nothing";
    EXPECT_EQ(MissionHistoryStore::storedEntryCount(defaults), 2) << "but is stored";

    // The clock did not move between the two saves, so b stands first because it was saved last
    // and not because its time is later.
    store.remove(store.entries()[0].id);
    EXPECT_EQ(prompts(store), (std::vector{u"a"_s}));
    EXPECT_EQ(changes.count(), 1);

    store.clearAll();
    // An empty history is stored as an empty JSON array of two bytes; the key itself is not
    // removed.
    EXPECT_EQ(stored(), QByteArray("[]"));
    EXPECT_EQ(MissionHistoryStore::storedByteSize(defaults), 2);
    EXPECT_EQ(MissionHistoryStore::storedEntryCount(defaults), 0);
}

// Both entries share one id, so only the kind of entry can keep the two routes apart. A comparison
// by id alone would mix up a mission with another report.
TEST(ReportLibraryRouteTest, RoutesOfDifferentKindsAreNeverEqual) {
    const QUuid shared = QUuid::createUuid();
    MissionHistoryEntry missionEntry = mission(u"a"_s);
    missionEntry.id = shared;
    TreasureHistoryEntry treasureEntry;
    treasureEntry.id = shared;
    const ReportLibraryRoute toMission = missionEntry;
    EXPECT_NE(toMission, ReportLibraryRoute(treasureEntry));
    EXPECT_EQ(toMission, ReportLibraryRoute(missionEntry));
}

TEST_F(MissionHistoryStoreTest, AStoredHistoryIsCountedAtOnceAndDecodedInTheBackground) {
    {
        MissionHistoryStore writer(defaults);
        writer.save(mission(u"a"_s));
        writer.save(mission(u"b"_s));
    }
    MissionHistoryStore store(defaults);
    // The spy has to be connected before the event loop runs again, because wait() succeeds only
    // for a signal that is emitted during the wait.
    QSignalSpy changed(&store, &MissionHistoryStore::entriesChanged);
    EXPECT_FALSE(store.isLoaded());
    ASSERT_TRUE(changed.wait(5000)) << "the count arrives";
    EXPECT_EQ(store.count(), 2);
    EXPECT_FALSE(store.isLoaded()) << "counting decodes nothing";

    // The same signal announces the count and the decoded list, so isLoaded() is what tells the
    // two steps apart.
    store.loadInBackground();
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_TRUE(store.isLoaded());
    EXPECT_EQ(prompts(store), (std::vector<QString>{u"b"_s, u"a"_s}));
    // A change made before the background decode ends keeps every entry.
    MissionHistoryStore early(defaults);
    // No event loop turn lies between this call and the save, so the background result cannot have
    // been delivered yet. The save has to take in the stored entries first; writing only c would
    // wipe out a and b.
    early.loadInBackground();
    early.save(mission(u"c"_s));
    EXPECT_EQ(prompts(early), (std::vector<QString>{u"c"_s, u"b"_s, u"a"_s}));
    EXPECT_EQ(MissionHistoryStore::storedEntryCount(defaults), 3);

    // A save after the background decode writes the kept entries' stored JSON back as it was.
    MissionHistoryStore later(defaults);
    QSignalSpy laterChanged(&later, &MissionHistoryStore::entriesChanged);
    later.loadInBackground();
    // The first signal may be just the count, so this waits for further signals until the list is
    // loaded. Five seconds without a signal end the loop, and the assertion after it turns that
    // into a failure.
    while (!later.isLoaded() && laterChanged.wait(5000)) {
    }
    ASSERT_TRUE(later.isLoaded());
    later.save(mission(u"d"_s));
    // At this point the list is d, c, b, a, so index 2 is b. The removal mixes a new entry with
    // ones kept from storage, and a fresh store must then decode the same list.
    later.remove(later.entries()[2].id);
    EXPECT_EQ(prompts(later), (std::vector<QString>{u"d"_s, u"c"_s, u"a"_s}));
    EXPECT_EQ(MissionHistoryStore(defaults).entries(), later.entries());
}
