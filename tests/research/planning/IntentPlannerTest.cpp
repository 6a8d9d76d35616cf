// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The planner, its store tools and the fit judge against the stand-in store and LLM over loopback.
#include "core/Text.h"
#include "research/planning/CompetitorFitJudge.h"
#include "research/planning/IntentPlannerService.h"
#include "tests/research/planning/PlanningFixture.h"
#include "tests/support/RunTask.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;
using standins::LlmAnswer;
using Mode = ResearchExecutionPlan::IntentMode;

namespace {

class Planning : public test::PlanningFixture {
protected:
    IntentPlanningResult plan(const QString& prompt, const QString& region = u"us"_s) {
        return test::runTask(planner.plan(prompt, region));
    }
    // The region passed here is the default for calls that name none, which is why such results
    // are headed region=US.
    QString probe(std::vector<MissionToolCall> calls) {
        return test::runTask(tool.execute(std::move(calls), u"us"_s));
    }

    // The planner is constructed from the tool and members are initialised in declaration order,
    // so the tool has to stay above it.
    MissionMarketProbeTool tool{charts, api};
    IntentPlannerService planner{accounts, http, tool};
    CompetitorFitJudge judge{accounts, http};
};

// Fills only the id, name and reason. The other fields keep their defaults, and the judge's prompt
// then shows the candidate as category=unknown, rank=unranked and matched=none.
MissionCompetitor rival(const QString& id, const QString& name,
                        MissionCompetitorReason reason = MissionCompetitorReason::keywordMatch) {
    MissionCompetitor competitor;
    competitor.appId = id;
    competitor.name = name;
    competitor.reason = reason;
    return competitor;
}

} // namespace

TEST_F(Planning, WithAnLLMTheToolRoundFeedsTheFinalPlan) {
    addAccount(LLMProvider::openAI);
    // Blanks around the request and a padded, capitalised region go in; the trimmed text must
    // appear in the first prompt and the region must come out as us.
    const IntentPlanningResult result = plan(u"  An offline habit tracker for busy parents \n"_s, u" US "_s);
    EXPECT_TRUE(result.usedLLM);
    EXPECT_FALSE(result.anchor);
    EXPECT_EQ(result.plan.appStoreCategory, u"Productivity"_s);
    EXPECT_EQ(result.plan.targetRegions, std::vector<QString>{u"us"_s});
    // The form word is a constraint of the product, not what it is: the searches are for the product.
    EXPECT_EQ(result.plan.allKeywords().front(), u"habit tracker"_s);
    EXPECT_EQ(result.plan.productConstraints, std::vector<QString>{u"offline"_s});

    // A plan takes two requests: the first brings the model's tool calls, the second hands it
    // their results.
    const auto& prompts = llm->prompts();
    ASSERT_EQ(prompts.size(), 2u); // the category maps, so no rescue
    EXPECT_EQ(prompts[0].maxTokens, 900);
    EXPECT_TRUE(
        prompts[0].lastUserText().contains(u"\"\"\"\nAn offline habit tracker for busy parents\n\"\"\""_s));
    // The second request carries the conversation on: the model's own answer sits in the middle
    // and the tool results are the last user message.
    ASSERT_EQ(prompts[1].messages.size(), 3u);
    EXPECT_EQ(prompts[1].messages[1].first, u"assistant"_s);
    const QString results = prompts[1].lastUserText();
    // Result blocks are joined by a blank line and followed by an instruction to complete the
    // schema, so the checks pin both ends of the text and search for the middle.
    EXPECT_TRUE(results.startsWith(
        u"Live App Store tool results:\n\"\"\"\nTOOL RESULT search_chart { genre=Productivity, "
        u"feed=free, region=US }:\n#1 "_s));
    EXPECT_TRUE(results.contains(u"\n\nTOOL RESULT search_apps { term=habit, region=US }:"_s));
    EXPECT_TRUE(results.endsWith(u"then fill the rest of the schema."_s));

    // The key went to the provider and nowhere under the home folder.
    EXPECT_EQ(llmRequests().front().header("Authorization"), "Bearer " + apiKey.toUtf8());
    EXPECT_FALSE(homeHolds(apiKey.toUtf8()));
}

