// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/planning/IntentPlanLLM.h"
#include "research/planning/MissionMarketProbeTool.h"
#include "research/planning/MissionPromptLibrary.h"
#include "research/planning/MissionToolCatalog.h"
#include "store/RankingApp.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;

// Checks the text that goes to the model and the reading of what comes back, with plain strings
// and no server. Prompts and tool cards are compared word for word, because their wording is the
// contract with the model. Replies are read leniently: stray text around the JSON is cut off, and
// unusable entries are dropped or give an empty result. The last tests follow a tool call from its
// decoded text arguments, through number and region checks, to the rows written for the model.
TEST(PlannerPrompts, TheSystemMessageCarriesTheCategoryListVocabularyAndToolCards) {
    const QString system = MissionPromptLibrary::intentSystemPrompt();
    // The size catches any change of wording, even one the substring checks below miss, so a
    // deliberate edit of the prompt must update this number too.
    EXPECT_EQ(system.size(), 7584);
    EXPECT_TRUE(system.contains(u"dictionary:\n- Business (id 6000)\n"_s));
    // The last category runs straight into the next rule, which shows that the list is inserted
    // without a blank line or missing break.
    EXPECT_TRUE(system.contains(u"- Graphics & Design (id 6027)\n- categoryCandidates"_s));
    EXPECT_TRUE(system.contains(u"closed vocabulary: lightweight, offline, standalone, no-subscription, "
                                u"one-time-purchase, single-purpose, privacy-first, free.\n"_s));
    EXPECT_TRUE(system.contains(u"rely on:\n- resolve_app(appName, developer?, region): "_s));
    EXPECT_TRUE(system.endsWith(u"\"developer\": \"string\"}\n}"_s));
    // The marker must have been replaced by the cards; if it were still there, the model would see
    // the marker.
    EXPECT_FALSE(system.contains(u"[tool cards]"_s));

    EXPECT_EQ(
        MissionToolCatalog::resolveCategory().promptCard(),
        u"- resolve_category(category): map an official App Store category name to its numeric genre id. "
        u"category=string (required) — English category name copied verbatim from the official category list."_s);
    // Optional parameters carry a question mark in the signature, and required ones are marked in
    // their description instead.
    EXPECT_EQ(
        MissionToolCatalog::searchChart().promptCard(),
        u"- search_chart(genre, feed?, region?, limit?): read the live top charts of one App Store category "
        u"to "
        u"see which products actually lead that market. genre=string (required) — English category name from "
        u"the official category list, or its numeric genre id. feed=string — topfree | toppaid | "
        u"topgrossing. "
        u"Defaults to topfree. region=string — Lowercase two-letter storefront code. Defaults to the user's "
        u"storefront. limit=number — How many ranked apps to return (5-20). Defaults to 15."_s);
    // With no parameters the space after the summary remains, so the expected text ends in a
    // blank.
    EXPECT_EQ((MissionToolDescriptor{u"noop"_s, {}, u"does nothing."_s}.promptCard()),
              u"- noop(): does nothing. "_s);
}

TEST(PlannerPrompts, TheUserMessageQuotesTheRequestAsItIs) {
    const QString request = u"a \"\"\" b\nline two"_s;
    EXPECT_EQ(MissionPromptLibrary::intentUserPrompt(request, u"jp"_s),
              u"User request:\n\"\"\"\na \"\"\" b\nline two\n\"\"\"\n\nDefault storefront region: JP\n"
              u"Default storefront language: Japanese"_s);
    // A region with no known storefront falls back to English instead of failing.
    EXPECT_TRUE(MissionPromptLibrary::intentUserPrompt(u"x"_s, u"zz"_s).endsWith(u"language: English"_s));
    EXPECT_EQ(MissionPromptLibrary::categoryRescueUserPrompt(request, u"jp"_s),
              MissionPromptLibrary::intentUserPrompt(request, u"jp"_s));
    EXPECT_TRUE(MissionPromptLibrary::fitJudgeSystemPrompt(u"Deutsch"_s)
                    .contains(u"ONE short sentence in Deutsch.\n"_s));
}

TEST(PlanDecoding, CutsTheReplyToOneObjectAndReadsCategoriesLeniently) {
    // The reply is cut from its first opening brace to its last closing one, which removes the
    // chatter on both sides.
    const auto plan = IntentPlanLLM::decode(u"Here is the plan: {\"userGoalSummary\": \"Focus\"} Thanks"_s);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->userGoalSummary, u"Focus"_s);
    // An empty object is still a plan: missing fields take their defaults, here the exploring
    // intent.
    EXPECT_EQ(IntentPlanLLM::decode(u"{}"_s)->intentMode,
              ResearchExecutionPlan::IntentMode::exploreNicheOpportunity);
    // The cut spans both objects, and the two together are not one JSON document, so there is no
    // plan.
    EXPECT_FALSE(IntentPlanLLM::decode(u"{\"a\": 1} {\"b\": 2}"_s));
    EXPECT_FALSE(IntentPlanLLM::decode(u"} no object {"_s));
    EXPECT_FALSE(IntentPlanLLM::decode(u"plain words"_s));

    // In the first row the names are trimmed and utilities is dropped as a repeat without using up
    // a place, so Finance is still the third and last one kept. The plural key must be a list of
    // strings: a plain string falls through to the singular key, and a single number spoils the
    // whole list. Names that are no category, such as Knitting, are skipped one by one.
    const std::vector<std::pair<QString, std::vector<QString>>> categories{
        {u"{\"categories\": [\" Utilities \", \"utilities\", \"Productivity\", \"Finance\", \"Education\"]}"_s,
         {u"Utilities"_s, u"Productivity"_s, u"Finance"_s}},
        {u"{\"category\": \"Games\"}"_s, {u"Games"_s}},
        {u"{\"categories\": \"Games\", \"category\": \"Finance\"}"_s, {u"Finance"_s}},
        {u"{\"categories\": \"Games\"}"_s, {}},
        {u"{\"categories\": [\"Games\", 3]}"_s, {}},
        {u"{\"categories\": [\"Knitting\", \"Games\"]}"_s, {u"Games"_s}},
        {u"} {"_s, {}},
    };
    for (const auto& [reply, expected] : categories)
        EXPECT_EQ(IntentPlanLLM::decodeCategories(reply), expected) << reply.toStdString();
}

