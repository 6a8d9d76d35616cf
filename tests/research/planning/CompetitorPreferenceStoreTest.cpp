// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/planning/CompetitorPreferenceStore.h"

#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestHome.h"

#include <QSignalSpy>
#include <QUuid>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;
using Polarity = CompetitorPreference::Polarity;

namespace {

// The reason matters to the store: a keyword match is recorded, an anchor target is not.
MissionCompetitor rival(const QString& id,
                        MissionCompetitorReason reason = MissionCompetitorReason::keywordMatch) {
    MissionCompetitor competitor;
    competitor.appId = id;
    competitor.name = u"App "_s + id;
    competitor.reason = reason;
    return competitor;
}

// Sets genres only, so the first id alone decides which signature the records fall under.
MissionTerms genreTerms(std::vector<std::int64_t> genres) {
    MissionTerms terms;
    terms.genreIDs = std::move(genres);
    return terms;
}

// Every test gets its own database file, named by a fresh UUID, so no records carry over from
// another test. `defaults` works on `database`, which in turn needs `storage`, so the three keep
// this order.
class CompetitorPreferences : public testing::Test {
protected:
    // The manual clock has to be moved by hand; a second between confirmations makes it clear
    // which one is newer.
    void advance() { clock.clock.advance(std::chrono::seconds(1)); }

    test::ScopedManualClock clock;
    StorageStatus storage;
    Database database{
        test::TestHome::root() + u'/' + QUuid::createUuid().toString(QUuid::Id128) + u".sqlite"_s, storage};
    Defaults defaults{database};
};

} // namespace

TEST(CompetitorPreferenceSignature, TakesTheFirstGenreElseTheFirstTermElseNone) {
    MissionTerms termsOnly;
    termsOnly.primaryTerms = {u"Habit Tracker"_s, u"streak"_s};
    // Only the first genre counts: 6002 and 6007 together give "g6002". Without genres the first
    // term is used in lower case, with a "t:" prefix that keeps it apart from a genre.
    EXPECT_EQ(CompetitorPreferenceStore::signature(genreTerms({6002, 6007})), u"g6002"_s);
    EXPECT_EQ(CompetitorPreferenceStore::signature(termsOnly), u"t:habit tracker"_s);
    EXPECT_EQ(CompetitorPreferenceStore::signature(MissionTerms{}), u"none"_s);
    EXPECT_EQ(CompetitorPreferenceStore::signature(std::nullopt), u"none"_s);
}

