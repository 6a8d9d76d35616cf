// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The metadata profiler: one profile from stored metadata, the digest across rivals, and whole runs
// against the stand-in store, which count the lookups and purchase pages it was asked for.
#include "research/planning/MissionMetadataProfiler.h"

#include "tests/research/planning/PlanningFixture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TextEngine.h"
#include "tests/support/standins/InventedApp.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Checks the profiler from its single-app step up to whole runs. The first tests call the static
// makeProfile, titleKeywords, themes and aggregate directly on values built by the helpers here,
// with ages measured back from this fixed instant. The MetadataProfiling tests then send
// competitor lists through profile() and look at both the digest and the requests the server
// recorded. Metadata stored by one run is found by the next run in the same test, so the order of
// the runs, and clearRequests() between them, decides what each count means.
const QDateTime now(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc());

// Sets no dates, rating or price; a test adds the ones it is about and resets them to reach the
// missing-value cases.
LookupMetadata metadata(std::int64_t id, const QString& name) {
    LookupMetadata entry;
    entry.appId = id;
    entry.name = name;
    entry.genreName = u"Productivity"_s;
    entry.version = u"2.1"_s;
    return entry;
}

// Builds a finished profile by hand instead of through makeProfile, so the digest tests control
// the exact spelling and order of the themes that aggregate() receives.
MissionMetadataProfile profile(const QString& id, const QString& suffix, std::vector<QString> features,
                               std::vector<QString> updates, bool dormant = false) {
    MissionMetadataProfile entry;
    entry.appId = id;
    entry.titleSuffix = suffix;
    entry.featureThemes = std::move(features);
    entry.updateThemes = std::move(updates);
    entry.isDormant = dormant;
    return entry;
}

// Fills in appId alone and accepts any text, so a list can also hold empty or non-numeric ids.
std::vector<MissionCompetitor> competitors(const std::vector<QString>& ids) {
    std::vector<MissionCompetitor> list;
    for (const QString& id : ids) {
        MissionCompetitor competitor;
        competitor.appId = id;
        list.push_back(competitor);
    }
    return list;
}

} // namespace

TEST(MetadataProfile, TakesDatesPriceAndRatingFromTheStoredMetadata) {
    test::ScopedManualClock clock; // the calendar is UTC
    LookupMetadata entry = metadata(42, u"Pocket Notes - Notes & Lists"_s);
    // One day past the limit: 366 days without an update counts as dormant, while 365 days, tried
    // further down, does not yet.
    entry.versionDate = now.addDays(-366);
    entry.releaseDate = now.addDays(-1000);
    // The text keeps one decimal, so 4.56 becomes 4.6.
    entry.rating = 4.56;
    entry.ratingCount = 812;
    const MissionMetadataProfile made =
        MissionMetadataProfiler::makeProfile(entry, {{u"Pro"_s, u"$2"_s}}, now, test::textEngine());
    EXPECT_EQ(made.appId, u"42"_s);
    EXPECT_EQ(made.titleCore, u"Pocket Notes"_s);
    EXPECT_EQ(made.titleSuffix, u"Notes & Lists"_s);
    EXPECT_EQ(made.daysSinceUpdate, 366);
    EXPECT_EQ(made.ageDays, 1000);
    EXPECT_TRUE(made.isDormant);
    EXPECT_EQ(made.ratingText, u"4.6"_s);
    EXPECT_EQ(made.ratingCount, 812);
    EXPECT_EQ(made.purchases.size(), 1u);

    entry.versionDate = now.addDays(-365);
    EXPECT_FALSE(MissionMetadataProfiler::makeProfile(entry, {}, now, test::textEngine()).isDormant);
    entry.versionDate = now.addDays(3); // a date ahead of the clock is no negative age
    EXPECT_EQ(MissionMetadataProfiler::makeProfile(entry, {}, now, test::textEngine()).daysSinceUpdate, 0);
    // With no version date there is no age to judge: daysSinceUpdate stays unset rather than 0,
    // which would read as updated today, and the app is not called dormant.
    entry.versionDate.reset();
    entry.rating.reset();
    const MissionMetadataProfile undated =
        MissionMetadataProfiler::makeProfile(entry, {}, now, test::textEngine());
    EXPECT_FALSE(undated.isDormant);
    EXPECT_EQ(undated.daysSinceUpdate, std::nullopt);
    EXPECT_EQ(undated.ratingText, QString());

    // A numeric price decides where there is one: 0.0 is free and 2.99 is paid. Without a number
    // the text "Free" still means free, and with neither the model is unknown rather than free.
    const std::vector<std::tuple<std::optional<double>, QString, MetadataPriceModel>> prices{
        {std::nullopt, u"Free"_s, MetadataPriceModel::free},
        {std::nullopt, QString(), MetadataPriceModel::unknown},
        {0.0, QString(), MetadataPriceModel::free},
        {2.99, u"$2.99"_s, MetadataPriceModel::paid},
    };
    for (const auto& [price, text, model] : prices) {
        // The same entry serves every row, so both fields are overwritten each time; otherwise a
        // price would leak into the next row.
        entry.price = price;
        entry.priceText = text;
        EXPECT_EQ(MissionMetadataProfiler::makeProfile(entry, {}, now, test::textEngine()).priceModel, model)
            << text.toStdString();
    }
}

