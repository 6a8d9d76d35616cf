// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionReport.h"

#include "core/JsonCodec.h"
#include "research/model/MissionCompetitor.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;
using Kind = MissionReport::Fallback::Kind;

namespace {

AuditVerdict verdict(AuditVerdict::Outcome outcome) {
    AuditVerdict result;
    result.outcome = outcome;
    return result;
}

// With no verdicts given, an audited report counts as one without a rejection.
MissionReport aiReport(bool audited, std::vector<AuditVerdict> verdicts = {}) {
    MissionReport report;
    report.source = MissionReportSource::ai;
    report.audited = audited;
    report.verdicts = std::move(verdicts);
    return report;
}

// Leaves the source at its default, which is not the AI source; the status tests rely on that.
// Passing no kind gives a report that has no fallback details at all.
MissionReport fallbackReport(std::optional<Kind> kind) {
    MissionReport report;
    if (kind)
        report.fallback = MissionReport::Fallback{*kind, u"detail"_s};
    return report;
}

// A non-empty matchedTerms list marks a rival that a search term brought up. Which term it was
// makes no difference to the counts tested here.
MissionCompetitor rival(const QString& category, bool surfacedByTerm) {
    MissionCompetitor competitor;
    competitor.category = category;
    if (surfacedByTerm)
        competitor.matchedTerms = {u"notes"_s};
    return competitor;
}

} // namespace

TEST(MissionReportTest, StatusFollowsTheSourceFirst) {
    using enum AuditVerdict::Outcome;
    // For an AI report the audited flag is checked before the verdicts: a rejection in an
    // unaudited report still reads as quick mode, while one rejection beside a pass is enough to
    // fail an audited one. For other reports the fallback kind decides, and a missing kind reads
    // like too little evidence.
    const std::pair<MissionReport, const char*> cases[] = {
        {aiReport(true), "Approved"},
        {aiReport(true, {verdict(pass), verdict(reject)}), "Review did not pass"},
        {aiReport(false, {verdict(reject)}), "Unaudited · Quick mode"},
        {fallbackReport(std::nullopt), "Not enough evidence"},
        {fallbackReport(Kind::evidenceBar), "Not enough evidence"},
        {fallbackReport(Kind::categoryOverlap), "Not enough evidence"},
        {fallbackReport(Kind::missingAPIKey), "Draft unavailable"},
        {fallbackReport(Kind::llmError), "Draft unavailable"},
        {fallbackReport(Kind::invalidDraft), "Draft unavailable"},
    };
    // Compares the characters of the keys; a plain equality check on two char pointers would
    // compare addresses.
    for (const auto& [report, status] : cases)
        EXPECT_STREQ(report.statusKey().key, status);

    // Fallback details on an AI report must not change its status. The two counts come from the
    // verdicts alone, here 2 passed and 0 rejected.
    MissionReport withStrayFallback = aiReport(true, {verdict(pass), verdict(pass)});
    withStrayFallback.fallback = MissionReport::Fallback{Kind::llmError, {}};
    EXPECT_STREQ(withStrayFallback.statusKey().key, "Approved");
    EXPECT_EQ(withStrayFallback.passedCount(), 2);
    EXPECT_EQ(withStrayFallback.rejectedCount(), 0);
}

TEST(MissionReportTest, EncodesWithoutAbsentPartsAndRoundTrips) {
    MissionReport report = aiReport(true, {verdict(AuditVerdict::Outcome::pass)});
    report.title = u"MVP Opportunity Report"_s;
    report.sections = {{u"s0"_s, u"Market"_s, u"Crowded"_s, u"Local stats"_s}};
    report.assertions = {{u"a0"_s, MissionAssertion::Priority::p0, u"Ship sync"_s, u"3 rivals"_s, 2}};
    const QByteArray bare = json::encode(report);
    // This is a plain substring search, so the sample texts above must not contain any of these
    // words either.
    for (const char* key : {"productBrief", "charts", "launch", "charter", "fallback"})
        EXPECT_FALSE(bare.contains(key)) << key;
    EXPECT_TRUE(bare.contains(R"("priority":"P0")"));
    EXPECT_EQ(json::decode<MissionReport>(bare).value(), report);

    report.productBrief =
        MissionReport::ProductBrief{u"A notes app"_s, u"students"_s, {u"chat"_s}, {}, {u"sync"_s}, {}, {}};
    // These parts are present but hold only default values. They have to come back as present,
    // since an encoder that dropped empty parts would turn them into absent ones and break the
    // equality below.
    report.charts = MissionChartData{};
    report.launch = MissionLaunchDigest{};
    report.charter = MissionCharter{};
    report.fallback = MissionReport::Fallback{Kind::invalidDraft, u"120 chars"_s};
    const QByteArray full = json::encode(report);
    // The field productConcept is stored under the shorter key "concept".
    EXPECT_TRUE(full.contains(R"("concept":"A notes app")"));
    EXPECT_EQ(json::decode<MissionReport>(full).value(), report);
}