TEST_F(CompetitorPreferences, RecordsTheConfirmedListPerSignatureAndAppliesIt) {
    const MissionTerms utilities = genreTerms({6002});
    const MissionTerms games = genreTerms({6014});
    CompetitorPreferenceStore store(defaults);
    // The third argument lists the excluded ids; rivals not in it are recorded as kept.
    store.recordGateA(games, {rival(u"2"_s)}, {u"2"_s});
    advance();
    store.recordGateA(utilities, {rival(u"2"_s)}, {u"2"_s}); // excluded first, kept later
    advance();
    // Rival 1 is the anchor target and leaves no record. Rival 2 turns from excluded to kept in
    // its existing record, and rival 3 is new, which makes the count 2 and not 3 or 4.
    store.recordGateA(utilities,
                      {rival(u"1"_s, MissionCompetitorReason::anchorTarget), rival(u"2"_s), rival(u"3"_s)},
                      {u"3"_s});

    EXPECT_EQ(store.count(utilities), 2u);
    // The second genre differs from the recorded terms, yet the snapshot finds the records because
    // both signatures are "g6002".
    const CompetitorPreferenceSnapshot snapshot = store.snapshot(genreTerms({6002, 6017}));
    EXPECT_EQ(snapshot.excludedIDs, QSet<QString>{u"3"_s});
    ASSERT_EQ(snapshot.addedCompetitors.size(), 1u);
    EXPECT_EQ(snapshot.addedCompetitors[0].appId, u"2"_s);
    EXPECT_EQ(store.snapshot(games).excludedIDs, QSet<QString>{u"2"_s}); // another signature's record stays

    // A second store on the same defaults sees equal records, so each change is written at once
    // and not when the first store goes away.
    CompetitorPreferenceStore reloaded(defaults);
    EXPECT_EQ(reloaded.records(), store.records());

    QSignalSpy changed(&store, &CompetitorPreferenceStore::recordsChanged);
    store.forget(utilities);
    EXPECT_EQ(store.count(utilities), 0u);
    EXPECT_EQ(store.count(games), 1u);
    store.forget(utilities);
    // The second `forget` finds nothing to remove and still signals, hence 2.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(CompetitorPreferences, TheLaterChoicesOfOneConfirmationComeFirstAlsoAfterAReload) {
    CompetitorPreferenceStore store(defaults);
    // All three choices come from one call, with no clock step in between, and the excluded rival
    // 2 keeps its place in the order.
    store.recordGateA(genreTerms({6002}), {rival(u"1"_s), rival(u"2"_s), rival(u"3"_s)}, {u"2"_s});
    const auto order = [](const CompetitorPreferenceStore& preferences) {
        QStringList ids;
        for (const CompetitorPreference& record : preferences.records())
            ids << record.competitor.appId;
        return ids;
    };
    EXPECT_EQ(order(store), (QStringList{u"3"_s, u"2"_s, u"1"_s}));
    EXPECT_EQ(order(CompetitorPreferenceStore(defaults)), (QStringList{u"3"_s, u"2"_s, u"1"_s}));
    // Although the clock stood still, the later choice carries the later time. The records of one
    // call therefore get distinct times.
    EXPECT_LT(store.records()[1].createdAt, store.records()[0].createdAt);
}

TEST_F(CompetitorPreferences, KeepsTheTwoHundredNewestRecords) {
    CompetitorPreferenceStore store(defaults);
    // Fills the store to exactly its limit, with rival 0 the oldest and rival 199 the newest.
    for (int index = 0; index < 200; ++index) {
        store.recordGateA(genreTerms({6002}), {rival(QString::number(index))}, {});
        advance();
    }
    // Three more records make 203, so three have to go. The limit spans all signatures: records
    // under 6014 push out the oldest ones under 6002.
    store.recordGateA(genreTerms({6014}), {rival(u"a"_s), rival(u"b"_s), rival(u"c"_s)}, {});
    ASSERT_EQ(store.records().size(), 200u);
    EXPECT_EQ(store.count(genreTerms({6014})), 3u);
    const auto snapshot = store.snapshot(genreTerms({6002}));
    EXPECT_EQ(snapshot.addedCompetitors.front().appId, u"199"_s);
    EXPECT_EQ(snapshot.addedCompetitors.back().appId, u"3"_s); // 0, 1 and 2 were the oldest
}

TEST_F(CompetitorPreferences, UnreadableStoredDataStartsEmptyAndIsCopiedAsideBeforeTheNextWrite) {
    // JSON that is cut off in the middle, so parsing it fails.
    defaults.setBytes(CompetitorPreferenceStore::defaultsKey, "[{\"broken\":");
    CompetitorPreferenceStore store(defaults);
    EXPECT_TRUE(store.records().empty());
    // Loading alone must not touch the stored bytes; they stay under the main key until something
    // is recorded.
    EXPECT_EQ(defaults.bytes(CompetitorPreferenceStore::defaultsKey), QByteArray("[{\"broken\":"));

    store.recordGateA(genreTerms({6002}), {rival(u"7"_s)}, {});
    // The first write moves the old bytes to the ".corrupt" key unchanged. The reload below then
    // finds one record, so the main key holds readable data again.
    EXPECT_EQ(defaults.bytes(CompetitorPreferenceStore::defaultsKey + u".corrupt"_s),
              QByteArray("[{\"broken\":"));
    EXPECT_EQ(CompetitorPreferenceStore(defaults).records().size(), 1u);
}