TEST(MetadataProfile, ReadsTaglineWordsAndOnlyTheFirst4000CharactersOfADescription) {
    // Commas, bars and spaces all separate words, the empty pieces between them are dropped, and
    // the spelling keeps its case.
    EXPECT_EQ(MissionMetadataProfiler::titleKeywords(u" Budget, Bills | Expense tracker "_s),
              (std::vector<QString>{u"Budget"_s, u"Bills"_s, u"Expense"_s, u"tracker"_s}));
    EXPECT_EQ(MissionMetadataProfiler::titleKeywords(u"X"_s), std::vector<QString>{u"X"_s});
    EXPECT_TRUE(MissionMetadataProfiler::titleKeywords(u"  "_s).empty());

    const QString filler = QString(u"a "_s).repeated(2000); // 4000 characters without a theme
    // The theme words start at character 4001, just past the cut. The next check shows that the
    // same words do give a theme when nothing stands before them.
    EXPECT_TRUE(
        MissionMetadataProfiler::themes(filler + u"watercolor brushes"_s, 10, test::textEngine()).empty());
    EXPECT_FALSE(MissionMetadataProfiler::themes(u"watercolor brushes"_s, 10, test::textEngine()).empty());
    // Characters are counted as people see them: 2,800 of them in emoji and spaces (4,200 units of
    // UTF-16) leave room for the theme after them.
    const QString emoji = QString(u"🎨 "_s).repeated(1400);
    EXPECT_FALSE(
        MissionMetadataProfiler::themes(emoji + u"watercolor brushes"_s, 10, test::textEngine()).empty());
}

TEST(MetadataDigest, CountsThemesOncePerRivalAndRanksThem) {
    const MissionMetadataDigest digest = MissionMetadataProfiler::aggregate({
        profile(u"1"_s, u"Habit Tracker, Streaks"_s, {u"streaks"_s, u"Streaks"_s, u"widgets"_s},
                {u"dark mode"_s}),
        profile(u"2"_s, u"Streaks | Goals"_s, {u"Streaks"_s, u"reminders"_s, u"widgets"_s}, {u"widgets"_s},
                true),
        profile(u"3"_s, QString(), {u"widgets"_s, u"icloud sync"_s}, {}),
    });
    // Rival 1 names streaks in two spellings but counts once, so widgets has three rivals and
    // streaks two. Spellings are merged without regard to case, and the first one met is the one
    // shown.
    EXPECT_EQ(digest.sharedFeatures, (std::vector<QString>{u"widgets"_s, u"streaks"_s}));
    // Both themes belong to one rival each, so the tie is broken by the alphabet: icloud sync
    // comes first although rival 3 is read after rival 2.
    EXPECT_EQ(digest.uniqueFeatures, (std::vector<QString>{u"icloud sync"_s, u"reminders"_s}));
    // Keywords come from the title suffixes: Streaks stands in two of them, while Habit, Tracker
    // and Goals stand in one each and drop out.
    EXPECT_EQ(digest.sharedTitleKeywords, std::vector<QString>{u"Streaks"_s});
    EXPECT_EQ(digest.updateThemes, (std::vector<QString>{u"dark mode"_s, u"widgets"_s})); // none shared
    EXPECT_EQ(digest.dormantCount, 1);
    EXPECT_EQ(digest.profiles.size(), 3u);

    // A lone rival has nobody to share with or differ from, so both feature lists stay empty, yet
    // its update themes are still reported.
    const MissionMetadataDigest single =
        MissionMetadataProfiler::aggregate({profile(u"1"_s, {}, {u"widgets"_s}, {u"dark mode"_s})});
    EXPECT_TRUE(single.sharedFeatures.empty());
    EXPECT_TRUE(single.uniqueFeatures.empty());
    EXPECT_EQ(single.updateThemes, std::vector<QString>{u"dark mode"_s});
}

TEST(MetadataDigest, AThemeTwoRivalsShareIsNeverRivalSpecificEvenBeyondTheSharedList) {
    std::vector<QString> shared;
    for (int index = 10; index < 24; ++index) // fourteen shared themes, two more than the shared list holds
        shared.push_back(u"brush set "_s + QString::number(index));
    std::vector<QString> withOwn = shared;
    withOwn.push_back(u"watercolor paper"_s);
    const MissionMetadataDigest digest = MissionMetadataProfiler::aggregate(
        {profile(u"1"_s, {}, withOwn, {}), profile(u"2"_s, {}, shared, {})});
    EXPECT_EQ(digest.sharedFeatures.size(), 12u);
    // The two shared themes cut from the list of twelve still occur in both rivals. Whether a
    // theme is specific must therefore be decided from the full counts, not from its absence in
    // the shortened list.
    EXPECT_EQ(digest.uniqueFeatures, std::vector<QString>{u"watercolor paper"_s});
}

