// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/drafting/MissionAuditService.h"
#include "research/drafting/MissionDraftCodec.h"
#include "research/drafting/MissionDraftPrompts.h"
#include "research/drafting/MissionDraftService.h"
#include "research/drafting/MissionPromptTexts.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Checks the steps from a model's draft to an audited report on literal replies, without calling a
// model. A reply is decoded strictly, then map joins the draft with its evidence and repairs
// values out of range; audit verdicts are matched to the report's assertions and overruled by
// fixed rules. Other tests pin the wording of prompts and short detail texts. They share the
// evidence built here, with three rivals and 120 reviews one day old, which is strong enough for a
// pass, so a test weakens a single value to see a single rule act.
MissionEvidenceSummary strongEvidence() {
    MissionEvidenceSummary summary;
    summary.prompt = QStringLiteral("an offline habit tracker");
    summary.competitorNames = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    summary.competitorCount = 3;
    summary.reviewCount = 120;
    summary.freshnessDays = 1;
    summary.hasReviewEvidence = true;
    summary.regionCode = QStringLiteral("de");
    return summary;
}

// Ids run a0, a1 and so on in the order given, so id and position agree as the audit matching
// expects. Each assertion has two sources, just enough for a P0.
MissionReport reportWith(std::vector<MissionAssertion::Priority> priorities) {
    MissionReport report;
    report.evidence = strongEvidence();
    for (std::size_t i = 0; i < priorities.size(); ++i)
        report.assertions.push_back(
            {QStringLiteral("a%1").arg(i), priorities[i], QStringLiteral("claim"), QStringLiteral("ev"), 2});
    return report;
}

// Evidence support is always true and the challenge always "why?", so any other value after map
// was put there by map. Without an id only the position can match.
MissionAuditService::VerdictDTO verdict(std::optional<QString> id, QString outcome) {
    return {std::move(id), QStringLiteral("why?"), true, std::move(outcome), QStringLiteral("note")};
}

} // namespace

TEST(MissionPromptTexts, InstructionsHaveTheirFixedLengthAroundTheLanguageName) {
    const QString english = QStringLiteral("English");
    // Counts UTF-8 bytes and not characters, with the language name included. Any edit to the
    // instructions changes the number, and it must be updated together with the text.
    EXPECT_EQ(MissionPromptTexts::writerInstructions(english).toUtf8().size(), 6468);
    EXPECT_EQ(MissionPromptTexts::auditorInstructions(english).toUtf8().size(), 2669);
    EXPECT_TRUE(MissionPromptTexts::writerInstructions(QStringLiteral("Deutsch"))
                    .contains(QStringLiteral("human-readable text in Deutsch.\n- Respond")));
}

