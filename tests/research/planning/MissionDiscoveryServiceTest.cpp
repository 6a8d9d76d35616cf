// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The discovery service: how a plan and the on-device terms are merged, and whole missions against the
// stand-in store and LLM: a request becomes a plan, directions and up to ten judged competitors with an
// LLM, without an account and with an LLM that answers rubbish.
#include "research/planning/MissionDiscoveryService.h"

#include "nlp/LocalNLPEngine.h"
#include "research/planning/CompetitorPreferenceStore.h"
#include "store/TavlinOnlineAPIService.h"
#include "tests/research/planning/PlanningFixture.h"
#include "tests/support/TextEngine.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;
using Mode = ResearchExecutionPlan::IntentMode;

namespace {

IntentPlanningResult planning(std::vector<QString> keywords, std::vector<QString> categories = {},
                              bool usedLLM = true) {
    IntentPlanningResult result;
    result.usedLLM = usedLLM;
    result.plan.searchMatrix.push_back({u"core"_s, std::move(keywords), {}});
    if (!categories.empty()) {
        result.plan.appStoreCategory = categories.front();
        result.plan.categoryCandidates = std::move(categories);
    }
    return result;
}

// The values differ from those in the plans, so an expectation shows which source won. Only genre
// 6014 is shared with a plan's Games, which shows that merging does not repeat it.
MissionTerms onDevice() {
    MissionTerms terms;
    terms.primaryTerms = {u"habits"_s};
    terms.broadTerms = {u"routine"_s};
    terms.genreIDs = {6017, 6014};
    terms.suggestedRegions = {u"de"_s};
    return terms;
}

MissionTerms merged(const IntentPlanningResult& result, const QString& prompt = u"a habit app"_s) {
    return MissionDiscoveryService::merge(result, prompt, onDevice());
}

} // namespace

TEST(DiscoveryMerge, PlanKeywordsReplaceTheOnDeviceTermsOnlyWhenTheyCameFromTheLLM) {
    // The single letters are too short, b after trimming, and the second habit tracker is a
    // repeat, which leaves two keywords in their order. Taking them over also clears the broad
    // terms.
    const MissionTerms fromLLM = merged(
        planning({u"habit tracker"_s, u"a"_s, u"streak"_s, u"habit tracker"_s, u" b "_s}, {u"Games"_s}));
    EXPECT_EQ(fromLLM.primaryTerms, (std::vector<QString>{u"habit tracker"_s, u"streak"_s}));
    EXPECT_TRUE(fromLLM.broadTerms.empty());
    EXPECT_EQ(fromLLM.genreIDs, std::vector<std::int64_t>{6014}); // the on-device genres are dropped

    // The emoji takes two UTF-16 units but counts as one character, so both keywords are too
    // short. Without a usable keyword the device terms stay, and so do the device genres: 6014
    // from Games comes first, then 6017.
    const MissionTerms tooShort = merged(planning({u"a"_s, u"🎮"_s}, {u"Games"_s}));
    EXPECT_EQ(tooShort.primaryTerms, onDevice().primaryTerms);
    EXPECT_EQ(tooShort.broadTerms, onDevice().broadTerms);
    EXPECT_EQ(tooShort.genreIDs, (std::vector<std::int64_t>{6014, 6017}));

    // The keyword would be long enough, but the plan is not from the LLM, so the device terms
    // stay. Its category still moves to the front of the genres.
    const MissionTerms fallback = merged(planning({u"streak"_s}, {u"Games"_s}, false));
    EXPECT_EQ(fallback.primaryTerms, onDevice().primaryTerms);
    EXPECT_EQ(fallback.genreIDs, (std::vector<std::int64_t>{6014, 6017}));
    // Knitting matches no genre and adds nothing, so the device genres stand as they are.
    EXPECT_EQ(merged(planning({}, {u"Knitting"_s})).genreIDs, onDevice().genreIDs);
    // The plan names no region, so the device's suggestion survives.
    EXPECT_EQ(fallback.suggestedRegions, std::vector<QString>{u"de"_s});

    std::vector<QString> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back(u"term %1"_s.arg(i));
    // The first twelve keywords are kept, term 0 to term 11, and the rest are cut off.
    const MissionTerms capped = merged(planning(twenty));
    ASSERT_EQ(capped.primaryTerms.size(), 12u);
    EXPECT_EQ(capped.primaryTerms.back(), u"term 11"_s);
}

