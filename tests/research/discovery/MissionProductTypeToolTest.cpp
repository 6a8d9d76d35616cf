// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Product types: the one matching rule for terms, the model's answer, the keyword rule, and a whole
// inference against the stand-in store and model.

#include "research/discovery/MissionProductTypeTool.h"

#include "platform/FileWriter.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "platform/StorageStatus.h"
#include "store/LookupMetadataStore.h"
#include "store/ReviewsCache.h"
#include "store/StorePageGate.h"
#include "store/TavlinOnlineAPIService.h"
#include "tests/research/discovery/TextList.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/HostsFile.h"
#include "tests/support/standins/StandInLlm.h"
#include "tests/support/standins/StandInServer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace tavlin::test;

namespace {

// Checks how a product type and its competitor search terms are derived for an app, from the text
// rules up to a whole inference. The table tests call static functions on literal texts and need
// no setup. The fixture tests run infer against an HTTP server started for each test: the store
// lookup supplies a description, a queued model answer supplies the profile, and the keyword rule
// takes over when no usable answer comes. Anchor rows come from this helper, which leaves the app
// id unset, so a test that wants the lookup must set it before calling infer.
RankingApp app(const char* name, const char* category, const char* summary = "") {
    RankingApp row;
    row.name = QString::fromUtf8(name);
    row.category = QString::fromUtf8(category);
    row.summary = QString::fromUtf8(summary);
    return row;
}

} // namespace

TEST(MissionProductTypeTool, MatchesTermsByTheOneRule) {
    // Each row holds a text, the terms to look for and the terms found. Found terms come back in
    // the caller's order and spelling, even when they matched in another form: "Habit Trackers" is
    // found through "habit tracker", and the Traditional term through Simplified text. A hyphen
    // ends a word, so "pro" is found in "pro-tools" but not inside "approve".
    const std::vector<std::tuple<const char*, std::vector<QString>, std::vector<QString>>> cases{
        {"极简记事本", list({"記事本", "ledger"}), list({"記事本"})},
        {"a great habit tracker", list({"Habit Trackers", "trackers"}), list({"Habit Trackers", "trackers"})},
        {"track every tracker", list({"habit tracker"}),
         list({"habit tracker"})},                      // lenient: a distinctive word
        {"the best timer app", list({"best app"}), {}}, // generic words only
        {"app pro-tools", list({"pro"}), list({"pro"})},
        {"approve now", list({"pro", "x", " "}), {}},
        {"ai 办公 助手", list({"AI办公"}), list({"AI办公"})}, // white space ignored outside ASCII
        {"two photo editors", list({"photo editor"}), list({"photo editor"})},
    };
    // EXPECT lets the later rows run after a failure, and the streamed text tells which row
    // failed.
    for (const auto& [text, terms, expected] : cases)
        EXPECT_EQ(MissionProductTypeTool::matchedTerms(QString::fromUtf8(text), terms), expected) << text;
    // "best" and "app" fall away and the rest keep their order. By the same split "best app" in
    // the table above leaves no word for the lenient match, while "habit tracker" still has
    // "tracker".
    EXPECT_EQ(MissionProductTypeTool::distinctiveWords(QStringLiteral("best photo editor app")),
              list({"photo", "editor"}));
}