TEST_F(Planning, WithoutAUsableAccountThePlanIsBuiltOnTheDevice) {
    addAccount(LLMProvider::openAI, QString()); // a provider that needs a key, without one
    const IntentPlanningResult result = plan(u"A lightweight offline budget app"_s, u"zz"_s);
    EXPECT_FALSE(result.usedLLM);
    EXPECT_EQ(result.plan.userGoalSummary, u"A lightweight offline budget app"_s);
    // zz is not a known storefront, so the region falls back to the system default instead of
    // being passed on.
    EXPECT_EQ(result.plan.targetRegions, std::vector<QString>{StoreRegionCatalog::systemDefaultCode()});
    // The device plan recognises constraint words in the request but proposes no searches, so the
    // matrix stays empty.
    EXPECT_EQ(result.plan.productConstraints, (std::vector<QString>{u"lightweight"_s, u"offline"_s}));
    EXPECT_TRUE(result.plan.searchMatrix.empty());
    EXPECT_TRUE(llmRequests().empty());

    // A named app makes no request even with a usable account; a blank request neither.
    addAccount(LLMProvider::ollama, QString());
    const IntentPlanningResult named = plan(u"Analyse \"Pixel Notes\" and its rivals"_s);
    EXPECT_EQ(named.anchor, (MissionAnchorHint{u"Pixel Notes"_s, std::nullopt}));
    EXPECT_EQ(named.plan.intentMode, Mode::specificProductAnalysis);
    // On this path the name travels in the anchor only; code that reads the plan alone does not
    // see it.
    EXPECT_FALSE(named.plan.namedProduct);
    // Qt compares a null and an empty string as equal, so this holds for either.
    EXPECT_EQ(plan(u" \n "_s).plan.userGoalSummary, QString());
    EXPECT_TRUE(llmRequests().empty());
}

TEST_F(Planning, AnLLMThatAnswersRubbishLeavesTheDevicePlanAndTheRescueTriesOnce) {
    addAccount(LLMProvider::ollama, QString()); // keyless, and usable
    // Queued answers are used up in order. Prose without JSON ends planning after one request, so
    // the second answer goes to the category rescue.
    llm->queue(LlmAnswer::saying(u"I am not sure what you mean."_s));
    llm->queue(LlmAnswer::saying(u"{\"categories\": [\"Knitting\"]}"_s));
    const IntentPlanningResult result = plan(u"something for my grandmother"_s);
    // Knitting matches no store category, so the rescue changes nothing and the category stays
    // empty.
    EXPECT_FALSE(result.usedLLM);
    EXPECT_EQ(result.plan.appStoreCategory, QString());
    EXPECT_EQ(llm->prompts().size(), 2u);
    EXPECT_TRUE(llm->prompts()[1].system.startsWith(u"You are a senior product manager classifying"_s));

    // A tools-only answer and a failing second request give the default plan, which the rescue corrects.
    llm->queue(LlmAnswer::saying(u"{\"toolCalls\": [{\"name\": \"resolve_app\", \"arguments\": {}}]}"_s));
    llm->queue(LlmAnswer::failing(500, u"overloaded"_s));
    llm->queue(LlmAnswer::saying(u"{\"categories\": [\"Utilities\", \"Productivity\"]}"_s));
    const IntentPlanningResult rescued = plan(u"something for my grandmother"_s);
    EXPECT_TRUE(rescued.usedLLM);
    EXPECT_EQ(rescued.plan.intentMode, Mode::exploreNicheOpportunity);
    // The first category of the rescue answer becomes the main one, and the whole list is kept in
    // order as candidates.
    EXPECT_EQ(rescued.plan.appStoreCategory, u"Utilities"_s);
    EXPECT_EQ(rescued.plan.categoryCandidates, (std::vector<QString>{u"Utilities"_s, u"Productivity"_s}));
    EXPECT_EQ(rescued.plan.targetRegions, std::vector<QString>{u"us"_s});
    // Prompts count from the start of the test: 0 and 1 belong to the first plan, 2 asked for
    // tools, and 3 is the follow-up that carried the tool error and then failed.
    EXPECT_TRUE(llm->prompts()[3].lastUserText().contains(u"TOOL ERROR resolve_app: unknown tool."_s));
}

TEST_F(Planning, ThePlanIsNormalisedAndNamesItsAnchor) {
    ResearchExecutionPlan raw;
    // Codes are lower-cased and unknown ones dropped, while order and repeats stay: US, zz, cn, us
    // becomes us, cn, us. The fallback de enters only when no valid code is left, as in the second
    // call.
    raw.targetRegions = {u"US"_s, u"zz"_s, u"cn"_s, u"us"_s};
    raw.marketScope = u" Head "_s;
    // Spellings map to one canonical form, so Light Weight becomes lightweight, and words outside
    // the known constraints vanish.
    raw.productConstraints = {u"Light Weight"_s, u"offline"_s, u"nonsense"_s};
    const auto normalised = IntentPlannerService::normalizing(raw, u"de"_s);
    EXPECT_EQ(normalised.targetRegions, (std::vector<QString>{u"us"_s, u"cn"_s, u"us"_s}));
    EXPECT_EQ(normalised.marketScope, u"head"_s);
    EXPECT_EQ(normalised.productConstraints, (std::vector<QString>{u"lightweight"_s, u"offline"_s}));
    raw.targetRegions = {u"zz"_s};
    EXPECT_EQ(IntentPlannerService::normalizing(raw, u"de"_s).targetRegions, std::vector<QString>{u"de"_s});

    raw.namedProduct = ResearchExecutionPlan::NamedProduct{u" Notion "_s, u" "_s};
    // A named product gives no anchor until the intent is the analysis of a specific product. The
    // name is then trimmed, and the blank second field becomes nullopt.
    EXPECT_FALSE(IntentPlannerService::anchorHint(raw));
    raw.intentMode = Mode::specificProductAnalysis;
    EXPECT_EQ(IntentPlannerService::anchorHint(raw), (MissionAnchorHint{u"Notion"_s, std::nullopt}));
}