TEST(MissionReportTest, DecodesStrictlyExceptForTheBrief) {
    const QByteArray base = json::encode(aiReport(false));
    // Cuts off the closing brace and appends the brief as one more field. This works because the
    // encoder ends with that brace and leaves out an absent brief, so the key cannot appear twice.
    const auto withBrief = [&](const char* brief) {
        QByteArray json = base;
        json.chop(1);
        return json + R"(,"productBrief":)" + brief + "}";
    };
    // An empty object yields a brief that is present with default values, which is not the same as
    // no brief.
    EXPECT_EQ(json::decode<MissionReport>(withBrief("{}")).value().productBrief,
              MissionReport::ProductBrief{});
    // Each damaged field of the brief falls back alone. A string in place of a list gives an empty
    // list, and a list with one number in it is dropped whole, so "a" is not kept either. The
    // intact concept survives.
    const auto damaged = json::decode<MissionReport>(
        withBrief(R"({"concept": "Notes", "notDoing": "chat", "mvpScope": ["a", 1]})"));
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->productBrief->productConcept, u"Notes"_s);
    EXPECT_TRUE(damaged->productBrief->notDoing.empty());
    EXPECT_TRUE(damaged->productBrief->mvpScope.empty());
    // The tolerance ends at the brief's own shape: anything but an object there fails the whole
    // report.
    EXPECT_FALSE(json::decode<MissionReport>(withBrief("[]")));

    // Outside the brief nothing is forgiven. An unknown source, an unknown fallback kind or a
    // missing required field each fails the decode. The base is copied first because replace()
    // changes the array in place.
    EXPECT_FALSE(json::decode<MissionReport>(QByteArray(base).replace(R"("ai")", R"("llm")")));
    QByteArray withFallback = json::encode(fallbackReport(Kind::llmError));
    EXPECT_FALSE(json::decode<MissionReport>(withFallback.replace("llmError", "timeout")));
    EXPECT_FALSE(json::decode<MissionReport>(QByteArray(base).replace("audited", "checked")));
    EXPECT_FALSE(json::decode<MissionAssertion>(
        R"({"id": "a0", "priority": "p0", "statement": "", "evidence": "", "sourceCount": 1})"))
        << "priorities are case-sensitive";
}

TEST(MissionEvidenceSummaryTest, EvidenceBar) {
    struct Case {
        std::int64_t competitors, reviews, freshness;
        bool reviewEvidence;
        std::optional<std::int64_t> coverage, signalCount;
        std::optional<bool> metadataEvidence;
        bool meets;
    };
    // Two rivals are the minimum, and one of two routes must hold. Reviews need 20 or more, no
    // older than 7 days: 2/20/7 passes, 8 days or 19 reviews fail. Otherwise metadata can carry
    // it: coverage 2 with 3 signals passes, but only when hasMetadataEvidence is true; an absent
    // flag counts as no, and coverage 1 fails even with 9 signals.
    const Case cases[] = {
        {1, 500, 0, true, 5, 5, true, false},
        {2, 20, 7, true, {}, {}, {}, true},
        {2, 20, 8, true, {}, {}, {}, false},
        {2, 20, 8, true, 2, 3, true, true},
        {3, 0, std::numeric_limits<std::int64_t>::max(), false, 2, 3, {}, false},
        {3, 0, std::numeric_limits<std::int64_t>::max(), false, 2, 3, true, true},
        {3, 0, 0, false, 1, 9, true, false},
        {3, 19, 0, true, {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        MissionEvidenceSummary summary;
        summary.competitorCount = c.competitors;
        summary.reviewCount = c.reviews;
        summary.freshnessDays = c.freshness;
        summary.hasReviewEvidence = c.reviewEvidence;
        summary.metadataCoverage = c.coverage;
        summary.metadataSignalCount = c.signalCount;
        summary.hasMetadataEvidence = c.metadataEvidence;
        EXPECT_EQ(summary.meetsEvidenceBar(), c.meets)
            << c.competitors << " " << c.reviews << " " << c.freshness;
    }

    // JSON without the metadata fields still decodes and leaves those optionals empty. The largest
    // 64-bit value stands for the freshness and has to survive exactly, which it would not if the
    // number passed through a double. With no reviews and no metadata, three rivals do not meet
    // the bar.
    const auto old = json::decode<MissionEvidenceSummary>(
        R"({"prompt": "p", "competitorNames": [], "competitorCount": 3, "reviewCount": 0, "clusterCount": 0,
            "regionCode": "us", "freshnessDays": 9223372036854775807, "hasReviewEvidence": false})");
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->metadataCoverage);
    EXPECT_FALSE(old->relatedCompetitorCount);
    EXPECT_EQ(old->freshnessDays, std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(old->meetsEvidenceBar());
}

TEST(MissionEvidenceSummaryTest, RelatedCompetitorsBelongToTheResearchedGenres) {
    const auto count = [](std::vector<std::int64_t> genres, std::vector<MissionCompetitor> competitors) {
        return MissionEvidenceSummary::countRelatedCompetitors(genres, competitors);
    };
    // Without any researched genres there is nothing to compare with, so every rival counts.
    EXPECT_EQ(count({}, std::vector(5, rival(u"Games"_s, false))), 5);
    EXPECT_EQ(count({6002}, {rival(u"Utilities"_s, false)}), 1);
    // Category names are compared without regard to case or surrounding spaces.
    EXPECT_EQ(count({6002}, {rival(u" utilities "_s, false)}), 1);
    // Under genre 6002 this category does not count by itself but does once a search term has
    // brought the rival up, as the next line shows.
    EXPECT_EQ(count({6002}, {rival(u"Developer Tools"_s, false)}), 0);
    EXPECT_EQ(count({6002}, {rival(u"Developer Tools"_s, true)}), 1);
    // A matched term does not help every category: this one stays out under 6002 even with a term.
    EXPECT_EQ(count({6002}, {rival(u"Productivity"_s, true)}), 0);
    // Both rivals have the same category, and only the one found by a term counts, so the result
    // is 1 and not 2.
    EXPECT_EQ(count({6002}, {rival(u"Cozy sims"_s, true), rival(u"Cozy sims"_s, false)}), 1);
    // The same rival counted under 6002, so whether a matched term is enough depends on the
    // researched genre too.
    EXPECT_EQ(count({6007}, {rival(u"Developer Tools"_s, true)}), 0);
}