TEST(MissionProductTypeTool, ReadsTheModelsAnswer) {
    // Prose and a code fence around the object are tolerated. Of the five terms three stay: "ai
    // agent" repeats "AI agent" apart from case, so the first spelling wins, the curly quotes are
    // stripped from the Chinese term, and the single character "x" is too short. The type loses
    // its outer blanks.
    const auto profile = MissionProductTypeTool::decodeProfile(QString::fromUtf8(
        "Sure!\n```json\n{\"productType\": \" AI coding agent \", \"competitorQueryTerms\": "
        "[\"AI agent\", \"ai agent\", \"Corvo Code\", \"\u201c编程助手\u201d\", \"x\"]}\n```"));
    // Comparing the optional with a plain profile also fails on nullopt, so no check is needed
    // before it.
    EXPECT_EQ(profile, (MissionProductProfile{QStringLiteral("AI coding agent"),
                                              list({"AI agent", "Corvo Code", "编程助手"})}));

    // All eight terms are valid, since two characters are enough; the cut to the first six is what
    // is tested.
    const auto eight = MissionProductTypeTool::decodeProfile(QStringLiteral(
        R"({"productType":"notes","competitorQueryTerms":["a1","a2","a3","a4","a5","a6","a7","a8"]})"));
    // Stops the test here on nullopt, because the next line dereferences the result.
    ASSERT_TRUE(eight);
    EXPECT_EQ(eight->competitorQueryTerms, list({"a1", "a2", "a3", "a4", "a5", "a6"}));

    // In turn: no term list, only terms that are too short, a blank type, a type that is a number,
    // braces in the wrong order, and no braces. Each gives nullopt and not a half-filled profile,
    // which lets infer turn to the keyword rule.
    for (const char* unusable :
         {R"({"productType":"notes"})", R"({"productType":"notes","competitorQueryTerms":["x","y"]})",
          R"({"productType":"  ","competitorQueryTerms":["notes"]})",
          R"({"productType":3,"competitorQueryTerms":["notes"]})", "}{", "no object"})
        EXPECT_EQ(MissionProductTypeTool::decodeProfile(QString::fromUtf8(unusable)), std::nullopt)
            << unusable;
}

TEST(MissionProductTypeTool, FallsBackToKeywords) {
    // The one profile for any app with an AI signal; it replaces the store category, so both
    // Productivity rows that expect it lose their category terms.
    const auto ai = MissionProductProfile{QStringLiteral("AI assistant"),
                                          list({"AI助手", "智能体", "AI办公", "豆包", "千问"})};
    // Without a signal the category becomes the type and the first term, followed by the extra
    // terms known for it; an unknown category stands alone, and an empty one gives an empty
    // profile. The signal may sit in the description ("chatbot") or in the name ("Mail AI Pro").
    // "Maison" and "Thai" hold the letters "ai", "installment" holds "llm" and "Magenta" holds
    // "agent", and none of them may count.
    const std::vector<std::tuple<RankingApp, const char*, MissionProductProfile>> cases{
        {app("Focus Timer", "Productivity"),
         "Stay on task.",
         {QStringLiteral("Productivity"), list({"Productivity", "notes", "planner"})}},
        {app("Helper", "Productivity"), "A friendly chatbot for your day.", ai},
        {app("Mail AI Pro", "Productivity"), "", ai},
        {app("Maison", "Lifestyle"),
         "Home decor.",
         {QStringLiteral("Lifestyle"), list({"Lifestyle", "diary"})}},
        {app("Thai Food", "Food & Drink"),
         "Thai-style recipes.",
         {QStringLiteral("Food & Drink"), list({"Food & Drink", "recipe"})}},
        // Signal words inside longer words say nothing.
        {app("Pay Later", "Finance"),
         "Split every installment.",
         {QStringLiteral("Finance"), list({"Finance", "budget", "expense tracker"})}},
        {app("Palette", "Graphics & Design"),
         "Magenta and cyan swatches.",
         {QStringLiteral("Graphics & Design"), list({"Graphics & Design", "graphic design", "icon maker"})}},
        {app("Odd", "Puzzles"), "", {QStringLiteral("Puzzles"), list({"Puzzles"})}},
        {app("Odd", ""), "", {QString(), {}}},
    };
    for (const auto& [anchor, description, expected] : cases)
        EXPECT_EQ(MissionProductTypeTool::fallbackProfile(anchor, QString::fromUtf8(description)), expected)
            << anchor.name.toStdString();
}

