// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionCompetitor.h"

#include "core/Json.h"
#include "core/RawValue.h"
#include "language/LanguageBundle.h"
#include "research/model/CompetitorPreference.h"
#include "research/model/MissionFailure.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;

namespace {

// Checks how rival records decode, encode and read as text, and how stored preferences change a
// scanned list. The helpers build rivals whose other fields keep their defaults, so comparing a
// decoded record with one of them also proves that damaged members fell back to those defaults. A
// rival decodes leniently apart from its app id and name, whereas the preference record around it
// is strict. Rank texts follow the shared LanguageBundle, which the test that switches it sets
// back to English.
MissionCompetitor named(const QString& appId, const QString& name) {
    MissionCompetitor result;
    result.appId = appId;
    result.name = name;
    return result;
}

MissionCompetitor competitor(const QString& appId) {
    return named(appId, u"App "_s + appId);
}

std::vector<QString> appIds(const std::vector<MissionCompetitor>& competitors) {
    std::vector<QString> ids;
    for (const auto& c : competitors)
        ids.push_back(c.appId);
    return ids;
}

} // namespace

TEST(MissionCompetitorTest, DecodesLenientlyAroundTheTwoRequiredKeys) {
    const auto minimal = json::decode<MissionCompetitor>(R"({"appId": "42", "name": "Notely"})");
    ASSERT_TRUE(minimal);
    EXPECT_EQ(*minimal, named(u"42"_s, u"Notely"_s));
    EXPECT_EQ(minimal->reason, MissionCompetitorReason::keywordMatch);

    // Each optional member is wrong in its own way, and each falls back alone. The rank 2.5 is not
    // whole, the reason differs from chartLeader by one capital, and the 3 among the terms costs
    // the whole list, "notes" included.
    const auto damaged = json::decode<MissionCompetitor>(
        R"({"appId": "42", "name": "Notely", "developer": 7, "rank": 2.5, "averageRating": "high",
            "ratingCount": null, "reason": "chartleader", "matchedTerms": ["notes", 3], "fitReason": false})");
    ASSERT_TRUE(damaged);
    EXPECT_EQ(*damaged, named(u"42"_s, u"Notely"_s));

    EXPECT_FALSE(json::decode<MissionCompetitor>(R"({"appId": "42"})"));
    // The app id must be a string; a number is not converted.
    EXPECT_FALSE(json::decode<MissionCompetitor>(R"({"appId": 42, "name": "Notely"})"));
}

TEST(MissionCompetitorTest, AMissionSavedBeforeRanksNamedTheirChartShowsTheRankAlone) {
    const auto saved = json::decode<MissionCompetitor>(R"({"appId": "42", "name": "Notely", "rank": 4})");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->rank, 4);
    EXPECT_FALSE(saved->rankChart);
    EXPECT_EQ(saved->rankText(), u"#4"_s);
    // The chart lacks its feed, so it is dropped while the rival still decodes.
    const auto damaged = json::decode<MissionCompetitor>(
        R"({"appId": "42", "name": "Notely", "rank": 4, "rankChart": {"genreId": "6013"}})");
    ASSERT_TRUE(damaged);
    EXPECT_FALSE(damaged->rankChart);
}

// The rank shown is the place in the chart it is from, named in the interface language, or none.
TEST(MissionCompetitorTest, RankTextNamesTheChartOfTheRank) {
    // A rank below 1 shows a dash and no chart, even when a chart is given. An unknown feed or
    // genre removes the whole chart name, so the text is never half named. Genre 0 reads as the
    // overall chart.
    const struct {
        std::int64_t rank;
        std::optional<MissionRankChart> chart;
        const char* language;
        const char* text;
    } cases[] = {
        {12, std::nullopt, "en", "#12"},
        {0, std::nullopt, "en", "#\u2014"},
        {-3, MissionRankChart{u"free"_s, 6013}, "en", "#\u2014"},
        {4, MissionRankChart{u"free"_s, 6013}, "en", "#4 \u00B7 Health & Fitness \u00B7 Free"},
        {4, MissionRankChart{u"paid"_s, 6013}, "en", "#4 \u00B7 Health & Fitness \u00B7 Paid"},
        {4, MissionRankChart{u"grossing"_s, 0}, "en", "#4 \u00B7 Overall \u00B7 Top Grossing"},
        {4, MissionRankChart{u"paid"_s, 6013}, "de",
         "#4 \u00B7 Gesundheit und Fitness \u00B7 Kostenpflichtig"},
        {4, MissionRankChart{u"weekly"_s, 6013}, "en", "#4"},
        {4, MissionRankChart{u"free"_s, 1234}, "en", "#4"},
    };
    for (const auto& c : cases) {
        LanguageBundle::shared().setActiveCode(QString::fromLatin1(c.language));
        MissionCompetitor rival = competitor(u"7"_s);
        rival.rank = c.rank;
        rival.rankChart = c.chart;
        EXPECT_EQ(rival.rankText(), QString::fromUtf8(c.text)) << c.rank << " " << c.language;
    }
    LanguageBundle::shared().setActiveCode(u"en"_s);
}

