// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The anchor resolver: finding the named app, and recalling its substitutes from the stand-in store.

#include "research/discovery/CompetitorAnchorResolver.h"

#include "tests/research/discovery/DiscoveryStoreFixture.h"

using namespace tavlin;
using namespace tavlin::test;

namespace {

RankingApp row(const char* id, const char* name, const char* developer) {
    RankingApp app;
    app.appId = QString::fromUtf8(id);
    app.name = QString::fromUtf8(name);
    app.developer = QString::fromUtf8(developer);
    return app;
}

MissionAnchorHint hint(const char* name, std::optional<const char*> developer = std::nullopt) {
    return {QString::fromUtf8(name), developer ? std::optional(QString::fromUtf8(*developer)) : std::nullopt};
}

std::optional<QString> matchOf(const std::vector<RankingApp>& apps, const MissionAnchorHint& hint) {
    const auto match = CompetitorAnchorResolver::bestMatch(apps, hint);
    return match ? std::optional(match->appId) : std::nullopt;
}

std::vector<QString> codesOf(const std::vector<StoreRegion>& regions) {
    std::vector<QString> codes;
    for (const StoreRegion& region : regions)
        codes.push_back(region.code());
    return codes;
}

} // namespace

TEST(CompetitorAnchorResolver, FindsTheNamedApp) {
    const auto acme = hint("Pocket Ledger", "Acme Soft");
    EXPECT_EQ(
        matchOf({row("1", "Pocket Ledger Pro", "Acme Soft"), row("2", "pocket  ledger", "Acme Soft Ltd")},
                acme),
        QStringLiteral("2")); // 220 beats 190 wherever it stands
    EXPECT_EQ(matchOf({row("1", "Pocket Ledger", "Other"), row("2", "Pocket Ledger", "Another")}, acme),
              QStringLiteral("1")); // equals: the earlier

    const auto lumo = hint("Lumo");
    EXPECT_EQ(matchOf({row("1", "My Lumo Timer", "Lumo Labs"), row("2", "Lumo Notes", "X")}, lumo),
              QStringLiteral("2"));
    EXPECT_EQ(matchOf({row("1", "My Lumo Timer", "Lumo Labs")}, lumo), std::nullopt);
    EXPECT_EQ(matchOf({row("1", "My Lumo Timer", "Lumo Labs")}, hint("Lumo", "lumo labs")),
              QStringLiteral("1"));
    EXPECT_EQ(matchOf({row("1", "My Lumo Timer", "X")}, hint("Lumo", "")),
              std::nullopt); // a blank developer is none
    EXPECT_EQ(matchOf({row("1", "MyQix Planner", "Qix Inc")}, hint("Qix", "Qix Inc")), std::nullopt);
    // A row without a developer never agrees, so a contained name stays refused.
    EXPECT_EQ(matchOf({row("1", "My Lumo Timer", "")}, hint("Lumo", "Lumo Labs")), std::nullopt);
    const auto developerless = CompetitorAnchorResolver::bestMatch(
        {row("1", "Lumo", ""), row("2", "Lumo", "Lumo Labs")}, hint("Lumo", "Lumo Labs"));
    ASSERT_TRUE(developerless);
    EXPECT_EQ(developerless->appId, QStringLiteral("2"));

    EXPECT_EQ(codesOf(CompetitorAnchorResolver::candidateRegions(QStringLiteral("de"))),
              (std::vector<QString>{QStringLiteral("de"), QStringLiteral("us"), QStringLiteral("cn")}));
    EXPECT_EQ(codesOf(CompetitorAnchorResolver::candidateRegions(QStringLiteral("CN "))),
              (std::vector<QString>{QStringLiteral("cn"), QStringLiteral("us")}));
    EXPECT_EQ(codesOf(CompetitorAnchorResolver::candidateRegions(QStringLiteral("xx"))),
              (std::vector<QString>{QStringLiteral("us"), QStringLiteral("cn")}));
}

class AnchorResolving : public DiscoveryStoreFixture {
protected:
    MissionProductTypeSources productTypes{&api, &metadata, [] { return noModel(); }, &http};
    CompetitorAnchorResolver resolver{api, chartService, productTypes};

    static Task<LLMConfiguration> noModel() { co_return LLMConfiguration{LLMProvider::openAI, {}, {}, {}}; }
};