// GoogleTest builds a new object for each test, so queued answers, recorded requests and stored
// metadata do not pass from one test to the next.
class ProductTypeInference : public testing::Test {
protected:
    void SetUp() override {
        // The server starts first because the hosts file is written from it. A fatal failure in
        // SetUp keeps the test body from running.
        ASSERT_TRUE(server.start());
        const QString ini = folder.path() + QStringLiteral("/hosts.ini");
        ASSERT_TRUE(standins::writeHostsFile(ini, server, {{"storeAPI", ""}}));
        hosts = Hosts::fromFile(ini);
        // Gives the same app whatever id is asked for. Its description differs from any row
        // summary used here, so a prompt shows which of the two it was built from.
        server.addRoute(QStringLiteral("/lookup"), [](const standins::ReceivedRequest&) {
            return standins::Reply{200,
                                   "application/json",
                                   R"({"resultCount":1,"results":[{"trackId":42,"trackName":"Corvo",
                                   "description":"An AI pair programmer in your pocket."}]})",
                                   {}};
        });
    }

    // Without a model only the key is empty; the address and model name stay the same. The result
    // points into the fixture and must not outlive it.
    MissionProductTypeSources sources(bool withModel) {
        LLMConfiguration configuration{LLMProvider::openAI, server.url(QStringLiteral("/llm/v1")).toString(),
                                       QStringLiteral("model"),
                                       withModel ? QStringLiteral("key") : QString()};
        // The coroutine reads configuration from the closure and not from its own frame, so the
        // closure must live until the task has finished.
        return {&api, &metadata, [configuration]() -> Task<LLMConfiguration> { co_return configuration; },
                &http};
    }

    // Members are built in this order and destroyed in reverse, so each one stands below those it
    // is built from: llm after server, writer after storage, api last. hosts gets its content in
    // SetUp, after api was built with it, and the lookup test relies on api seeing that later
    // value.
    QTemporaryDir folder;
    standins::StandInServer server;
    standins::StandInLlm llm{server};
    Hosts hosts;
    HttpClient http;
    StorageStatus storage;
    FileWriter writer{storage};
    LookupMetadataStore metadata{std::nullopt, writer};
    ReviewsCache reviews{std::nullopt, writer};
    StorePageGate pageGate;
    TavlinOnlineAPIService api{http, hosts, metadata, reviews, pageGate};
};

TEST_F(ProductTypeInference, AsksTheModelWithTheStoreDescription) {
    // The answer must be queued before infer runs, since the request is made inside it.
    llm.queue(standins::LlmAnswer::saying(QStringLiteral(
        R"({"productType":"AI coding agent","competitorQueryTerms":["AI agent","Corvo Code"]})")));
    RankingApp anchor = app("Corvo", "Developer Tools", "row summary");
    // The id is what leads to the store lookup; the summary above is there to be passed over.
    anchor.appId = QStringLiteral("42");
    const auto profile =
        runTask(MissionProductTypeTool::infer(anchor, QStringLiteral("US"), sources(true), {}));
    EXPECT_EQ(profile,
              (MissionProductProfile{QStringLiteral("AI coding agent"), list({"AI agent", "Corvo Code"})}));
    // Fatal, because front() on an empty list is undefined.
    ASSERT_EQ(llm.prompts().size(), 1u);
    EXPECT_EQ(llm.prompts().front().system, MissionProductTypeTool::systemPrompt());
    // The looked-up description, not "row summary", must stand between the triple quotes.
    EXPECT_TRUE(llm.prompts().front().lastUserText().contains(
        QStringLiteral("\"\"\"\nAn AI pair programmer in your pocket.\n\"\"\"")));
    EXPECT_EQ(llm.prompts().front().maxTokens, 500);
}

TEST_F(ProductTypeInference, TakesTheKeywordRuleWithoutAModelOrWhenItFails) {
    RankingApp anchor = app("Focus Timer", "Productivity", "Stay on task.");
    // The same result as the "Focus Timer" row of the keyword table.
    const MissionProductProfile rule{QStringLiteral("Productivity"),
                                     list({"Productivity", "notes", "planner"})};
    EXPECT_EQ(runTask(MissionProductTypeTool::infer(anchor, QStringLiteral("us"), sources(false), {})), rule);
    // Must come before the cases below, which do send requests to this server.
    EXPECT_TRUE(server.requests().empty()); // no id: no lookup; no key: no model

    // A server error and a reply without an object end alike: infer reports neither to the caller
    // and returns the rule's profile.
    llm.queue(standins::LlmAnswer::failing(500, QStringLiteral("overloaded")));
    EXPECT_EQ(runTask(MissionProductTypeTool::infer(anchor, QStringLiteral("us"), sources(true), {})), rule);
    llm.queue(standins::LlmAnswer::saying(QStringLiteral("I cannot help with that.")));
    EXPECT_EQ(runTask(MissionProductTypeTool::infer(anchor, QStringLiteral("us"), sources(true), {})), rule);
}
