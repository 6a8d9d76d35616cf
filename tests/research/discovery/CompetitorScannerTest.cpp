// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The competitor scanner against the stand-in store, its scoring and its role selection.

#include "research/discovery/CompetitorScanner.h"

#include "research/discovery/CompetitorRanking.h"
#include "research/discovery/CompetitorScoring.h"
#include "store/AppLookup.h"
#include "tests/research/discovery/DiscoveryStoreFixture.h"
#include "tests/research/discovery/TextList.h"

using namespace tavlin;
using namespace tavlin::test;

namespace {

// Every mission here targets the us storefront, so tests need only serve charts and searches for
// that region. Both vectors are taken by value, so a caller's own list survives the call; tests
// add constraints, excluded traits or broad terms to the result.
MissionTerms termsOf(std::vector<QString> primary, std::vector<std::int64_t> genres,
                     MissionIntent intent = MissionIntent::benchmarkHunting) {
    MissionTerms terms;
    terms.primaryTerms = std::move(primary);
    terms.genreIDs = std::move(genres);
    terms.suggestedRegions = {QStringLiteral("us")};
    terms.intent = intent;
    return terms;
}

// A genre of 0 leaves genreId unset, and a rank of 0 stands for an app seen in no chart.
CompetitorPoolEntry pooled(const char* id, const char* name, std::optional<double> rating,
                           std::optional<std::int64_t> ratings, std::int64_t rank = 0,
                           std::int64_t genre = 0) {
    RankingApp app;
    app.appId = QString::fromUtf8(id);
    app.name = QString::fromUtf8(name);
    app.averageRating = rating;
    app.ratingCount = ratings;
    if (genre != 0)
        app.genreId = genre;
    return {app, rank, std::nullopt};
}

// The score keeps its default in all candidates, so the role selection tests turn on rank and
// input order.
CompetitorCandidateScore candidate(int id, std::int64_t rank) {
    CompetitorCandidateScore c;
    c.app.appId = QString::number(id);
    c.rank = rank;
    return c;
}

std::vector<QString> idsOf(const std::vector<MissionCompetitor>& competitors) {
    std::vector<QString> ids;
    for (const MissionCompetitor& c : competitors)
        ids.push_back(c.appId);
    return ids;
}

std::vector<int> idsOf(const std::vector<CompetitorCandidateScore>& candidates) {
    std::vector<int> ids;
    for (const CompetitorCandidateScore& c : candidates)
        ids.push_back(c.app.appId.toInt());
    return ids;
}

} // namespace

