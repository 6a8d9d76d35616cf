// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionCharter.h"

#include "core/InterfaceLocale.h"
#include "core/Json.h"
#include "research/model/MissionCharterFormat.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;

namespace {

// Checks how a mission charter decodes part by part, when it counts as empty, and how its figures
// are formatted. The constants and revenueWithTier() hold single JSON members, which the tests
// join with commas and pass to charter() to be wrapped in braces and decoded. Spoiling one member
// at a time shows which parts are lost and which survive. The format tests switch the interface
// language through ScopedLanguage, which puts the former one back.
const QByteArray validNaming =
    R"("naming": {"productName": "Jot", "alternates": [], "genre": "Productivity", "pitch": "", "timeline": "", "techStack": ""})";
const QByteArray validStage = R"({"version": "v1.0", "title": "Core", "badge": "MVP", "items": ["notes"]})";

// Expects the members without their outer braces. A decoding error is recorded as a failure with
// its description, and an empty charter is returned so that the calling test can go on.
MissionCharter charter(const QByteArray& members) {
    auto decoded = json::decode<MissionCharter>("{" + members + "}");
    EXPECT_TRUE(decoded) << (decoded ? "" : decoded.error().description().toStdString());
    return decoded.valueOr(MissionCharter{});
}

QByteArray revenueWithTier(const QByteArray& tier) {
    return R"("revenue": {"pricingModel": "subscription", "unitPriceUSD": 4.99, "netUnitRevenueUSD": 3.49, "tiers": [)" +
           tier + R"(], "basis": "estimate"})";
}

class ScopedLanguage {
public:
    explicit ScopedLanguage(const char* code) { setInterfaceLanguage(QString::fromLatin1(code)); }
    ~ScopedLanguage() { setInterfaceLanguage(previous_); }

private:
    // Initialised before the constructor's body runs, so it holds the language from before the
    // switch; read any later, it would save the new one.
    QString previous_ = interfaceLanguage();
};

} // namespace

TEST(MissionCharterTest, EachPartDecodesOnItsOwn) {
    const MissionCharter empty = charter("");
    EXPECT_EQ(empty, MissionCharter{});
    EXPECT_TRUE(empty.isEmpty());
    // The leniency covers the parts only: the charter itself must be a JSON object.
    EXPECT_FALSE(json::decode<MissionCharter>("[]"));

    const QByteArray goodTier =
        R"({"level": "optimistic", "monthlyDownloads": 8000, "conversionPercent": 9})";
    const MissionCharter good =
        charter(validNaming + "," + revenueWithTier(goodTier) + R"(, "roadmap": [)" + validStage + "]");
    ASSERT_EQ(good.revenue.tiers.size(), 1u);
    EXPECT_EQ(good.revenue.tiers[0].level, MissionCharter::Tier::Level::optimistic);
    EXPECT_EQ(good.revenue.tiers[0].id(), u"optimistic"_s);

    // Differs from the good charter in the level alone, so the lost revenue can only come from
    // that.
    const MissionCharter badLevel =
        charter(validNaming + "," +
                revenueWithTier(R"({"level": "wild", "monthlyDownloads": 8000, "conversionPercent": 9})") +
                R"(, "roadmap": [)" + validStage + "]");
    EXPECT_EQ(badLevel.revenue, MissionCharter::Revenue{}) << "one bad tier empties the revenue";
    EXPECT_EQ(badLevel.naming.productName, u"Jot"_s);
    EXPECT_EQ(badLevel.roadmap.size(), 1u);

    // Downloads must be a whole number; 8000.5 is not rounded but empties the revenue.
    EXPECT_EQ(charter(revenueWithTier(
                          R"({"level": "baseline", "monthlyDownloads": 8000.5, "conversionPercent": 9})"))
                  .revenue,
              MissionCharter::Revenue{});
    // The second stage has no badge, and the valid first stage is dropped along with it.
    EXPECT_TRUE(
        charter(R"("roadmap": [)" + validStage + R"(, {"version": "v2", "title": "More", "items": []}])")
            .roadmap.empty());
    EXPECT_FALSE(charter(R"("aso": {"title": "Jot"})").aso) << "an incomplete listing is left out";
}