TEST(MissionCompetitorTest, EncodesEveryKeyButAbsentRatingsAndRoundTrips) {
    MissionCompetitor rival = competitor(u"7"_s);
    rival.reason = MissionCompetitorReason::chartLeader;
    rival.matchedTerms = {u"notes"_s};
    // Unset ratings and an unset chart leave no key behind, but an empty fit reason is still
    // written as an empty string.
    const QByteArray bare = json::encode(rival);
    EXPECT_FALSE(bare.contains("averageRating"));
    EXPECT_FALSE(bare.contains("ratingCount"));
    EXPECT_TRUE(bare.contains(R"("reason":"chartLeader")"));
    EXPECT_TRUE(bare.contains(R"("fitReason":"")"));

    EXPECT_FALSE(bare.contains("rankChart"));

    rival.averageRating = 4.5;
    rival.ratingCount = 1200;
    rival.rank = 4;
    rival.rankChart = MissionRankChart{u"paid"_s, 6013};
    EXPECT_TRUE(json::encode(rival).contains(R"("rankChart":{"feed":"paid","genreId":6013})"));
    // Now every optional member is set, so the round trip covers the keys that were left out
    // above.
    EXPECT_EQ(json::decode<MissionCompetitor>(json::encode(rival)).value(), rival);
}

TEST(MissionCompetitorTest, NumericIdAndFitNote) {
    // The whole text must be a number with an optional sign. A leading blank is not trimmed, and
    // twenty nines exceed 64 bits and give nothing instead of a capped value.
    const std::pair<QString, std::optional<std::int64_t>> ids[] = {
        {u"123"_s, 123},
        {u"+7"_s, 7},
        {u"-3"_s, -3},
        {u""_s, std::nullopt},
        {u"12a"_s, std::nullopt},
        {u" 12"_s, std::nullopt},
        {u"+"_s, std::nullopt},
        {u"99999999999999999999"_s, std::nullopt},
    };
    for (const auto& [text, number] : ids)
        EXPECT_EQ(competitor(text).numericAppId(), number) << text.toStdString();

    // The fit note takes part in equality but not in the id, so a judged rival differs from the
    // bare one and is still the same app.
    const MissionCompetitor judged = competitor(u"1"_s).withFitReason(u"Same audience"_s);
    EXPECT_EQ(judged.fitReason, u"Same audience"_s);
    EXPECT_NE(judged, competitor(u"1"_s));
    EXPECT_EQ(judged.id(), competitor(u"1"_s).id());
}

TEST(MissionCompetitorTest, ReasonsAndFailuresHaveTheirKeysAndEnglishTexts) {
    EXPECT_EQ(i18nKey(MissionCompetitorReason::underservedNiche), u"mission.reason.underservedNiche"_s);
    EXPECT_EQ(i18nKey(MissionFailure::network), u"mission.failure.network"_s);
    EXPECT_FALSE(fromRawValue<MissionFailure>(u"Network"));
    EXPECT_FALSE(fromRawValue<MissionFailure>(u"timeout"));
    // A text that still begins with the key's prefix would mean that no wording was found. Going
    // through all raw values brings a newly added case under the check as well.
    for (const auto& [failure, raw] : allRawValues<MissionFailure>())
        EXPECT_FALSE(displayText(failure).startsWith(u"mission.")) << raw;
    for (const auto& [reason, raw] : allRawValues<MissionCompetitorReason>())
        EXPECT_FALSE(displayText(reason).startsWith(u"mission.")) << raw;
    EXPECT_TRUE(displayText(MissionFailure::noCompetitors).contains(u"online"));
    EXPECT_TRUE(displayText(MissionFailure::anchorNotFound).contains(u"online"));
}