TEST(DiscoveryMerge, AddsThePlansTraitsConstraintsAndRegionsWithoutRepeats) {
    IntentPlanningResult result = planning({u"streak"_s});
    // Traits are compared after trimming and without regard to case, so Finance repeats the
    // device's finance; the blank one is dropped and the doubled one is added once.
    result.plan.excludeTraits = {u" Finance "_s, u"名片"_s, u"   "_s, u"名片"_s};
    result.plan.productConstraints = {u"offline"_s, u"Light Weight"_s, u"nonsense"_s};
    result.plan.targetRegions = {u"jp"_s, u"us"_s};
    MissionTerms device = onDevice();
    device.excludeTraits = {u"finance"_s};
    device.productConstraints = {u"offline"_s};
    const MissionTerms terms = MissionDiscoveryService::merge(result, u"x"_s, device);
    EXPECT_EQ(terms.excludeTraits, (std::vector<QString>{u"finance"_s, u"名片"_s}));
    EXPECT_EQ(terms.productConstraints, (std::vector<QString>{u"offline"_s, u"lightweight"_s}));
    // Regions are replaced and not joined: the device's de is gone once the plan names its own.
    EXPECT_EQ(terms.suggestedRegions, (std::vector<QString>{u"jp"_s, u"us"_s}));
}

TEST(DiscoveryMerge, ANamedAppOrASpecificPlanMeansOneProductElseThePromptDecides) {
    IntentPlanningResult anchored = planning({});
    anchored.anchor = MissionAnchorHint{u"Pocket Notes"_s, std::nullopt};
    // The prompt itself asks for a niche, so a result of specificProduct below can only come from
    // the anchor or from the plan's intent.
    const QString niche = u"find an untapped niche for a small app"_s;
    EXPECT_EQ(MissionDiscoveryService::resolveIntent(anchored, niche), MissionIntent::specificProduct);
    IntentPlanningResult specific = planning({});
    specific.plan.intentMode = Mode::specificProductAnalysis;
    EXPECT_EQ(MissionDiscoveryService::resolveIntent(specific, niche), MissionIntent::specificProduct);
    IntentPlanningResult macro = planning({});
    macro.plan.intentMode = Mode::macroMarketDiscovery;
    // The expected value comes from the detector itself, so this checks that the prompt decides,
    // not what it decides.
    EXPECT_EQ(MissionDiscoveryService::resolveIntent(macro, niche), detectMissionIntent(niche));
    EXPECT_NE(MissionDiscoveryService::resolveIntent(macro, u"the best photo apps"_s),
              MissionIntent::specificProduct);
}

class Discovery : public test::PacedPlanningFixture {
protected:
    MissionDecomposition decompose(const QString& prompt) {
        return runPaced(service.decompose(prompt, u"us"_s));
    }
    // The region may differ from the one used to decompose; the test of a named app relies on
    // that.
    MissionCompetitorsFound find(const MissionDecomposition& decomposition, const QString& region = u"us"_s) {
        return runPaced(service.findCompetitors(decomposition, region));
    }
    // Turns a StoreError into its kind so that it can be compared. Success gives nullopt, and
    // exceptions of other types pass through.
    std::optional<TavlinOnlineAPIError> findError(const MissionDecomposition& decomposition) {
        try {
            find(decomposition);
        } catch (const StoreError& error) {
            return error.kind();
        }
        return std::nullopt;
    }
    // The whole road of a request: its decomposition, then its competitors.
    std::pair<MissionDecomposition, MissionCompetitorsFound> mission(const QString& prompt) {
        MissionDecomposition decomposition = decompose(prompt);
        MissionCompetitorsFound found = find(decomposition);
        // The decomposition is moved out only here, after find has read it.
        return {std::move(decomposition), std::move(found)};
    }
    // Planner, judge and profile requests end up in one record, so they are told apart by the
    // opening of their system text.
    bool llmWasAsked(const QString& systemStart) const {
        return std::any_of(llm->prompts().begin(), llm->prompts().end(),
                           [&](const auto& prompt) { return prompt.system.startsWith(systemStart); });
    }