TEST(MissionDraftCodec, DecodesStrictlyAndRepairsRanges) {
    EXPECT_FALSE(MissionDraftCodec::decode(QStringLiteral("no object")));
    // The assertion lacks evidence and sourceCount. The result is no draft at all, not a draft
    // with that entry left out.
    EXPECT_FALSE(MissionDraftCodec::decode(
        QStringLiteral(R"({"sections":[],"assertions":[{"priority":"P0","statement":"s"}]})")));
    // The prose after the object holds a closing brace of its own, and the reply as a whole gives
    // no draft.
    EXPECT_FALSE(MissionDraftCodec::decode(QStringLiteral(R"({"sections":[],"assertions":[]} and } more)")));

    // The adjacent raw strings join into one reply. Its negative and oversized numbers, empty
    // title and unknown labels do not make decode refuse it; repairing them is left to map.
    const auto draft = MissionDraftCodec::decode(QStringLiteral(
        R"(Here: ```json {"title":"","sections":[{"heading":"h","body":"b","source":"On-Device"},)"
        R"({"heading":"h","body":"b","source":"local stats"}],)"
        R"("assertions":[{"priority":"p1","statement":"s","evidence":"e","sourceCount":0},)"
        R"({"priority":" P0","statement":"s","evidence":"e","sourceCount":3}],)"
        R"("productBrief":{"concept":"  ","targetUser":"x"},)"
        R"("charter":{"naming":{"name":"Tally"},"revenue":{"unitPriceUSD":-4.99,"tiers":[)"
        R"({"level":"Optimistic","monthlyDownloads":-5,"conversionPercent":140}]},"segments":[{"share":-10}]}} ```)"));
    ASSERT_TRUE(draft);
    const MissionReport report = MissionDraftCodec::map(*draft, strongEvidence());
    EXPECT_EQ(report.title, QStringLiteral("MVP Opportunity Report"));
    // The source label is matched without regard to case. "local stats" is not a known label and
    // falls to "AI generated", so an unknown source is never credited to the device.
    EXPECT_EQ(report.sections[0].sourceKey, QStringLiteral("On-device analysis"));
    EXPECT_EQ(report.sections[1].sourceKey, QStringLiteral("AI generated"));
    EXPECT_EQ(report.assertions[0].priority, MissionAssertion::Priority::p1);
    // A count of 0 is raised to 1.
    EXPECT_EQ(report.assertions[0].sourceCount, 1);
    // Ids are given by position, as the reply carries none.
    EXPECT_EQ(report.assertions[1].id, QStringLiteral("a1"));
    // Lower case "p1" is read, but the leading blank in " P0" is not trimmed, so this one falls
    // back to p2 and does not gain the top priority.
    EXPECT_EQ(report.assertions[1].priority, MissionAssertion::Priority::p2);
    // A blank concept drops the whole brief, although it names a target user.
    EXPECT_FALSE(report.productBrief);
    ASSERT_TRUE(report.charter);
    // Numbers are clamped and not refused: the price -4.99, the downloads -5 and the share -10
    // become 0, and the conversion of 140 percent becomes 100.
    EXPECT_EQ(report.charter->revenue.unitPriceUSD, 0);
    EXPECT_EQ(report.charter->revenue.tiers[0].level, MissionCharter::Tier::Level::optimistic);
    EXPECT_EQ(report.charter->revenue.tiers[0].monthlyDownloads, 0);
    EXPECT_EQ(report.charter->revenue.tiers[0].conversionPercent, 100);
    EXPECT_EQ(report.charter->segments[0].share, 0);
    EXPECT_EQ(report.source, MissionReportSource::ai);
}

TEST(MissionAuditService, MatchesByIdThenByPositionUnlessThePositionNamesAnotherAssertion) {
    using P = MissionAssertion::Priority;
    const MissionReport report = reportWith({P::p1, P::p1, P::p1});
    // a0 judged twice, a1 not at all: the second a0 verdict must not approve a1.
    const auto verdicts = MissionAuditService::map({verdict(QStringLiteral("a0"), QStringLiteral("PASS")),
                                                    verdict(QStringLiteral("a0"), QStringLiteral("pass")),
                                                    verdict(std::nullopt, QStringLiteral("pass "))},
                                                   report);
    // One verdict for each assertion, in report order, however the replies were matched; fatal
    // because the lines below index the list.
    ASSERT_EQ(verdicts.size(), 3u);
    EXPECT_EQ(verdicts[0].outcome, AuditVerdict::Outcome::pass);
    EXPECT_EQ(verdicts[1].outcome, AuditVerdict::Outcome::reject);
    // Made by map itself: position 1 names a0, so nothing is left for a1, and an unjudged
    // assertion is rejected. The reply's own "why?" and its evidence support do not carry over.
    EXPECT_EQ(verdicts[1].challenge, QStringLiteral("Evidence missing"));
    EXPECT_FALSE(verdicts[1].evidenceSupported);
    EXPECT_EQ(verdicts[2].outcome, AuditVerdict::Outcome::reject); // "pass " is not trimmed
    // The note shows that the verdict without an id did reach a2 by position; only its outcome was
    // unreadable, and that counts as a rejection.
    EXPECT_EQ(verdicts[2].note, QStringLiteral("note"));
}

TEST(MissionAuditService, ProgramRulesOverrideAnLlmPass) {
    using P = MissionAssertion::Priority;
    MissionReport report = reportWith({P::p0, P::p1});
    report.assertions[0].sourceCount = 1;
    // Neither verdict has an id, so both match by position and both say pass. Any rejection below
    // therefore comes from the program's rules.
    const std::vector<MissionAuditService::VerdictDTO> passes{verdict(std::nullopt, QStringLiteral("pass")),
                                                              verdict(std::nullopt, QStringLiteral("pass"))};
    auto verdicts = MissionAuditService::map(passes, report);
    EXPECT_EQ(verdicts[0].outcome, AuditVerdict::Outcome::reject); // a P0 needs two sources
    EXPECT_EQ(verdicts[1].outcome, AuditVerdict::Outcome::pass);

    // With the same verdicts a1 passed just above, so this count alone turns it.
    report.evidence.relatedCompetitorCount = 1; // of 3: the category gate rejects everything
    verdicts = MissionAuditService::map(passes, report);
    EXPECT_EQ(verdicts[1].outcome, AuditVerdict::Outcome::reject);
    // A value that is no array gives no result, while an empty array is a valid answer with no
    // verdicts. Callers can tell the two apart.
    EXPECT_FALSE(MissionAuditService::decode(QStringLiteral(R"({"verdicts":"none"})")));
    EXPECT_EQ(MissionAuditService::decode(QStringLiteral(R"(ok {"verdicts":[]})"))->size(), 0u);
}