TEST(MarketProbeCalls, DecodesAtMostTwoNamedCallsWithTextArguments) {
    const auto calls = MissionToolCall::decode(
        u"ok {\"toolCalls\": [{\"arguments\": {}}, {\"name\": \"search_chart\", \"arguments\": {\"limit\": "
        u"15, "
        u"\"x\": 15.5, \"on\": true, \"genre\": \"Games\"}}, {\"name\": \"search_apps\", \"arguments\": []}, "
        u"{\"name\": \"third\"}]}"_s);
    ASSERT_EQ(calls.size(), 1u); // the nameless first entry still counts toward the two
    // Every argument becomes text: 15 has no decimals, 15.5 keeps its own, and true turns into 1.
    EXPECT_EQ(calls[0].arguments,
              (std::map<QString, QString>{
                  {u"genre"_s, u"Games"_s}, {u"limit"_s, u"15"_s}, {u"on"_s, u"1"_s}, {u"x"_s, u"15.5"_s}}));
    const auto noArguments = MissionToolCall::decode(
        u"{\"toolCalls\": [{\"name\": \"a\", \"arguments\": 3}, {\"name\": \"b\"}, {\"name\": \"c\"}]}"_s);
    // Arguments that are not an object, or are missing, leave a call with none; c is the third
    // entry and is cut.
    ASSERT_EQ(noArguments.size(), 2u);
    EXPECT_TRUE(noArguments[0].arguments.empty());
    EXPECT_TRUE(MissionToolCall::decode(u"{\"toolCalls\": [\"search_chart\"]}"_s).empty());
    EXPECT_TRUE(MissionToolCall::decode(u"{\"userGoalSummary\": \"x\"}"_s).empty());
}

TEST(MarketProbeCalls, ClampsRegionsAndFormatsRows) {
    EXPECT_EQ(MissionMarketProbeTool::clamp(u"30"_s, 15, 5, 20), 20);
    EXPECT_EQ(MissionMarketProbeTool::clamp(u"3"_s, 15, 5, 20), 5);
    EXPECT_EQ(MissionMarketProbeTool::clamp(u"ten"_s, 15, 5, 20), 15);
    // The leading space makes this no number, so the default 10 is returned and not 12.
    EXPECT_EQ(MissionMarketProbeTool::clamp(u" 12"_s, 10, 5, 15), 10);
    // Digits too long for an integer still count as a number and land on the nearer bound, while
    // 9e99 is not plain digits and gives the default.
    EXPECT_EQ(MissionMarketProbeTool::clamp(u"99999999999999999999999"_s, 10, 5, 15), 15);
    EXPECT_EQ(MissionMarketProbeTool::clamp(u"-99999999999999999999999"_s, 10, 5, 15), 5);
    EXPECT_EQ(MissionMarketProbeTool::clamp(u"9e99"_s, 10, 5, 15), 10);
    EXPECT_EQ(MissionMarketProbeTool::resolveRegion(u"zz"_s, u"us"_s), u"us"_s);
    EXPECT_EQ(MissionMarketProbeTool::resolveRegion(u" JP "_s, u"us"_s), u"jp"_s);
    // With no usable request and an unknown fallback there is no region at all, so callers must
    // handle the empty result.
    EXPECT_EQ(MissionMarketProbeTool::resolveRegion(std::nullopt, u"zz"_s), std::nullopt);

    RankingApp ranked;
    ranked.appId = u"1234567890"_s;
    ranked.rank = 3;
    ranked.name = u"Focus Timer"_s;
    ranked.developer = u"Example Labs"_s;
    ranked.category = u"Productivity"_s;
    // The double nearest to 4.55 lies slightly below it, so one decimal gives 4.5 and not 4.6.
    ranked.averageRating = 4.55;
    ranked.ratingCount = 1203;
    RankingApp searched;
    searched.appId = u"7"_s;
    searched.name = u"Plain"_s;
    searched.developer = u"Someone"_s;
    // An app without a rank takes its place in the list, here 2, and missing values become unknown
    // or a dash. The limit of 2 cuts the third app.
    EXPECT_EQ(
        MissionMarketProbeTool::format({ranked, searched, searched}, 2),
        (QStringList{u"#3 Focus Timer — Example Labs | Productivity | rating 4.5 (1203) | appId 1234567890"_s,
                     u"#2 Plain — Someone | unknown | rating - (-) | appId 7"_s}));
}
