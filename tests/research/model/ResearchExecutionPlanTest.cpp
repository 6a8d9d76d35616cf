// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/ResearchExecutionPlan.h"

#include "core/Json.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;
using IntentMode = ResearchExecutionPlan::IntentMode;

namespace {

// Uses a non-fatal check because a fatal one is only allowed in functions that return void. On
// failure it reports the decoder's message and hands back a default plan, so the caller's own
// checks still run.
ResearchExecutionPlan plan(const char* json) {
    auto decoded = json::decode<ResearchExecutionPlan>(QByteArrayView(json));
    EXPECT_TRUE(decoded) << (decoded ? "" : decoded.error().description().toStdString());
    return decoded.valueOr(ResearchExecutionPlan{});
}

} // namespace

TEST(ResearchExecutionPlanTest, IntentModeIsReadFromNearMisses) {
    // Exact names are taken as they are; other strings are judged by the words they contain.
    // SPECIFIC wins over MACRO when both occur, and lower-case "specific product" is not
    // recognised. Unknown text and values that are not strings end at exploreNicheOpportunity.
    const std::pair<const char*, IntentMode> cases[] = {
        {R"({"intentMode": "SPECIFIC_PRODUCT_ANALYSIS"})", IntentMode::specificProductAnalysis},
        {R"({"intentMode": "MACRO_MARKET_DISCOVERY"})", IntentMode::macroMarketDiscovery},
        {R"({"intentMode": "specific product"})", IntentMode::exploreNicheOpportunity},
        {R"({"intentMode": "MACRO_DISCOVERY"})", IntentMode::macroMarketDiscovery},
        {R"({"intentMode": "NICHE"})", IntentMode::exploreNicheOpportunity},
        {R"({"intentMode": "MACRO_SPECIFIC"})", IntentMode::specificProductAnalysis},
        {R"({"intentMode": 3})", IntentMode::exploreNicheOpportunity},
    };
    for (const auto& [json, mode] : cases)
        EXPECT_EQ(plan(json).intentMode, mode) << json;
}

TEST(ResearchExecutionPlanTest, EachFieldFallsBackOnItsOwn) {
    // Every field is optional on input, so an empty object equals a default plan.
    EXPECT_EQ(plan("{}"), ResearchExecutionPlan{});
    EXPECT_FALSE(json::decode<ResearchExecutionPlan>("[]")) << "only a top level that is no object fails";

    // Damage stays inside its own field, but a list falls as a whole: the number 2 also costs the
    // valid "us", and the second dimension takes the complete first one with it. A product without
    // an appName counts as no product. An unknown market scope is kept as text.
    const ResearchExecutionPlan damaged = plan(R"({
        "userGoalSummary": 5, "appStoreCategory": "Productivity", "targetRegions": ["us", 2],
        "searchMatrix": [{"dimension": "core", "keywords": ["notes"], "purpose": "x"},
                         {"dimension": "alt", "keywords": ["memo"]}],
        "namedProduct": {"developer": "Acme"}, "excludeTraits": ["games"], "marketScope": "niche-ish"})");
    EXPECT_TRUE(damaged.userGoalSummary.isEmpty());
    EXPECT_EQ(damaged.appStoreCategory, u"Productivity"_s);
    EXPECT_TRUE(damaged.targetRegions.empty());
    EXPECT_TRUE(damaged.searchMatrix.empty()) << "one dimension without a purpose empties the matrix";
    EXPECT_TRUE(damaged.allKeywords().empty());
    EXPECT_FALSE(damaged.namedProduct);
    EXPECT_EQ(damaged.excludeTraits, (std::vector{u"games"_s}));
    EXPECT_EQ(damaged.marketScope, u"niche-ish"_s);

    // Only the app name is required; the developer may be absent.
    EXPECT_EQ(plan(R"({"namedProduct": {"appName": "Bear"}})").namedProduct,
              (ResearchExecutionPlan::NamedProduct{u"Bear"_s, std::nullopt}));
}

TEST(ResearchExecutionPlanTest, OutlineFallsBackToReportSections) {
    // The sections step in when the outline is empty or is not a list. An outline with at least
    // one entry wins, and the two are never merged.
    EXPECT_EQ(plan(R"({"reportOutline": [], "reportSections": ["Market", "Pricing"]})").reportOutline,
              (std::vector{u"Market"_s, u"Pricing"_s}));
    EXPECT_EQ(plan(R"({"reportOutline": ["A"], "reportSections": ["B"]})").reportOutline,
              (std::vector{u"A"_s}));
    EXPECT_EQ(plan(R"({"reportOutline": "A", "reportSections": ["B"]})").reportOutline,
              (std::vector{u"B"_s}));
}

TEST(ResearchExecutionPlanTest, CategoryPoolAndKeywords) {
    ResearchExecutionPlan p;
    p.appStoreCategory = u" Utilities "_s;
    // The main category comes first, trimmed and in its own spelling, so the lower-case duplicate
    // is skipped. Blank names are dropped and the pool ends at three, which leaves Education out.
    p.categoryCandidates = {u"utilities"_s, u"Productivity"_s, u""_s, u"Finance"_s, u"Education"_s};
    EXPECT_EQ(p.categoryPool(), (std::vector{u"Utilities"_s, u"Productivity"_s, u"Finance"_s}));
    // Without a main category the candidates alone form the pool, and no blank entry takes its
    // place.
    p.appStoreCategory.clear();
    p.categoryCandidates = {u"Games"_s};
    EXPECT_EQ(p.categoryPool(), (std::vector{u"Games"_s}));

    // Keywords are trimmed and lower-cased before duplicates are removed, across all dimensions
    // and in order of first appearance. Five entries leave two: "habit" and "streak".
    p.searchMatrix = {{u"core"_s, {u"Habit"_s, u"habit "_s}, {}},
                      {u"alt"_s, {u"streak"_s, u"HABIT"_s, u" "_s}, {}}};
    EXPECT_EQ(p.allKeywords(), (std::vector{u"habit"_s, u"streak"_s}));
}

TEST(ResearchExecutionPlanTest, EncodesWithoutAbsentProductAndRoundTrips) {
    ResearchExecutionPlan p;
    p.intentMode = IntentMode::macroMarketDiscovery;
    p.reportOutline = {u"Market"_s};
    p.searchMatrix = {{u"core"_s, {u"notes"_s}, u"main axis"_s}};
    const QByteArray encoded = json::encode(p);
    EXPECT_FALSE(encoded.contains("namedProduct"));
    // The sections key is only an alternative on input; encoding writes the outline under its own
    // key.
    EXPECT_FALSE(encoded.contains("reportSections"));
    EXPECT_TRUE(encoded.contains(R"("intentMode":"MACRO_MARKET_DISCOVERY")"));
    EXPECT_EQ(json::decode<ResearchExecutionPlan>(encoded).value(), p);

    p.namedProduct = ResearchExecutionPlan::NamedProduct{u"Bear"_s, std::nullopt};
    // The rule about absent values applies inside the nested product as well: no developer means
    // no key.
    EXPECT_FALSE(json::encode(p).contains("developer"));
    EXPECT_EQ(json::decode<ResearchExecutionPlan>(json::encode(p)).value(), p);
}