TEST(MissionAuditService, UserPromptSkipsEmptyBlocksAndNeverPrintsTheLargestInteger) {
    MissionReport report = reportWith({MissionAssertion::Priority::p0});
    // The largest integer stands for an unknown age; the prompt must show a dash for it and never
    // the digits.
    report.evidence.freshnessDays = std::numeric_limits<std::int64_t>::max();
    const QString prompt =
        MissionAuditService::userPrompt(report, {}, MissionMetadataDigest{}, MissionLaunchDigest{});
    // The assertions follow the region directly, with one blank line between, which shows that the
    // empty digests leave no heading behind. The region code is printed in upper case.
    EXPECT_TRUE(prompt.contains(
        QStringLiteral("- region: DE\n\nAssertions to audit:\n- id=a0; priority=P0; sources=2; "
                       "statement=\"claim\"; evidence=\"ev\"")));
    EXPECT_TRUE(prompt.contains(QStringLiteral("freshness \u2014 day(s)")));
    EXPECT_FALSE(prompt.contains(QStringLiteral("9223372036854775807")));
}

TEST(MissionDraftPrompts, UserMessageBlocksAndFallbackDetail) {
    MissionEvidenceSummary summary = strongEvidence();
    summary.freshnessDays = std::numeric_limits<std::int64_t>::max();
    MissionCompetitor rival;
    rival.name = QStringLiteral("Habitica: Gamified Tasks");
    rival.category = QStringLiteral("Not a genre");
    const QString message = MissionDraftPrompts::user(summary, {rival}, {}, {}, std::nullopt, std::nullopt,
                                                      MissionDraftFeedback{});
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("User request:\n\"\"\"\nan offline habit tracker\n\"\"\"\nRegion: DE\n"
                       "Target product form constraints")));
    // The name is cut at the colon, a category that is no known genre is printed as it stands, and
    // a missing rating becomes a dash.
    EXPECT_TRUE(message.contains(QStringLiteral("- Habitica \u2014 Not a genre, rating \u2014")));
    // Unlike the audit prompt's empty blocks, an empty cluster list is stated in words.
    EXPECT_TRUE(message.endsWith(QStringLiteral("On-device topic clusters: none.")));
    EXPECT_FALSE(message.contains(QStringLiteral("9223372036854775807")));

    summary.relatedCompetitorCount = 1;
    // The overlap is the one related rival out of the three in the evidence; the unknown age is a
    // dash here too.
    EXPECT_EQ(MissionDraftService::evidenceDetail(summary),
              QStringLiteral("reviews 120 \u00b7 fresh \u2014 \u00b7 metadata 0/0 \u00b7 overlap 1/3"));

    // One decimal from the exact value: 4.25 is 4.2, as everywhere a rating is printed.
    rival.averageRating = 4.25;
    EXPECT_TRUE(MissionDraftPrompts::user(summary, {rival}, {}, {}, std::nullopt, std::nullopt, std::nullopt)
                    .contains(QStringLiteral("- Habitica \u2014 Not a genre, rating 4.2")));

    // An emoji with its skin tone, a flag and a letter with its accent are one character each.
    const QString reply = QStringLiteral("\U0001F44D\U0001F3FD \U0001F1E9\U0001F1EA e\u0301");
    // Three characters as a reader sees them and two blanks make 5. QString::size() would give 12
    // here, because it counts UTF-16 units: 4 for the emoji with its tone, 4 for the flag, 2 for
    // the accented letter and 2 blanks.
    EXPECT_EQ(MissionDraftService::invalidDraftDetail(reply, false), QStringLiteral("5 chars"));
    EXPECT_EQ(MissionDraftService::invalidDraftDetail(reply, true),
              QStringLiteral("5 chars \u00b7 truncated at 4000 tokens"));
}
