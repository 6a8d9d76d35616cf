// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The direction builder: which genres a plan gets, which chart apps stand for each, the titles, and whole
// builds against the stand-in store's charts and lookups.
#include "research/planning/MissionDirectionBuilder.h"

#include "store/AppLookup.h"
#include "tests/research/planning/PlanningFixture.h"
#include "tests/support/RunTask.h"
#include "tests/support/TextEngine.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;
using Role = MissionDirectionRole;
using namespace std::chrono_literals;

namespace {

ResearchExecutionPlan planOf(std::vector<QString> categories, const QString& goal = {}) {
    ResearchExecutionPlan plan;
    if (!categories.empty()) {
        // The first category has to be copied before the vector is moved on the next line.
        plan.appStoreCategory = categories.front();
        plan.categoryCandidates = std::move(categories);
    }
    plan.userGoalSummary = goal;
    return plan;
}

// Keeps the order, so an expectation checks the priority of the genres as well as which ones were
// chosen.
std::vector<int> idsOf(const std::vector<AppGenre>& genres) {
    std::vector<int> ids;
    for (const AppGenre& genre : genres)
        ids.push_back(genre.id);
    return ids;
}

// Ranks 1 to `count`; the rating counts fall with the rank, so the last eligible row is the least rated.
std::vector<RankingApp> chartOf(int count) {
    std::vector<RankingApp> rows;
    for (int rank = 1; rank <= count; ++rank) {
        RankingApp row;
        row.appId = QString::number(rank);
        row.rank = rank;
        row.ratingCount = 10000 - rank;
        rows.push_back(row);
    }
    return rows;
}

// Keeps the order of the picks, in which the niche comes last, so back() is the niche pick
// whenever the chart is long enough to have one.
std::vector<std::pair<QString, Role>> picked(std::vector<RankingApp> rows) {
    std::vector<std::pair<QString, Role>> out;
    for (const auto& pick : MissionDirectionBuilder::picks(std::move(rows)))
        out.emplace_back(pick.app.appId, pick.role);
    return out;
}

} // namespace

TEST(DirectionGenres, PlanFirstThenPromptThenTheFallbackGenres) {
    // Neither the plan nor the prompt leads to a store genre, so all three places go to the
    // fallback genres in their fixed order.
    EXPECT_EQ(idsOf(MissionDirectionBuilder::genres(planOf({u"Knitting"_s}), u"zzz qqq"_s)),
              (std::vector<int>{6002, 6007, 6026}));
    // Three plan genres fill the three places, so photo and games in the prompt have no effect.
    EXPECT_EQ(idsOf(MissionDirectionBuilder::genres(planOf({u"Finance"_s, u"Weather"_s, u"Music"_s}),
                                                    u"a photo editor for games"_s)),
              (std::vector<int>{6015, 6001, 6011}));
    // One place is left for the prompt. It goes to 6013 for the workout log, although that is
    // mentioned last, so being named first gives a genre no priority.
    EXPECT_EQ(idsOf(MissionDirectionBuilder::genres(planOf({u"Finance"_s, u"Weather"_s}),
                                                    u"a photo editor, a music player and a workout log"_s)),
              (std::vector<int>{6015, 6001, 6013})); // a prompt names one genre at most
    EXPECT_EQ(idsOf(MissionDirectionBuilder::genres(planOf({u"Productivity"_s}), u"zzz"_s)),
              (std::vector<int>{6007, 6002, 6026})); // no repeat of a fallback genre
}