TEST_F(Planning, ProbeToolsAnswerTheModelInTextLines) {
    // A genre may be given by number or by name; 6014 is printed as Games.
    const QString games = probe({{u"search_chart"_s, {{u"genre"_s, u"6014"_s}, {u"limit"_s, u"5"_s}}}});
    EXPECT_TRUE(games.startsWith(u"TOOL RESULT search_chart { genre=Games, feed=free, region=US }:\n#1 "_s));
    // One line break follows the header and four separate the five rows, 1 + 4 = 5, so the text
    // does not end in a line break.
    EXPECT_EQ(games.count(u'\n'), 5);
    EXPECT_TRUE(
        probe({{u"search_chart"_s,
                {{u"genre"_s, u"Games"_s}, {u"feed"_s, u"Top Grossing"_s}, {u"region"_s, u" JP "_s}}}})
            .startsWith(u"TOOL RESULT search_chart { genre=Games, feed=grossing, region=JP }:"_s));

    // Bad arguments come back as text the model can read, not as exceptions. Tool names are
    // case-sensitive: Search_Chart is unknown although search_chart exists.
    const std::vector<std::pair<MissionToolCall, QString>> errors{
        {{u"search_chart"_s, {}}, u"TOOL ERROR search_chart: genre is required."_s},
        {{u"search_chart"_s, {{u"genre"_s, u"9999"_s}}},
         u"TOOL ERROR search_chart: unknown category \"9999\". Use the official category list."_s},
        {{u"search_apps"_s, {{u"term"_s, u"  "_s}}}, u"TOOL ERROR search_apps: term is required."_s},
        {{u"search_apps"_s, {{u"term"_s, u"notes"_s}, {u"genre"_s, u"Nonsense"_s}}},
         u"TOOL ERROR search_apps: unknown category \"Nonsense\"."_s},
        {{u"Search_Chart"_s, {}}, u"TOOL ERROR Search_Chart: unknown tool."_s},
    };
    for (const auto& [call, expected] : errors)
        EXPECT_EQ(probe({call}), expected);

    // The combined answer is cut to resultLimit, measured in graphemes and not in QString units,
    // and the second chart must still appear within it.
    const QString two = probe({{u"search_chart"_s, {{u"genre"_s, u"Games"_s}, {u"limit"_s, u"20"_s}}},
                               {u"search_chart"_s, {{u"genre"_s, u"Utilities"_s}, {u"limit"_s, u"20"_s}}}});
    EXPECT_EQ(graphemeCount(two), MissionMarketProbeTool::resultLimit);
    EXPECT_TRUE(two.contains(u"genre=Utilities"_s));

    // A failing store search also becomes a tool error in text. Genre 0 is accepted and means no
    // filter, so the query carries no genreId.
    server.script(u"/store/search"_s, standins::Script::answering(500));
    EXPECT_TRUE(probe({{u"search_apps"_s, {{u"term"_s, u"notes"_s}, {u"genre"_s, u"0"_s}}}})
                    .startsWith(u"TOOL ERROR search_apps: "_s));
    EXPECT_FALSE(storeRequests().back().query.hasQueryItem(u"genreId"_s));
}