class MetadataProfiling : public test::PacedPlanningFixture {
protected:
    // Apps of the stand-in store's free Productivity chart.
    static std::vector<QString> chartIds(int count, const QString& region = u"us"_s) {
        std::vector<QString> ids;
        for (const auto& app : standins::inventedChart(*standins::Storefront::named(region),
                                                       standins::ChartKind::topFree, 6007, count, 0))
            ids.push_back(QString::number(app.id));
        return ids;
    }
    // Matches any part of the path, so it counts lookups whatever prefix or storefront the path
    // carries.
    std::size_t requestsTo(const QString& part) const {
        std::size_t count = 0;
        for (const auto& request : server.requests())
            if (request.path.contains(part))
                ++count;
        return count;
    }
    // Inside the TEST_F bodies this member hides the free helper of the same name, so profile(...)
    // there means a whole run with the clock moved through its pauses.
    MissionMetadataDigest profile(std::vector<MissionCompetitor> list, const QString& region) {
        return runPaced(profiler.profile(std::move(list), region));
    }

    // Shares the fixture's lookup store, which is how a second run, or a second profiler, finds
    // what this one stored.
    MissionMetadataProfiler profiler{4, api, lookups, test::textEngine()};
};

TEST_F(MetadataProfiling, LooksUpOnlyWhatIsNotStoredAndSkipsAppsWithoutANumericId) {
    EXPECT_EQ(profile({}, u"us"_s), MissionMetadataDigest::empty());
    // Ids that are not numbers are dropped before any request, so a list of nothing else gives the
    // same empty digest as an empty list.
    EXPECT_EQ(profile(competitors({QString(), u"abc"_s}), u"us"_s), MissionMetadataDigest::empty());
    EXPECT_TRUE(server.requests().empty());

    std::vector<QString> ids = chartIds(5);
    ids.push_back(ids.front()); // named twice: looked up twice, profiled twice
    ids.push_back(u"abc"_s);
    const MissionMetadataDigest first = profile(competitors(ids), u"us"_s);
    // Seven entries go in: five chart apps, the first one again, and abc. Dropping abc leaves six
    // profiles in list order, so the repeated app is both first and last.
    ASSERT_EQ(first.profiles.size(), 6u);
    EXPECT_EQ(first.profiles.front(), first.profiles.back());
    EXPECT_EQ(first.profiles.front().appId, ids.front());
    EXPECT_FALSE(first.profiles.front().featureThemes.empty());
    EXPECT_EQ(requestsTo(u"/lookup"_s), 6u);

    server.clearRequests();
    // Comparing whole digests shows that stored metadata yields the same profiles in the same
    // order as fresh lookups did.
    EXPECT_EQ(profile(competitors(ids), u"us"_s), first);
    EXPECT_TRUE(server.requests().empty()); // all stored; no purchases outside China
}

TEST_F(MetadataProfiling, ReadsPurchasesInChinaAndLeavesOutAppsTheStoreDoesNotKnow) {
    std::vector<QString> ids = chartIds(2, u"cn"_s);
    ids.push_back(u"1"_s); // no such app
    // Three lookups go out but two apps are found; the unknown id costs a request and leaves no
    // profile.
    const MissionMetadataDigest digest = profile(competitors(ids), u"cn"_s);
    ASSERT_EQ(digest.profiles.size(), 2u);
    EXPECT_EQ(requestsTo(u"/lookup"_s), 3u);
    // Three lookups and at least one purchase page for each of the two apps found make five; the
    // check is a lower bound, so further pages do not fail it.
    EXPECT_GE(server.requests().size(), 5u); // and one purchase page for each app found
    for (const auto& made : digest.profiles)
        EXPECT_LE(made.purchases.size(), 6u);

    MissionMetadataProfiler idle{0, api, lookups, test::textEngine()};
    server.clearRequests();
    // Of the six chart apps asked for, two are in the store from the run above; the other four are
    // left out because they may not be looked up.
    const MissionMetadataDigest stored = runPaced(idle.profile(competitors(chartIds(6, u"cn"_s)), u"cn"_s));
    EXPECT_EQ(stored.profiles.size(), 2u);
    // Purchases come from their own pages and not from the stored metadata, so without requests
    // the list is empty.
    EXPECT_TRUE(stored.profiles.front().purchases.empty());
    EXPECT_TRUE(server.requests().empty()); // nothing may be requested: only what is stored
}