TEST(DirectionPicks, TwoLeadersTwoChallengersAndTheLeastRatedOfTheNextTwenty) {
    using P = std::vector<std::pair<QString, Role>>;
    // Roles are filled in rank order, leaders first, so a short chart lacks the later ones: one
    // row gives a leader only, three rows one challenger, and four rows no niche.
    EXPECT_EQ(picked(chartOf(1)), (P{{u"1"_s, Role::leader}}));
    EXPECT_EQ(picked(chartOf(3)),
              (P{{u"1"_s, Role::leader}, {u"2"_s, Role::leader}, {u"3"_s, Role::challenger}}));
    EXPECT_EQ(picked(chartOf(4)).size(), 4u);
    // The niche is sought in ranks 5 to 24. Rank 24 has 9976 ratings, the fewest there; rank 30
    // has 9970 but lies outside the window.
    EXPECT_EQ(picked(chartOf(30)).back(), (std::pair{u"24"_s, Role::niche})); // not 25 to 30

    std::vector<RankingApp> rows = chartOf(6);
    rows[5].ratingCount = rows[4].ratingCount; // equal counts: the better rank
    rows[0].rank = 0;                          // unranked rows never count
    // Reversing the rows shows that the rank decides, not the position in the vector.
    std::reverse(rows.begin(), rows.end());
    // With the unranked row set aside, counting starts at rank 2 and each role moves down by one.
    EXPECT_EQ(picked(rows), (P{{u"2"_s, Role::leader},
                               {u"3"_s, Role::leader},
                               {u"4"_s, Role::challenger},
                               {u"5"_s, Role::challenger},
                               {u"6"_s, Role::niche}}));
    EXPECT_TRUE(picked({}).empty());

    // A count nobody looked up is not a count of nought: it never beats a known one, and with none known
    // the first row after the challengers stands in.
    rows = chartOf(8);
    // Ranks 5 to 8 compete for the niche here: 5 and 7 have no count, 8 has 9992, so 6 wins with
    // 50.
    rows[4].ratingCount.reset();
    rows[5].ratingCount = 50;
    rows[6].ratingCount.reset();
    EXPECT_EQ(picked(rows).back(), (std::pair{u"6"_s, Role::niche}));
    for (RankingApp& row : rows)
        row.ratingCount.reset();
    EXPECT_EQ(picked(rows).back(), (std::pair{u"5"_s, Role::niche}));
}

TEST(DirectionTitles, TheMainCategoryCarriesTheBareGoal) {
    const AppGenre finance = *AppGenre::genre(6015);
    // One character over the limit: 42 are kept and the ellipsis is added.
    const QString goal43 = QString(u"x"_s).repeated(43);
    EXPECT_EQ(MissionDirectionBuilder::shortGoal(goal43), QString(u"x"_s).repeated(42) + u"…"_s);
    // Line breaks, tabs and runs of blanks each become a single blank, and the ends are trimmed.
    EXPECT_EQ(MissionDirectionBuilder::shortGoal(u" split\nbills   with\tfriends "_s),
              u"split bills with friends"_s);
    const auto plan = planOf({u"Finance"_s}, u"Split bills"_s);
    EXPECT_EQ(MissionDirectionBuilder::title(finance, plan, true), u"Split bills"_s);
    // Other categories put their localised name in front, which keeps directions made from one
    // goal apart. The expectation asks the genre for that name, so it holds in any language.
    EXPECT_EQ(MissionDirectionBuilder::title(finance, plan, false),
              finance.localizedName() + u" · Split bills"_s);
    // A blank goal falls back to the genre name even for the main category, so the title is not
    // empty.
    EXPECT_EQ(MissionDirectionBuilder::title(finance, planOf({}, u" \n "_s), true), finance.localizedName());
}

class DirectionBuilding : public test::PacedPlanningFixture {
protected:
    // The prompt is fixed, so the builds differ only by plan, region and what the lookups already
    // hold.
    std::vector<MissionDirection> build(const ResearchExecutionPlan& plan, const QString& region) {
        return runPaced(builder.build(plan, u"a budget app"_s, region));
    }

    // The profiler gets the fixture's own lookups, the same store a test can fill by hand before a
    // build.
    MissionDirectionBuilder builder{charts, MissionMetadataProfiler(4, api, lookups, test::textEngine())};
};