TEST(CompetitorScoring, ScoresAsWorkedOut) {
    const std::set<std::int64_t> notes{6007};
    MissionTerms benchmark = termsOf(list({"habit tracker", "streak journal"}), {6007});
    const auto leader =
        CompetitorScoring::score({pooled("1", "Habit Tracker & Streak Journal", 4.6, 10'000, 5, 6007)},
                                 benchmark, benchmark.searchTerms(12), notes);
    ASSERT_EQ(leader.size(), 1u);
    // The parts add up to 174.8. The 48 equals 12 * log10(10'000), the same form the niche cases
    // below spell out for their 300 ratings. The tolerance absorbs floating-point rounding.
    EXPECT_NEAR(leader[0].score, 50 + 8 + 48 + 28.8 + 40, 1e-9);
    EXPECT_EQ(leader[0].matchedTerms, list({"habit tracker", "streak journal"}));

    MissionTerms niche = termsOf(list({"habit tracker"}), {}, MissionIntent::nicheHunting);
    niche.productConstraints = list({"offline"});
    const auto small = CompetitorScoring::score({pooled("2", "Habit Tracker offline", 4.2, 300)}, niche,
                                                niche.searchTerms(12), {});
    ASSERT_EQ(small.size(), 1u);
    EXPECT_NEAR(small[0].score, 25 + 12 * std::log10(300.0) + 40 + 14 + 18, 1e-9);

    // Wanting two forms and showing neither costs points; a signal's single word is not the signal.
    niche.productConstraints = list({"offline", "no-subscription"});
    const auto neither = CompetitorScoring::score(
        {pooled("3", "Habit Tracker, requires a subscription", 4.2, 300)}, niche, niche.searchTerms(12), {});
    ASSERT_EQ(neither.size(), 1u);
    // Rating, count and matched term are those of the case above, so only the last part changes,
    // from +18 to -8, and the total falls by 26 to about 100.73.
    EXPECT_NEAR(neither[0].score, 25 + 12 * std::log10(300.0) + 40 + 14 - 8, 1e-9);
}

TEST(CompetitorScoring, DropsWhatDoesNotQualifyAndBreaksTiesByAppId) {
    MissionTerms terms = termsOf(list({"habit tracker", "to", "记账", "记账本"}), {});
    terms.excludeTraits = list({"casino"});
    const auto candidates = CompetitorScoring::score(
        {
            pooled("100", "Habit Tracker", std::nullopt, std::nullopt),
            pooled("99", "Habit Tracker", std::nullopt, std::nullopt),
            pooled("5", "Habit Tracker", std::nullopt, std::nullopt, 150), // below 100th in the charts
            pooled("6", "Habit Tracker", 3.9, 999),                        // poorly rated, few ratings
            pooled("7", "Habit Tracker", 3.9, std::nullopt),
            pooled("8", "Habit Tracker", 3.9, 1000),
            pooled("9", "Habit Tracker", 4.0, 10),
            pooled("10", "Habit Tracker casino", std::nullopt, std::nullopt),
            pooled("11", "to do 记账", std::nullopt,
                   std::nullopt), // two-letter and two-character terms say nothing
            pooled("12", "记账本", 0.0, std::nullopt),
        },
        terms, terms.searchTerms(12), {});
    // Apps 6 and 8 mark the edge of the quality rule: 3.9 stars is dropped with 999 ratings and
    // kept with 1000, and app 7 shows that an unknown count does not rescue it. App 9 passes at
    // 4.0 with just 10 ratings, and app 12 passes although its rating is 0.0. Apps 99 and 100
    // score alike and went in the other way round; as plain text "100" would come before "99", so
    // ids are not compared that way.
    EXPECT_EQ(idsOf(candidates), (std::vector<int>{8, 9, 12, 99, 100}));
    // The name also contains the two-character term 记账, but a term that short is left out of the
    // matches, so just the longer one is listed.
    EXPECT_EQ(candidates[2].matchedTerms, list({"记账本"}));
}

TEST(CompetitorRanking, BalancesLeadersAndOthers) {
    EXPECT_TRUE(CompetitorRanking::selectRoles({}).empty());
    std::vector<CompetitorCandidateScore> unranked;
    for (int id = 1; id <= 8; ++id)
        unranked.push_back(candidate(id, 0));
    // With no ranked app at all, the selection stops at six and keeps the input order, so 7 and 8
    // fall away.
    EXPECT_EQ(idsOf(CompetitorRanking::selectRoles(unranked)), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    std::vector<CompetitorCandidateScore> mixed;
    for (int id = 1; id <= 7; ++id)
        mixed.push_back(candidate(id, id * 10));
    mixed.push_back(candidate(8, 101));
    mixed.push_back(candidate(9, 0));
    mixed.push_back(candidate(2, 0)); // the same app as a leader
    // Ten candidates give nine rivals, because app 2 comes in both at rank 20 and unranked and is
    // returned once, in its leader's place. The limit of six seen above does not cap a pool that
    // has leaders.
    EXPECT_EQ(idsOf(CompetitorRanking::selectRoles(mixed)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Base members are built before those of a derived class and destroyed after them, so api and
// chartService exist for the scanner's whole life. GoogleTest makes a new fixture for each test,
// so charts, search results and the pause count start empty.
class CompetitorScan : public DiscoveryStoreFixture {
protected:
    CompetitorScanner scanner{api, chartService};
};

TEST_F(CompetitorScan, ReadsTheGenresChartsThenSearches) {
    serveChart(chartPath("us", "topfreeapplications", 6013), {{11, "Streak Habit Tracker"}});
    serveChart(chartPath("us", "toppaidapplications", 6013),
               {{12, "Habit Tracker Pro"}, {11, "Streak Habit Tracker"}});
    serveChart(chartPath("us", "topfreeapplications", 6007), {{13, "Habit Planner"}}, 150); // 151st
    // Search keys are case-sensitive. App 14 exists only under this lower-case key, so finding it
    // proves that the scanner searched in lower case although the mission spells the term with
    // capitals.
    serveSearch(QStringLiteral("habit tracker"), {{11, "Streak Habit Tracker", "", 4.7, 20'000, 6013},
                                                  {14, "Tiny Habit Tracker", "", 4.8, 120, 6013}});
    serveSearch(QStringLiteral("Habit Tracker"), {{13, "Habit Planner", "", 4.9, 50'000, 6007}});
    // The grossing chart fails; the scan goes on.

    const MissionTerms terms = termsOf(list({"Habit Tracker"}), {6013, 99, 6007});
    const CompetitorScanResult result = runPaced(scanner.scan(terms, {}));
    EXPECT_EQ(result.regionCode, QStringLiteral("us"));
    // App 13 is absent despite 4.9 stars from 50'000 ratings: its name does not contain the term,
    // and its chart place of 151 is past the hundredth.
    EXPECT_EQ(idsOf(result.competitors), list({"11", "12", "14"}));
    EXPECT_EQ(result.competitors[0].rank, 1);
    EXPECT_EQ(result.competitors[0].reason, MissionCompetitorReason::chartLeader);
    EXPECT_EQ(result.competitors[0].ratingCount, 20'000); // completed from the search row
    EXPECT_EQ(result.competitors[2].reason, MissionCompetitorReason::highRating);
    EXPECT_EQ(result.competitors[2].matchedTerms, list({"habit tracker"}));

    // Four charts (the unknown id 99 has none), one filtered search, then the primary term unfiltered.
    EXPECT_EQ(server.requests().size(), 4u + 2u);
    ASSERT_EQ(searches().size(), 2u);
    EXPECT_EQ(searches()[0].query.queryItemValue(QStringLiteral("genreId")), QStringLiteral("6013"));
    EXPECT_FALSE(searches()[1].query.hasQueryItem(QStringLiteral("genreId")));
    EXPECT_EQ(pauses, 3 + 1);
}

// Each rival's rank is its best place in the scan's charts, named with that chart; a tie keeps the chart
// read first, and an app only found by a search has no rank.
TEST_F(CompetitorScan, EachRankNamesTheChartItIsFrom) {
    // Three fillers come first, so the first row is 4th. App 41 is 4th here and 6th in the paid
    // chart, so free wins. App 43 is 5th in both and 61st in the grossing chart, which leaves a
    // tie between free and paid.
    serveChart(chartPath("us", "topfreeapplications", 6013),
               {{41, "Habit Tracker Free"}, {43, "Habit Tracker Both"}}, 3);
    serveChart(chartPath("us", "toppaidapplications", 6013),
               {{42, "Habit Tracker Paid"}, {43, "Habit Tracker Both"}, {41, "Habit Tracker Free"}}, 3);
    serveChart(chartPath("us", "topgrossingapplications", 6013), {{43, "Habit Tracker Both"}}, 60);
    serveSearch(QStringLiteral("habit tracker"), {{44, "Habit Tracker Search", "", 4.8, 300, 6013}});
    const CompetitorScanResult result = runPaced(scanner.scan(termsOf(list({"Habit Tracker"}), {6013}), {}));
    ASSERT_EQ(result.competitors.size(), 4u);
    // Finding rivals by id keeps the test independent of result order. An unknown id records a
    // failure and yields an empty competitor, so the remaining checks still run.
    const auto rival = [&](int id) {
        for (const MissionCompetitor& found : result.competitors)
            if (found.appId == QString::number(id))
                return found;
        ADD_FAILURE() << id << " is not among the rivals";
        return MissionCompetitor{};
    };
    const auto chart = [](const char* feed) { return MissionRankChart{QString::fromLatin1(feed), 6013}; };
    EXPECT_EQ(rival(41).rank, 4);
    EXPECT_EQ(rival(41).rankChart, chart("free"));
    EXPECT_EQ(rival(42).rank, 4);
    EXPECT_EQ(rival(42).rankChart, chart("paid"));
    EXPECT_EQ(rival(43).rank, 5);
    EXPECT_EQ(rival(43).rankChart, chart("free"));
    EXPECT_EQ(rival(41).rankText(), QStringLiteral("#4 \u00B7 Health & Fitness \u00B7 Free"));
    EXPECT_EQ(rival(42).rankText(), QStringLiteral("#4 \u00B7 Health & Fitness \u00B7 Paid"));
    EXPECT_EQ(rival(44).rank, 0);
    EXPECT_FALSE(rival(44).rankChart);
    EXPECT_EQ(rival(44).rankText(), QStringLiteral("#\u2014"));
}

TEST_F(CompetitorScan, AppsSeenOnlyInAChartTakeTheirRatingsFromTheLookupsAlreadyHeld) {
    serveChart(chartPath("us", "topfreeapplications", 6013),
               {{21, "Habit Tracker Pro"}, {22, "Habit Tracker Lite"}, {23, "Habit Tracker Go"}});
    // Writes into the metadata store that the service was built with, under the us storefront the
    // scan uses. No search results are served in this test, so these lookups are the one source of
    // ratings.
    const auto remember = [&](std::int64_t id, double rating, std::int64_t count) {
        AppLookup lookup;
        lookup.appId = id;
        lookup.averageRating = rating;
        lookup.ratingCount = count;
        test::runTask(metadata.store(lookup, QStringLiteral("us")));
    };
    remember(21, 4.6, 900);
    remember(22, 3.2, 50); // poorly rated by few: dropped
    const CompetitorScanResult result = runPaced(scanner.scan(termsOf(list({"Habit Tracker"}), {6013}), {}));
    EXPECT_EQ(idsOf(result.competitors), list({"21", "23"}));
    EXPECT_EQ(result.competitors[0].averageRating, 4.6);
    EXPECT_EQ(result.competitors[0].ratingCount, 900);
    EXPECT_FALSE(result.competitors[1].averageRating); // nothing known: still unrated
}

TEST_F(CompetitorScan, SearchesInBatchesWithoutAGenre) {
    std::vector<QString> primary;
    for (int i = 1; i <= 13; ++i)
        primary.push_back(QStringLiteral("term%1 notes").arg(i));
    serveSearch(QStringLiteral("term13 notes"), {{30, "term13 notes"}});
    serveSearch(QStringLiteral("term2 notes"), {{31, "Term2 Notes"}});
    MissionTerms terms = termsOf(primary, {});
    // termsOf received a copy, so primary still holds all 13 terms: the first 8 stay primary and
    // terms 9 to 13 become broad. With a ceiling of 12 searches, term13 is the one left out, and
    // app 30, served only for it, must not appear.
    terms.primaryTerms.resize(8);
    terms.broadTerms = std::vector<QString>(primary.begin() + 8, primary.end());
    const CompetitorScanResult result = runPaced(scanner.scan(terms, {}));
    EXPECT_EQ(idsOf(result.competitors), list({"31"})); // the 13th term is never searched
    EXPECT_EQ(searches().size(), 12u);
    // Twelve searches with two pauses between them means three batches.
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(result.competitors[0].rank, 0);
}

TEST_F(CompetitorScan, FindsNothingWithoutAStorefrontTermsOrSurvivors) {
    MissionTerms terms = termsOf(list({"notes"}), {});
    terms.suggestedRegions = {QStringLiteral("xx")};
    EXPECT_EQ(pacedStoreError((scanner.scan(terms, {}))), TavlinOnlineAPIError::notFound);
    terms = termsOf({QStringLiteral("  ")}, {});
    EXPECT_EQ(pacedStoreError((scanner.scan(terms, {}))), TavlinOnlineAPIError::notFound);
    EXPECT_TRUE(server.requests().empty());

    server.script(QStringLiteral("/search"), standins::Script::answering(500));
    terms = termsOf(list({"notes"}), {});
    // A search answered with a 500 does not surface as a server error: with no app gathered, the
    // scan ends in notFound like the cases above.
    EXPECT_EQ(pacedStoreError((scanner.scan(terms, {}))), TavlinOnlineAPIError::notFound);
}