    // The service is built from the members above it, and members are initialised in declaration
    // order, so it has to stay last.
    MissionMarketProbeTool probe{charts, api};
    CompetitorPreferenceStore preferences{defaults};
    // Holds pointers to the fixture's parts and a lambda that captures this, so it must not
    // outlive the fixture. The account is looked up when the lambda is called, which lets a test
    // add one after construction.
    MissionProductTypeSources productTypes{&api, &lookups, [this] { return accounts.nextConfiguration(); },
                                           &http};
    MissionDirectionBuilder directions{charts, MissionMetadataProfiler(4, api, lookups, test::textEngine())};
    MissionDiscoveryService service{IntentPlannerService(accounts, http, probe),
                                    MissionTermExtractor(test::textEngine()),
                                    CompetitorScanner(api, charts),
                                    CompetitorAnchorResolver(api, charts, productTypes),
                                    CompetitorFitJudge(accounts, http),
                                    directions,
                                    preferences};
};

// Holds the promises that do not depend on an LLM taking part, so the runs with, without and with
// a useless one share them.
void expectAMission(const MissionDecomposition& decomposition, const MissionCompetitorsFound& found) {
    EXPECT_FALSE(decomposition.plan.userGoalSummary.isEmpty());
    EXPECT_FALSE(decomposition.terms.primaryTerms.empty());
    EXPECT_FALSE(decomposition.directions.empty());
    EXPECT_LE(decomposition.directions.size(), 4u);
    EXPECT_FALSE(found.competitors.empty());
    EXPECT_LE(found.competitors.size(), 10u);
    EXPECT_EQ(found.regionCode, u"us"_s);
    // A set drops repeats, so equal sizes prove that no app is listed twice.
    QSet<QString> ids;
    for (const MissionCompetitor& competitor : found.competitors)
        ids.insert(competitor.appId);
    EXPECT_EQ(std::size_t(ids.size()), found.competitors.size());
}

TEST_F(Discovery, WithAnLLMAPromptBecomesAPlanDirectionsAndJudgedCompetitors) {
    addAccount(LLMProvider::anthropic);
    const auto [decomposition, found] = mission(u"A budget planner for students who share a flat"_s);
    expectAMission(decomposition, found);
    EXPECT_EQ(decomposition.plan.appStoreCategory, u"Finance"_s);
    // The plan's category leads the merged genres; 6015 is Finance.
    EXPECT_EQ(decomposition.terms.genreIDs.front(), 6015);
    EXPECT_TRUE(llmWasAsked(u"You are a strict relevance reviewer"_s));
    // The reason is written by the judge, so finding it on each competitor shows that the whole
    // list went through judging.
    for (const MissionCompetitor& competitor : found.competitors)
        EXPECT_TRUE(competitor.fitReason.endsWith(u"serves the same core need."_s))
            << competitor.name.toStdString();
    EXPECT_FALSE(homeHolds(apiKey.toUtf8()));
}

TEST_F(Discovery, AnIdeaWrittenInChineseFindsItsRivals) {
    addAccount(LLMProvider::anthropic);
    // The request is for an app that lets night-shift nurses record habits offline. It has no
    // Latin letters, so a rival named Habit shows that the search does not depend on words copied
    // from the prompt.
    const auto [decomposition, found] = mission(u"一个帮夜班护士离线记录习惯的应用"_s);
    expectAMission(decomposition, found);
    EXPECT_TRUE(std::any_of(found.competitors.begin(), found.competitors.end(), [](const auto& competitor) {
        return competitor.name.contains(u"Habit"_s, Qt::CaseInsensitive);
    }));
}

TEST_F(Discovery, WithoutAnAccountTheFallbacksStillFindCompetitors) {
    const auto [decomposition, found] = mission(u"A budget planner for students who share a flat"_s);
    expectAMission(decomposition, found);
    // Neither the planner nor the judge sends anything without an account; the device terms do the
    // searching and the list stays unjudged.
    EXPECT_TRUE(llm->prompts().empty());
}