TEST(MissionCharterTest, EmptinessAndIdentities) {
    MissionCharter blankName;
    // One roadmap stage is enough for a charter without a name to count as filled. With a blank
    // version, the stage takes its id from the title.
    blankName.roadmap = {{u""_s, u"Core"_s, u""_s, {}}};
    EXPECT_FALSE(blankName.isEmpty());
    EXPECT_EQ(blankName.roadmap[0].id(), u"Core"_s);

    MissionCharter onlyExtras;
    // A name of blanks counts as no name, and segments, plays and a listing do not make a charter
    // filled by themselves.
    onlyExtras.naming.productName = u"  \n"_s;
    onlyExtras.segments = {{u"students"_s, 60, u""_s}};
    onlyExtras.plays = {{u"TikTok"_s, u"daily clips"_s}};
    onlyExtras.aso = MissionCharter::ASO{u"Jot"_s, {}, {}};
    EXPECT_TRUE(onlyExtras.isEmpty());

    EXPECT_TRUE((MissionCharter::ASO{u" "_s, u"\t"_s, u"\n"_s}).isEmpty());
    EXPECT_FALSE((MissionCharter::ASO{{}, {}, u"Write faster"_s}).isEmpty());

    onlyExtras.aso.reset();
    const QByteArray encoded = json::encode(onlyExtras);
    EXPECT_FALSE(encoded.contains("aso"));
    EXPECT_EQ(json::decode<MissionCharter>(encoded).value(), onlyExtras);
}

TEST(MissionCharterFormatTest, PercentAndDollarsIgnoreTheLocale) {
    // At most one decimal is kept and a zero decimal is dropped, so 9.96 becomes 10%. The tie 4.25
    // goes to the even digit, 4.2, and -0.04 rounds to zero without its sign.
    const std::pair<double, const char16_t*> percents[] = {
        {45, u"45%"},
        {12.5, u"12.5%"},
        {9.96, u"10%"},
        {-3, u"-3%"},
        {0, u"0%"},
        {100, u"100%"},
        {0.04, u"0%"},
        {-0.04, u"0%"},
        {1234.5, u"1234.5%"},
        {4.25, u"4.2%"},
        {std::numeric_limits<double>::quiet_NaN(), u"0%"},
    };
    // Whole dollars, with ties going to the even number: 4.5 gives $4 but 5.5 gives $6. The minus
    // stands before the dollar sign.
    const std::pair<double, const char16_t*> dollars[] = {
        {4.99, u"$5"}, {1234.4, u"$1,234"},        {0, u"$0"},     {4.5, u"$4"}, {5.5, u"$6"}, {-2, u"-$2"},
        {-0.4, u"$0"}, {1234567.0, u"$1,234,567"}, {999, u"$999"},
    };
    for (const char* language : {"en", "de", "zh-Hans"}) {
        ScopedLanguage scoped(language);
        for (const auto& [value, text] : percents)
            EXPECT_EQ(MissionCharterFormat::percent(value), QString::fromUtf16(text)) << value;
        for (const auto& [value, text] : dollars)
            EXPECT_EQ(MissionCharterFormat::usd(value), QString::fromUtf16(text)) << value;
    }
    // Only some text is required for so large an amount; its digits are left open.
    EXPECT_FALSE(MissionCharterFormat::usd(1e300).isEmpty());
}

TEST(MissionCharterFormatTest, AssumptionGroupsDownloadsInTheInterfaceLanguage) {
    const MissionCharter::Tier tier{MissionCharter::Tier::Level::baseline, 12000, 2.5};
    {
        // The block ends the German scope before the English one begins. Only the download count
        // follows the language; the percentage keeps its point.
        ScopedLanguage german("de");
        EXPECT_EQ(MissionCharterFormat::assumption(tier), u"12.000 downloads · 2.5% conversion"_s);
    }
    ScopedLanguage american("en");
    EXPECT_EQ(MissionCharterFormat::assumption({MissionCharter::Tier::Level::baseline, 8000, 9}),
              u"8,000 downloads · 9% conversion"_s);
}