TEST_F(DirectionBuilding, OneDirectionPerChartedGenreRankedByFit) {
    const auto directions = build(planOf({u"Finance"_s}, u"Split bills with friends"_s), u"US"_s);
    // The plan names one genre and the choice is filled up to three, each of which has a chart
    // here.
    ASSERT_EQ(directions.size(), 3u);
    // Equal scores are allowed, so the check is that they do not rise.
    for (std::size_t at = 1; at < directions.size(); ++at)
        EXPECT_GE(directions[at - 1].fitScore, directions[at].fitScore);
    for (const MissionDirection& direction : directions) {
        EXPECT_EQ(direction.id, u"direction-"_s + QString::number(direction.genreID));
        // Five rows are two leaders, two challengers and one niche app.
        ASSERT_EQ(direction.matrix.size(), 5u);
        EXPECT_EQ(direction.benchmarks.size(), 2u);
        EXPECT_TRUE(direction.matrix.front().priceText); // profiled from the lookups
        // Comparing the two conditions checks both directions at once: Finance has the bare goal
        // as its title, and no other genre has.
        EXPECT_EQ(direction.title == u"Split bills with friends"_s, direction.genreID == 6015);
    }
    for (const auto& request : storeRequests())
        EXPECT_FALSE(request.path.contains(u"/cn/"_s)) << request.path.toStdString();
}

TEST_F(DirectionBuilding, ChartRowsTakeTheirRatingsFromTheLookupsAlreadyHeld) {
    // The store's chart feed carries no rating counts; what earlier lookups left behind decides the niche.
    const AppGenre finance = *AppGenre::genre(6015);
    // Fetching the chart first tells the test which apps the build will meet, so it can plant
    // ratings for them by id.
    const auto chart = runPaced(
        charts.chart(StoreRegion(u"us"_s), ChartFeed::free, finance, NewReleaseFeed::all, false, 20s, {}));
    ASSERT_GE(chart.apps.size(), 24u);
    // Indexes 4 to 23 are the twenty rows after leaders and challengers. Index 9 gets 3 ratings
    // and the others 1004 to 1023, so it must become the niche.
    for (std::size_t index = 4; index < 24; ++index) {
        AppLookup lookup;
        lookup.appId = *chart.apps[index].numericAppId();
        lookup.name = chart.apps[index].name;
        lookup.averageRating = 4.1;
        lookup.ratingCount = index == 9 ? 3 : 1000 + std::int64_t(index);
        test::runTask(lookups.store(lookup, u"us"_s));
    }
    const auto directions = build(planOf({u"Finance"_s}), u"us"_s);
    const auto direction = std::find_if(directions.begin(), directions.end(),
                                        [](const MissionDirection& d) { return d.genreID == 6015; });
    ASSERT_NE(direction, directions.end());
    ASSERT_EQ(direction->matrix.size(), 5u);
    const MissionDirectionRival& niche = direction->matrix.back();
    EXPECT_EQ(niche.role, Role::niche);
    EXPECT_EQ(niche.appId, chart.apps[9].appId);
    EXPECT_EQ(niche.ratingCount, 3);
    EXPECT_EQ(niche.averageRating, 4.1);
    // The leaders were looked up while profiling: their ratings come from there.
    EXPECT_TRUE(direction->matrix.front().ratingCount);
}

TEST_F(DirectionBuilding, TheSamePlanOnTheSameChartsGivesTheSameDirections) {
    // Each build looks up the rivals it picked; what that adds must not move the next build's pick.
    const auto plan = planOf({u"Finance"_s}, u"Split bills with friends"_s);
    // One row per rival with direction, app and score, so a changed order, pick or score shows up
    // as a difference.
    const auto summary = [](const std::vector<MissionDirection>& directions) {
        std::vector<std::pair<QString, std::int64_t>> rows;
        for (const MissionDirection& direction : directions)
            for (const MissionDirectionRival& rival : direction.matrix)
                rows.emplace_back(direction.id + u':' + rival.appId, direction.fitScore);
        return rows;
    };
    const auto first = summary(build(plan, u"us"_s));
    // Two empty results would be equal too and prove nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(summary(build(plan, u"us"_s)), first);
    EXPECT_EQ(summary(build(plan, u"us"_s)), first);
}

TEST_F(DirectionBuilding, NoChartNoDirection) {
    server.addRoute(u"/store"_s, [](const standins::ReceivedRequest&) {
        return standins::Reply{503, "text/plain", "down", {}, {}}; // every store request fails
    });
    // A failed chart does not surface as an exception; its genre is left out, and with none left
    // the list is empty.
    EXPECT_TRUE(build(planOf({u"Finance"_s}), u"us"_s).empty());
}