TEST_F(Planning, TheFitJudgeDropsUnrelatedAppsAndKeepsTheListWhenItCannotJudge) {
    // The four candidates cover four outcomes: an anchor that cannot be dropped, a match with a
    // reason, an unrelated app, and one the model leaves unmentioned.
    const std::vector<MissionCompetitor> list{
        rival(u"1"_s, u"Anchor"_s, MissionCompetitorReason::anchorTarget),
        rival(u"2"_s, u"Habit Loop: Streaks"_s), rival(u"3"_s, u"Score Live"_s), rival(u"4"_s, u"Quiet"_s)};
    const auto judged = [&](const QString& goal, std::vector<MissionCompetitor> competitors) {
        return test::runTask(judge.filter(goal, std::move(competitors), {u"Offline"_s}));
    };
    EXPECT_EQ(judged(u"habit tracker"_s, list), list); // no account
    addAccount(LLMProvider::openAI);
    // An account exists by now, so it is the blank goal, and below it the single candidate, that
    // spares the request.
    EXPECT_EQ(judged(u"  "_s, list), list);
    EXPECT_EQ(judged(u"habit tracker"_s, {list[1]}), std::vector{list[1]});
    EXPECT_TRUE(llm->prompts().empty());

    // The JSON is dug out of the prose around it. App 1 is the anchor and survives its drop; for
    // app 2 the first verdict counts, not the later drop; app 3 goes despite a fit of 0.8, since
    // the word drop outweighs the score in either case; app 4 has no verdict and stays unchanged.
    llm->queue(LlmAnswer::saying(
        u"Sure: {\"verdicts\": [{\"appId\": \"1\", \"verdict\": \"drop\"}, {\"appId\": \"2\", "
        u"\"fit\": 0.9, \"verdict\": \"keep\", \"why\": \" Tracks streaks. \"}, {\"appId\": "
        u"\"3\", \"fit\": 0.8, \"verdict\": \"DROP\"}, {\"appId\": \"2\", \"verdict\": "
        u"\"drop\"}]} done"_s));
    const auto kept = judged(u"habit tracker"_s, list);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0], list[0]);
    EXPECT_EQ(kept[1].fitReason, u"Tracks streaks."_s);
    EXPECT_EQ(kept[2], list[3]);
    const QString user = llm->prompts().back().lastUserText();
    EXPECT_TRUE(
        user.contains(u"constraints (context only, never a drop reason):\noffline\n\nCandidates:\n"_s));
    // The part of the name after the colon is left out, so Habit Loop: Streaks is shown to the
    // judge as Habit Loop.
    EXPECT_TRUE(
        user.contains(u"- appId=2; name=\"Habit Loop\"; category=unknown; rank=unranked; matched=none; "
                      u"recall=keywordMatch"_s));

    // A fit of the wrong type, an answer without JSON and a refused request each give the full
    // list back, so a failing judge does not shrink it.
    llm->queue(LlmAnswer::saying(u"{\"verdicts\": [{\"appId\": \"2\", \"fit\": \"high\"}]}"_s));
    EXPECT_EQ(judged(u"habit tracker"_s, list), list);
    llm->queue(LlmAnswer::saying(u"no idea"_s));
    EXPECT_EQ(judged(u"habit tracker"_s, list), list);
    llm->queue(LlmAnswer::failing(401, u"bad key"_s));
    EXPECT_EQ(judged(u"habit tracker"_s, list), list);
    // The stand-in judges as a careful model would: the charted candidates show the genre the list was
    // scouted in, and a candidate of another domain that only shared a word is dropped.
    std::vector<MissionCompetitor> scouted = list;
    // Looping over pointers changes the elements themselves; scouted must not grow while they are
    // in use.
    for (auto* competitor : {&scouted[1], &scouted[3]})
        competitor->category = u"Productivity"_s;
    scouted[1].rank = 12;
    scouted[2].category = u"Weather"_s;
    scouted[2].matchedTerms = {u"tracker"_s, u"habit tracker"_s};
    const auto standIn = judged(u"habit tracker"_s, scouted);
    ASSERT_EQ(standIn.size(), 3u);
    EXPECT_EQ(standIn[1].fitReason, u"Habit Loop serves the same core need."_s);
    EXPECT_EQ(standIn[2].appId, u"4"_s);
}

TEST(FitVerdicts, TheFitThresholdAndVerdictWordsDecide) {
    using Verdict = CompetitorFitJudge::Verdict;
    const std::vector<MissionCompetitor> list{rival(u"a"_s, u"A"_s), rival(u"b"_s, u"B"_s),
                                              rival(u"c"_s, u"C"_s), rival(u"d"_s, u"D"_s),
                                              rival(u"e"_s, u"E"_s)};
    // A keep with 0.39 falls below the threshold and is dropped, while exactly 0.4 stays. The word
    // is not trimmed, so " drop" with its leading blank does not count, and without a score
    // nothing else speaks against c. For d the score of 0.2 is enough. The empty id matches
    // nobody, so e stays.
    const std::vector<Verdict> verdicts{{u"a"_s, 0.39, u"keep"_s, {}},
                                        {u"b"_s, 0.4, u"keep"_s, u"  "_s},
                                        {u"c"_s, std::nullopt, u" drop"_s, {}},
                                        {u"d"_s, 0.2, std::nullopt, {}},
                                        {u""_s, 0.1, u"drop"_s, {}}};
    const auto kept = CompetitorFitJudge::apply(verdicts, list);
    ASSERT_EQ(kept.size(), 3u);
    // The blank reason is not stored, so b equals its original.
    EXPECT_EQ(kept[0], list[1]);
    EXPECT_EQ(kept[1], list[2]);
    EXPECT_EQ(kept[2], list[4]);
}
