// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/drafting/MissionAuditService.h"

#include "core/JsonCodec.h"
#include "language/Localized.h"
#include "llm/LLMAccountStore.h"
#include "llm/LLMClient.h"
#include "research/drafting/MissionDraftPrompts.h"
#include "research/drafting/MissionPromptTexts.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

namespace tavlin {

namespace {

// Turns a draft report and its evidence into a prompt, sends it to the configured model and merges
// the reply with fixed rules into pass or reject verdicts. `audit` drives the rest in order:
// userPrompt writes the request, decode reads the answer and map makes one verdict for each
// assertion of the report. The assertion ids tie the two ends together, since they are printed in
// the prompt and looked up again in the reply. The model can only lose a pass here: its "pass"
// counts when the evidence rules agree, and nothing turns its reject into a pass.
QString priorityText(MissionAssertion::Priority priority) {
    const auto raw = enumRawValue(priority);
    return QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

void appendSummary(QStringList& lines, const MissionEvidenceSummary& evidence) {
    QStringList names(evidence.competitorNames.begin(), evidence.competitorNames.end());
    lines << QStringLiteral("Evidence summary:");
    lines << QStringLiteral("- request: ") + evidence.prompt;
    // The names are appended after arg() has run, so a "%1" inside a competitor's name stays plain
    // text.
    lines << QStringLiteral("- competitors: %1 (").arg(evidence.competitorCount) +
                 names.join(QStringLiteral(", ")) + u')';
    lines << QStringLiteral("- review track: reviews sampled %1, freshness %2 day(s)")
                 .arg(evidence.reviewCount)
                 .arg(MissionDraftPrompts::freshnessText(evidence.freshnessDays));
    // A track without metadata reads as 0 here, the same as one that found nothing.
    lines << QStringLiteral("- metadata track: coverage %1 rivals, signals %2")
                 .arg(evidence.metadataCoverage.value_or(0))
                 .arg(evidence.metadataSignalCount.value_or(0));
    // Left out when relevance was not measured, the case that relatedEnough lets through; a
    // printed 0 would tell the model that no rival is related.
    if (evidence.relatedCompetitorCount)
        lines << QStringLiteral("- category relevance: %1 of %2 rivals relate to the target category")
                     .arg(*evidence.relatedCompetitorCount)
                     .arg(evidence.competitorCount);
    lines << QStringLiteral("- topic clusters: %1").arg(evidence.clusterCount);
    lines << QStringLiteral("- region: ") + evidence.regionCode.toUpper();
}

bool relatedEnough(const MissionEvidenceSummary& evidence) {
    // An unmeasured relevance does not block a pass.
    if (!evidence.relatedCompetitorCount)
        return true;
    // Two related rivals are enough, or all of them when there are fewer: with 5 competitors 2 are
    // needed, with 1 just that one, and with none the gate is open.
    return *evidence.relatedCompetitorCount >= std::min<std::int64_t>(evidence.competitorCount, 2);
}

// The answer's verdict for the assertion at `position`: the first with its id, else the one at its
// position unless that one names another assertion.
const MissionAuditService::VerdictDTO*
replyVerdict(const std::vector<MissionAuditService::VerdictDTO>& verdicts, const MissionAssertion& assertion,
             std::size_t position, const QSet<QString>& assertionIds) {
    // The id goes first because a model may reorder or skip entries; position is only the
    // fallback.
    const auto byId = std::ranges::find_if(verdicts, [&](const auto& verdict) {
        return verdict.assertionId && *verdict.assertionId == assertion.id;
    });
    if (byId != verdicts.end())
        return &*byId;
    if (position >= verdicts.size())
        return nullptr;
    const auto& positional = verdicts[position];
    // An entry carrying the id of another assertion belongs to that one and must not be used
    // twice. An entry without an id, or with one the report does not know, is taken by position: a
    // first entry with id "1" still serves "a0".
    if (positional.assertionId && assertionIds.contains(*positional.assertionId))
        return nullptr;
    return &positional;
}

} // namespace

MissionAuditService::MissionAuditService(LLMAccountStore& accounts, HttpClient& http)
    : accounts_(&accounts)
    , http_(&http) {}

QString MissionAuditService::userPrompt(const MissionReport& report,
                                        const std::vector<MissionCluster>& clusters,
                                        const std::optional<MissionMetadataDigest>& metadata,
                                        const std::optional<MissionLaunchDigest>& launch) {
    const MissionEvidenceSummary& evidence = report.evidence;
    QStringList lines;
    appendSummary(lines, evidence);
    // Each optional block is written with its heading only when it has content, so the prompt has
    // no heading with nothing under it.
    if (!clusters.empty()) {
        lines << QStringLiteral(
            "Topic cluster evidence (term [quadrant] mention% \u00b7 reviews \u00b7 rival coverage "
            "\u00b7 sentiment \u00b7 strength):");
        // The competitor count is passed along because a cluster's line shows rival coverage.
        for (const auto& cluster : clusters)
            lines << cluster.evidenceLine(evidence.competitorCount);
    }
    if (metadata && !metadata->profiles.empty()) {
        lines << QStringLiteral("Official metadata evidence (iTunes Lookup):");
        lines << metadata->evidenceLines();
    }
    if (launch && !launch->signals.empty()) {
        lines << QStringLiteral(
            "External launch radar (Product Hunt / Hacker News \u2014 directional context only, "
            "NOT evidence of demand for this category):");
        lines << launch->evidenceLines(10);
    }
    lines << QString() << QStringLiteral("Assertions to audit:");
    // The id printed here is what replyVerdict compares with the reply's assertionId, so it must
    // appear exactly as stored in the report.
    for (const auto& assertion : report.assertions)
        lines << QStringLiteral("- id=") + assertion.id + QStringLiteral("; priority=") +
                     priorityText(assertion.priority) + QStringLiteral("; sources=") +
                     QString::number(assertion.sourceCount) + QStringLiteral("; statement=\"") +
                     assertion.statement + QStringLiteral("\"; evidence=\"") + assertion.evidence + u'"';
    return lines.join(u'\n');
}

std::optional<std::vector<MissionAuditService::VerdictDTO>>
MissionAuditService::decode(const QString& answer) {
    auto response = json::decodeAnswer<ResponseDTO>(answer);
    // Differs from an answer with an empty verdict list, which does decode and makes map reject
    // every assertion.
    if (!response)
        return std::nullopt;
    return std::move(response->verdicts);
}

std::vector<AuditVerdict> MissionAuditService::map(const std::vector<VerdictDTO>& verdicts,
                                                   const MissionReport& report) {
    // Both gates concern the evidence as a whole, so when one fails no assertion of the report can
    // pass.
    const bool bar = report.evidence.meetsEvidenceBar();
    const bool related = relatedEnough(report.evidence);
    QSet<QString> assertionIds;
    for (const auto& assertion : report.assertions)
        assertionIds.insert(assertion.id);

    std::vector<AuditVerdict> result;
    // Runs over the assertions, not the replies: surplus replies are ignored, and the result keeps
    // the report's order and length.
    for (std::size_t i = 0; i < report.assertions.size(); ++i) {
        const MissionAssertion& assertion = report.assertions[i];
        const VerdictDTO* reply = replyVerdict(verdicts, assertion, i, assertionIds);
        // Upper or lower case does not matter, but any other word, a missing outcome or a missing
        // reply counts as no pass.
        const bool llmPass = reply && reply->outcome && reply->outcome->toLower() == u"pass";
        // Only a P0 needs two sources: a P0 with sourceCount 1 is rejected even if the model
        // passes it, while a P1 with 1 can pass.
        const bool enoughSources =
            assertion.priority != MissionAssertion::Priority::p0 || assertion.sourceCount >= 2;
        // evidenceSupported leaves out the source count, so a P0 with one source can be marked as
        // supported and still be rejected. Without a reply the verdict keeps its place, with the
        // stock challenge and an empty note.
        result.push_back({
            .id = assertion.id,
            .assertion = assertion.statement,
            .challenge = reply && reply->challenge ? *reply->challenge : localized("Evidence missing"),
            .evidenceSupported = reply && reply->evidenceSupported.value_or(false) && bar && related,
            .outcome = bar && related && llmPass && enoughSources ? AuditVerdict::Outcome::pass
                                                                  : AuditVerdict::Outcome::reject,
            .note = reply ? reply->note.value_or(QString()) : QString(),
        });
    }
    return result;
}

Task<std::optional<std::vector<AuditVerdict>>>
MissionAuditService::audit(MissionReport report, std::vector<MissionCluster> clusters,
                           std::optional<MissionMetadataDigest> metadata,
                           std::optional<MissionLaunchDigest> launch, std::stop_token token) const {
    // The parameters are taken by value because the coroutine suspends here and again during the
    // request; references could outlive what the caller passed.
    const LLMConfiguration configuration = co_await accounts_->nextConfiguration();
    if (!configuration.isUsable())
        co_return std::nullopt;
    std::vector<LLMChatMessage> messages{
        {LLMChatMessage::Role::system,
         MissionPromptTexts::auditorInstructions(MissionPromptTexts::interfaceLanguageName())},
        {LLMChatMessage::Role::user, userPrompt(report, clusters, metadata, launch)},
    };
    // Optional so that it can be declared outside the try block and filled inside it.
    std::optional<LLMCompletion> completion;
    try {
        completion = co_await LLMClient(configuration, *http_)
                         .send(std::move(messages), maxTokens, temperature, token);
    } catch (const Cancelled&) {
        throw;
    } catch (...) {
        // Any other failure of the request means only that there is no audit; the reason is not
        // passed on.
        co_return std::nullopt;
    }
    const auto decoded = decode(completion->text);
    if (!decoded)
        co_return std::nullopt;
    // For a report without assertions this holds an empty list, which is not the same as nothing.
    std::optional<std::vector<AuditVerdict>> verdicts = map(*decoded, report);
    co_return verdicts;
}

} // namespace tavlin