TEST(CompetitorPreferenceTest, SnapshotRemovesExcludedAppsAndFillsWithAddedOnes) {
    // App 1 appears twice. Without exclusions the list comes back as it was, duplicates included;
    // excluding the app removes both entries.
    const std::vector<MissionCompetitor> scanned{competitor(u"1"_s), competitor(u"2"_s), competitor(u"1"_s)};
    EXPECT_EQ(CompetitorPreferenceSnapshot{}.removingBlocked(scanned), scanned);
    EXPECT_EQ(appIds(CompetitorPreferenceSnapshot{{u"1"_s}, {}}.removingBlocked(scanned)),
              (std::vector{u"2"_s}));

    std::vector<MissionCompetitor> eight;
    // Adds the ids 0 to 6, which with "a" below makes eight rivals and leaves two places up to the
    // limit of ten.
    for (int index = 0; index < 7; ++index)
        eight.push_back(competitor(QString::number(index)));
    eight.push_back(competitor(u"a"_s));
    // The note sets this entry apart from the plain "b" further on, so the test can tell which of
    // the two was taken.
    MissionCompetitor keptBefore = competitor(u"b"_s).withFitReason(u"kept last time"_s);
    const CompetitorPreferenceSnapshot snapshot{
        {}, {competitor(u"a"_s), keptBefore, competitor(u"b"_s), competitor(u"c"_s), competitor(u"d"_s)}};
    // "a" is in the list already and is skipped. The first "b" takes index 8, the second is
    // skipped as a repeat, "c" takes index 9, and the limit leaves "d" out.
    const auto filled = snapshot.filling(eight, 10);
    EXPECT_EQ(appIds(filled).size(), 10u);
    EXPECT_EQ(filled[8], keptBefore) << "appended as stored, and once per app";
    EXPECT_EQ(filled[9].appId, u"c"_s);
    // With nothing scanned, the five added entries still give only four rivals, in their stored
    // order.
    EXPECT_EQ(appIds(snapshot.filling({}, 10)), (std::vector{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    // A list already at the limit comes back unchanged, so filling twice does no harm.
    EXPECT_EQ(snapshot.filling(filled, 10), filled);
}

TEST(CompetitorPreferenceTest, RecordsDecodeStrictlyAroundTheLenientCompetitor) {
    // The time carries 250 milliseconds, so the round trip fails if fractions of a second are
    // lost.
    const CompetitorPreference preference{
        QUuid::createUuid(), u"t:habit tracker"_s, CompetitorPreference::Polarity::added, competitor(u"5"_s),
        QDateTime(QDate(2026, 3, 1), QTime(8, 30, 15, 250), QTimeZone::utc())};
    const QByteArray encoded = json::encode(preference);
    // Ids are stored in upper case without braces, while QUuid writes lower case, hence the
    // conversion.
    EXPECT_TRUE(encoded.contains(preference.id.toString(QUuid::WithoutBraces).toUpper().toUtf8()));
    EXPECT_EQ(json::decode<CompetitorPreference>(encoded).value(), preference);

    // The rival holds only its two required keys; the members of the record around it are the ones
    // spoiled below.
    const QByteArray base =
        R"({"id": "E621E1F8-C36C-495A-93FC-0C247A3E6E5F", "signature": "none", "polarity": "excluded",
            "competitor": {"appId": "1", "name": "A"}, "createdAt": 700000000.5})";
    const auto decoded = json::decode<CompetitorPreference>(base);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->competitor.reason, MissionCompetitorReason::keywordMatch);
    EXPECT_FALSE(json::decode<CompetitorPreference>(QByteArray(base).replace("excluded", "removed")));
    EXPECT_FALSE(json::decode<CompetitorPreference>(QByteArray(base).replace("createdAt", "created")));
    // Renaming the key leaves the second rival without its required name. That fails its record
    // and with it the array, although the first record is good.
    EXPECT_FALSE(json::decode<std::vector<CompetitorPreference>>(
        "[" + base + "," + QByteArray(base).replace(R"("name": "A")", R"("title": "A")") + "]"))
        << "one bad record fails the whole array";
}
