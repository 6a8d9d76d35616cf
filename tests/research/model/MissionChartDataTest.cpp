// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionChartData.h"

#include "core/JsonCodec.h"
#include "language/LanguageBundle.h"
#include "research/model/MissionLandscape.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;

// Checks the chart data in its two outward forms, JSON and display text. The JSON tests encode a
// chart, change one spelling in the bytes and expect decoding to fail, while unchanged bytes must
// give back an equal chart. The text tests cover rounding, clamping and number formats. Those that
// expect English wording depend on the language set in the shared LanguageBundle, so the test that
// switches languages puts English back at its end.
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
    // The id is made from the category and the text, so it is left out of the JSON and nothing is
    // lost in the round trip below.
    EXPECT_FALSE(encoded.contains(R"("id")"));
    EXPECT_EQ(json::decode<MissionKanoChart>(encoded).value(), chart);
    EXPECT_TRUE(json::encode(MissionKanoChart{}).contains(R"("signals":[])"));
    // Category names must match letter for letter, and a single wrong one fails the whole chart,
    // not just its signal.
    for (const char* wrong : {R"("must-be")", R"("MustBe")"})
        EXPECT_FALSE(json::decode<MissionKanoChart>(QByteArray(encoded).replace(R"("mustBe")", wrong)))
            << wrong;
}

TEST(MissionChartDataTest, OptionalChartsAndStrictPoints) {
    const auto empty = json::decode<MissionChartData>("{}");
    // A missing chart stays unset and is written as no key at all, so an empty object comes back
    // out as it went in.
    ASSERT_TRUE(empty);
    EXPECT_EQ(*empty, MissionChartData{});
    EXPECT_EQ(json::encode(*empty), "{}");

    // There are two axes but three values: the decoder neither trims nor rejects the extra one.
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
    // A chart may be absent, but one that is present and malformed fails the whole chart data
    // instead of counting as absent.
    EXPECT_FALSE(json::decode<MissionChartData>(QByteArray(encoded).replace(R"("moat")", R"("Moat")")));
}

TEST(MissionChartDataTest, RadarPercentagesAreWholeAndUnclamped) {
    const MissionRadarChart::Series series{
        u"r"_s,
        u"Rival"_s,
        {0.72, 1.2, 0.125, -0.2, 0.005, -0.005, std::numeric_limits<double>::quiet_NaN(), 1e300},
        3};
    // Halves round away from zero: 0.125 is 12.5 and gives 13, 0.005 gives 1 and -0.005 gives -1.
    // Not-a-number reads as 0, and 1e300 stops at the largest 64-bit integer.
    const QString expected[] = {u"72"_s, u"120"_s, u"13"_s, u"-20"_s,
                                u"1"_s,  u"-1"_s,  u"0"_s,  u"9223372036854775807"_s};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(percent(series, i), expected[i]) << i;
    EXPECT_EQ(percent(series, 99), u"0"_s) << "beyond the values";
}

TEST(MissionKanoChartTest, VolumeCoverageAndShareTexts) {
    // The share 0.1234 is 12.34 percent and is shown with one decimal, as 12.3%.
    MissionKanoSignal signal{MissionKanoCategory::reverse, u"billing"_s, 42, 0.1234, 3, 5, true};
    EXPECT_EQ(signal.volumeText(), u"42 reviews (12.3%)"_s);
    EXPECT_EQ(signal.coverageText(), u"3/5 rivals · STRONG"_s);
    EXPECT_EQ(signal.shareText(), u"12.3%"_s);
    signal.isStrong = false;
    EXPECT_EQ(signal.coverageText(), u"3/5 rivals"_s);
    // Unlike the radar percentages, shares are held between 0 and 1: 1.7 shows as 100.0% and -0.3
    // as 0.0%.
    const std::pair<double, QString> shares[] = {{0, u"0.0%"_s},
                                                 {1.7, u"100.0%"_s},
                                                 {-0.3, u"0.0%"_s},
                                                 {std::numeric_limits<double>::quiet_NaN(), u"0.0%"_s}};
    for (const auto& [share, text] : shares) {
        signal.share = share;
        EXPECT_EQ(signal.shareText(), text) << share;
        // The volume text must go through the same clamping, so the two texts cannot disagree
        // about one share.
        EXPECT_TRUE(signal.volumeText().endsWith(u"("_s + text + u")"_s)) << share;
    }
    EXPECT_EQ(kanoCurve(MissionKanoCategory::mustBe), KanoCurve::mustBe);
    EXPECT_EQ(kanoCurve(MissionKanoCategory::indifferent), KanoCurve::indifferent);
}

TEST(MissionChartTexts, ReadInTheInterfaceLanguage) {
    struct Case {
        const char* language;
        QString share;
        QString price;
        QString firstAxis;
    };
    const Case cases[] = {
        {"en", u"12.3%"_s, u"1,234.50 USD"_s, u"Feature coverage"_s},
        {"de", u"12,3\u00a0%"_s, u"1.234,50 USD"_s, u"Funktionsumfang"_s},
        {"ru", u"12,3\u00a0%"_s, u"1\u00a0234,50 USD"_s, u"Охват функций"_s},
        // Arabic marks the sign left-to-right, so that after Arabic words it stays after the figure.
        // The currency's Latin code is held in its own direction inside the Arabic line.
        {"ar", u"12.3\u200e%\u200e"_s, u"1,234.50 \u2066USD\u2069"_s, u"تغطية الميزات"_s},
        {"ja", u"12.3%"_s, u"1,234.50 USD"_s, u"機能カバー率"_s},
    };
    const MissionKanoSignal signal{MissionKanoCategory::reverse, u"billing"_s, 42, 0.1234, 3, 5, true};
    MissionLandscape paid;
    // Four digits before the point show the grouping mark, and the single decimal shows the
    // padding to two places.
    paid.priceValue = 1234.5;
    paid.currency = u"USD"_s;
    for (const Case& c : cases) {
        LanguageBundle::shared().setActiveCode(QString::fromLatin1(c.language));
        EXPECT_EQ(signal.shareText(), c.share) << c.language;
        EXPECT_EQ(paid.pricingText(), c.price) << c.language;
        EXPECT_EQ(paid.promptPricingText(), u"1234.50 USD"_s)
            << c.language << ": a prompt keeps plain figures";
        EXPECT_EQ(radarAxisTitle(QString::fromLatin1(radarAxisNames[0].english)), c.firstAxis) << c.language;
        // A title outside the known axis names has no translation and is returned as given.
        EXPECT_EQ(radarAxisTitle(u"Made-up axis"_s), u"Made-up axis"_s) << c.language;
    }
    // The bundle is shared by the whole process. A failed EXPECT does not leave the test, so this
    // reset still runs after a mismatch.
    LanguageBundle::shared().setActiveCode(u"en"_s);
}
