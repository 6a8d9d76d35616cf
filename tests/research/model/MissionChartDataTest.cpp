#include "research/model/MissionChartData.h"

#include "core/JsonCodec.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;

TEST(MissionKanoChartTest, IdentityTextsAndStrictCategories) {
    const MissionKanoSignal mustBe{MissionKanoCategory::mustBe, u"sync / backup"_s, 10, 0.5, 2, 4, true};
    MissionKanoSignal delighter = mustBe;
    delighter.category = MissionKanoCategory::delighter;
    EXPECT_EQ(mustBe.id(), u"mustBe-sync / backup"_s);
    EXPECT_NE(delighter.id(), mustBe.id());
    EXPECT_TRUE(detailText(MissionKanoCategory::delighter).contains(u" — "));
    EXPECT_EQ(titleText(MissionKanoCategory::mustBe), u"Must-be"_s);

    const MissionKanoChart chart{{mustBe, delighter}, 20, 4};
    const QByteArray encoded = json::encode(chart);
    EXPECT_FALSE(encoded.contains(R"("id")"));
    EXPECT_EQ(json::decode<MissionKanoChart>(encoded).value(), chart);
    EXPECT_TRUE(json::encode(MissionKanoChart{}).contains(R"("signals":[])"));
    for (const char* wrong : {R"("must-be")", R"("MustBe")"})
        EXPECT_FALSE(json::decode<MissionKanoChart>(QByteArray(encoded).replace(R"("mustBe")", wrong)))
            << wrong;
}

TEST(MissionChartDataTest, OptionalChartsAndStrictPoints) {
    const auto empty = json::decode<MissionChartData>("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, MissionChartData{});
    EXPECT_EQ(json::encode(*empty), "{}");

    MissionRadarChart radar{
        {u"Feature coverage"_s, u"Update cadence"_s}, {{u"1"_s, u"Bear"_s, {0.2, 0.4, 0.9}, 300}}, {}};
    const QByteArray withoutMvp = json::encode(radar);
    EXPECT_FALSE(withoutMvp.contains("mvp"));
    EXPECT_EQ(json::decode<MissionRadarChart>(withoutMvp).value(), radar) << "values are kept as given";

    MissionChartData charts;
    charts.opportunity =
        MissionOpportunityChart{{{u"sync"_s, u"sync"_s, TreasureQuadrant::moat, 1, 0.3, 12}}};
    const QByteArray encoded = json::encode(charts);
    EXPECT_EQ(json::decode<MissionChartData>(encoded).value(), charts);
    EXPECT_FALSE(json::decode<MissionChartData>(QByteArray(encoded).replace(R"("moat")", R"("Moat")")));
}