TEST_F(Discovery, AnLLMThatAnswersRubbishChangesNothingButTheWording) {
    addAccount(LLMProvider::openAI);
    // A rule whose condition is true for any prompt answers all requests of the mission, where a
    // queued answer would serve just one. The JSON is broken on purpose: its brackets do not match
    // and appId has no value.
    llm->addRule({u"rubbish"_s, [](const standins::LlmPrompt&) { return true; },
                  [](const standins::LlmPrompt&) { return u"{\"intentMode\": [1, {\"appId\": }"_s; }});
    const auto [decomposition, found] = mission(u"A budget planner for students who share a flat"_s);
    expectAMission(decomposition, found);
    EXPECT_GE(llm->prompts().size(), 2u); // the planner and the judge were asked, and their answers dropped
    EXPECT_FALSE(homeHolds(apiKey.toUtf8()));
}

TEST_F(Discovery, ANamedAppLeadsItsSubstitutesFromWhereverItWasFound) {
    addAccount(LLMProvider::googleGemini);
    const MissionDecomposition scanned = decompose(u"A budget planner for students"_s);
    const QString name = find(scanned).competitors.front().name;

    // The quotation marks make the title a named app, which sets the anchor and with it the
    // intent.
    MissionDecomposition decomposition = decompose(u"How does \"%1\" make money?"_s.arg(name));
    ASSERT_TRUE(decomposition.anchor);
    EXPECT_EQ(decomposition.terms.intent, MissionIntent::specificProduct);
    server.clearRequests();
    // For an anchor the result reports the storefront where the app was found, so a caller has to
    // go by regionCode and not by the region it passed in.
    const MissionCompetitorsFound found = find(decomposition, u"xx"_s);
    EXPECT_EQ(found.regionCode, u"us"_s); // not the storefront asked for
    ASSERT_FALSE(found.competitors.empty());
    EXPECT_EQ(found.competitors.front().name, name);
    EXPECT_LE(found.competitors.size(), 10u);
    EXPECT_TRUE(llmWasAsked(u"You are a product analyst"_s));
}

TEST_F(Discovery, RemembersWhatTheUserExcludedAndKept) {
    const MissionDecomposition decomposition = decompose(u"A budget planner for students"_s);
    const std::vector<MissionCompetitor> first = find(decomposition).competitors;
    QSet<QString> all;
    for (const MissionCompetitor& competitor : first)
        all.insert(competitor.appId);
    // The last argument holds the ids the user excluded. With all of them excluded nothing is left
    // to return, and that is reported as a notFound error, not as an empty list.
    preferences.recordGateA(decomposition.terms, first, all);
    EXPECT_EQ(findError(decomposition), TavlinOnlineAPIError::notFound);

    std::vector<MissionCompetitor> withKept = first;
    // The two extra apps copy a found one under a new id and name. They are in the recorded list
    // but not in the excluded set, so they count as kept.
    MissionCompetitor kept = first.front();
    for (const QString& id : {u"1400000001"_s, u"1400000002"_s}) {
        kept.appId = id;
        kept.name = u"Kept "_s + id;
        withKept.push_back(kept);
    }
    preferences.recordGateA(decomposition.terms, withKept, all);
    const auto found = find(decomposition).competitors;
    ASSERT_EQ(found.size(), 2u); // the later choice of one confirmation first
    EXPECT_EQ(found[0].appId, u"1400000002"_s);
    EXPECT_EQ(found[1].appId, u"1400000001"_s);
}

TEST_F(Discovery, TheStandInLLMNamesAnAnchorsKindAndPeerSearchesFromItsListing) {
    addAccount(LLMProvider::openAI);
    // Only the name, category and summary are filled in, so the profile can draw on nothing else
    // from the listing.
    RankingApp anchor;
    anchor.name = u"Split Pal"_s;
    anchor.category = u"Finance"_s;
    anchor.summary = u"Share rent and groceries with flatmates."_s;
    const MissionProductProfile profile =
        runPaced(MissionProductTypeTool::infer(anchor, u"us"_s, productTypes, {}));
    EXPECT_EQ(profile.productType, u"finance app like Split Pal"_s);
    // The terms are the first three content words of the summary in lower case, with "and" passed
    // over, followed by the category as it is written.
    EXPECT_EQ(profile.competitorQueryTerms,
              (std::vector<QString>{u"share"_s, u"rent"_s, u"groceries"_s, u"Finance"_s}));
}