TEST_F(AnchorResolving, RecallsSubstitutesFromChartsAndPeerSearches) {
    // Found in "us" after the home storefront "jp" has nothing; the keyword rule gives the genre's terms.
    serveSearch(QStringLiteral("focus timer|us"),
                {{10, "Focus Timer", "Stay on task.", 4.5, 800, 6007, "Calm Co"}});
    serveChart(chartPath("us", "topfreeapplications", 6007),
               {{21, "Planner Deluxe"}, {22, "Photo Shop"}, {10, "Focus Timer"}, {25, "Quick Memo"}});
    serveChart(chartPath("us", "toppaidapplications", 6007), {{25, "Quick Memo"}, {21, "Planner Deluxe"}});
    serveSearch(QStringLiteral("Productivity"),
                {{23, "Daily Productivity", "", 4.9, 9'999, 6007}, {10, "Focus Timer", "", 4.5, 800, 6007}});
    serveSearch(QStringLiteral("notes"), {{24, "Quick Notes", "", std::nullopt, std::nullopt, 6007},
                                          {23, "Daily Productivity", "", 4.9, 9'999, 6007},
                                          {25, "Quick Memo", "", std::nullopt, std::nullopt, 6007}});
    serveSearch(QStringLiteral("planner"), {{25, "Quick Memo", "", std::nullopt, std::nullopt, 6007}});

    const auto resolution = runPaced(resolver.resolve(hint("focus timer"), QStringLiteral("jp"), {}));
    EXPECT_EQ(resolution.regionCode, QStringLiteral("us"));
    EXPECT_EQ(resolution.anchorGenreId, 6007);
    EXPECT_EQ(resolution.productType, QStringLiteral("Productivity"));
    std::vector<QString> ids;
    for (const MissionCompetitor& competitor : resolution.competitors)
        ids.push_back(competitor.appId);
    // 23: two hits and a term; 21: first in the chart, with "planner"; 25: two hits, no term, first in the
    // paid chart; 24: a hit and a term; 22 is a chart-only app matching no term; the anchor is never its
    // own substitute.
    ASSERT_EQ(ids, (std::vector<QString>{QStringLiteral("10"), QStringLiteral("23"), QStringLiteral("21"),
                                         QStringLiteral("25"), QStringLiteral("24")}));
    EXPECT_EQ(resolution.competitors[0].reason, MissionCompetitorReason::anchorTarget);
    EXPECT_EQ(resolution.competitors[0].rank, 0);
    EXPECT_EQ(resolution.competitors[1].reason, MissionCompetitorReason::reviewVolume);
    EXPECT_EQ(resolution.competitors[2].reason, MissionCompetitorReason::chartLeader);
    // A rival's rank is its best place, the one its reason and score went by, in the chart of that place.
    const auto chart = [](const char* feed) { return MissionRankChart{QString::fromLatin1(feed), 6007}; };
    EXPECT_EQ(resolution.competitors[2].rank, 1);
    EXPECT_EQ(resolution.competitors[2].rankChart, chart("free"));
    EXPECT_EQ(resolution.competitors[3].rank, 1);
    EXPECT_EQ(resolution.competitors[3].rankChart, chart("paid"));
    EXPECT_EQ(resolution.competitors[3].reason, MissionCompetitorReason::chartLeader);
    EXPECT_EQ(resolution.competitors[4].rank, 0);
    EXPECT_FALSE(resolution.competitors[4].rankChart);
    // Two anchor searches, three charts (one of them missing) and three peer searches, one after another.
    EXPECT_EQ(searches().size(), 2u + 3u);
    EXPECT_EQ(pauses, 2 + 2);
}

TEST_F(AnchorResolving, FailsOnlyWhenTheAppIsNowhere) {
    serveSearch(QStringLiteral("Ghost"), {{1, "My Ghost", "", std::nullopt, std::nullopt, 0, "X"}});
    EXPECT_EQ(pacedStoreError(resolver.resolve(hint("Ghost"), QStringLiteral("de"), {})),
              TavlinOnlineAPIError::notFound);
    EXPECT_EQ(searches().size(), 3u); // de, us, cn

    // An anchor without category or AI words gives no peer terms: the anchor alone, no recall requests.
    server.clearRequests();
    serveSearch(QStringLiteral("Oddity"), {{2, "Oddity", "", std::nullopt, std::nullopt, 0, "X"}});
    const auto alone = runPaced(resolver.resolve(hint("Oddity"), QStringLiteral("us"), {}));
    ASSERT_EQ(alone.competitors.size(), 1u);
    EXPECT_EQ(server.requests().size(), 2u); // the search and the metadata lookup of its id
}
