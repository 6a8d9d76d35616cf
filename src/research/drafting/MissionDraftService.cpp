// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/drafting/MissionDraftService.h"

#include "core/Format.h"
#include "core/Text.h"
#include "language/Localized.h"
#include "llm/LLMAccountStore.h"
#include "llm/LLMClient.h"
#include "llm/LLMClientError.h"
#include "llm/LLMProvider.h"
#include "research/drafting/MissionDraftCodec.h"
#include "research/drafting/MissionPromptTexts.h"
#include "research/model/AIResearchPreview.h"

#include <QStringList>
#include <limits>

namespace tavlin {

namespace {

using Kind = MissionReport::Fallback::Kind;

// Turns one mission's evidence into a report with at most one model request. draft() runs the
// local checks first, in the order evidence bar, category overlap, usable configuration, so a
// mission that fails one costs no request. A failed check, a request error or an unusable reply
// ends in fallback(), with a kind and a short detail text made by the small helpers here. A
// cancellation is the exception and travels on to the caller.
std::optional<QString> overlapShortfall(const MissionEvidenceSummary& summary) {
    // An unset count passes the check, and evidenceDetail() likewise leaves the overlap out of its
    // text.
    if (!summary.relatedCompetitorCount)
        return std::nullopt;
    // With 4 rivals 2 must be related, with 1 rival that one; with none the need is 0 and the
    // check passes. The auditor's instructions state the same minimum, so change both together.
    const std::int64_t needed = summary.competitorCount > 1 ? 2 : summary.competitorCount;
    if (*summary.relatedCompetitorCount >= needed)
        return std::nullopt;
    return QStringLiteral("%1/%2 rivals matched")
        .arg(*summary.relatedCompetitorCount)
        .arg(summary.competitorCount);
}

QString errorDescription(const std::exception& error) {
    // The handler in draft() catches std::exception, so the cast is what brings back the client's
    // own description; other errors give their what() text.
    if (const auto* llm = dynamic_cast<const LLMClientError*>(&error))
        return llm->description();
    return QString::fromUtf8(error.what());
}

} // namespace

// Both objects are kept as plain pointers and not owned, so they must outlive the service and each
// draft() task still running.
MissionDraftService::MissionDraftService(LLMAccountStore& accounts, HttpClient& http)
    : accounts_(&accounts)
    , http_(&http) {}

QString MissionDraftService::invalidDraftDetail(const QString& reply, bool truncated) {
    QString detail = format(u"%lld chars", graphemeCount(reply));
    if (truncated)
        detail += format(u" \u00b7 truncated at %d tokens", maxTokens);
    return detail;
}

QString MissionDraftService::evidenceDetail(const MissionEvidenceSummary& summary) {
    // An absent metadata figure is written as 0. The slash in "metadata 2/5" sets coverage beside
    // the signal count and is no fraction.
    QStringList parts{
        QStringLiteral("reviews %1").arg(summary.reviewCount),
        QStringLiteral("fresh ") + (summary.freshnessDays == std::numeric_limits<std::int64_t>::max()
                                        ? QStringLiteral("\u2014")
                                        : QStringLiteral("%1d").arg(summary.freshnessDays)),
        QStringLiteral("metadata %1/%2")
            .arg(summary.metadataCoverage.value_or(0))
            .arg(summary.metadataSignalCount.value_or(0)),
    };
    if (summary.relatedCompetitorCount)
        parts << QStringLiteral("overlap %1/%2")
                     .arg(*summary.relatedCompetitorCount)
                     .arg(summary.competitorCount);
    return parts.join(QStringLiteral(" \u00b7 "));
}

MissionReport MissionDraftService::fallback(const MissionEvidenceSummary& evidence,
                                            MissionReport::Fallback reason) {
    MissionReport report;
    report.title = localized("MVP Opportunity Report");
    // Numbers the sections f0, f1 and so on, which keeps their ids distinct within the report.
    int index = 0;
    for (const auto& item : AIResearchPreview::reportItems())
        report.sections.push_back({
            .id = QStringLiteral("f%1").arg(index++),
            .heading = localized(item.title),
            .body = localized(item.detail),
            .sourceKey = QString(),
        });
    report.source = MissionReportSource::fallback;
    report.audited = false;
    report.evidence = evidence;
    report.fallback = std::move(reason);
    return report;
}

// The arguments are taken by value because the coroutine keeps them across its suspensions;
// references could dangle by then.
Task<MissionReport>
MissionDraftService::draft(MissionEvidenceSummary summary, std::vector<MissionCompetitor> competitors,
                           std::vector<MissionCluster> clusters, std::vector<MissionLandscape> landscapes,
                           std::optional<MissionMetadataDigest> metadata,
                           std::optional<MissionLaunchDigest> launch,
                           std::optional<MissionDraftFeedback> feedback, std::stop_token token) const {
    if (!summary.meetsEvidenceBar())
        co_return fallback(summary, {Kind::evidenceBar, evidenceDetail(summary)});
    if (const auto shortfall = overlapShortfall(summary))
        co_return fallback(summary, {Kind::categoryOverlap, *shortfall});
    const LLMConfiguration configuration = co_await accounts_->nextConfiguration();
    // The token isn't passed to the account lookup, so a stop during that wait is noticed here,
    // before a fallback is returned or a request is built.
    throwIfStopped(token);
    if (!configuration.isUsable())
        co_return fallback(summary, {Kind::missingAPIKey, llmProvider::displayName(configuration.provider)});

    std::vector<LLMChatMessage> messages{
        {LLMChatMessage::Role::system,
         MissionPromptTexts::writerInstructions(MissionPromptTexts::interfaceLanguageName())},
        {LLMChatMessage::Role::user,
         MissionDraftPrompts::user(summary, competitors, clusters, landscapes, metadata, launch, feedback)},
    };
    std::optional<LLMCompletion> completion;
    // After the try block just one of the two is set, which is why completion can be dereferenced
    // once failure has been ruled out.
    std::optional<QString> failure;
    try {
        completion = co_await LLMClient(configuration, *http_)
                         .send(std::move(messages), maxTokens, temperature, token);
    } catch (const Cancelled&) {
        // Handlers are tried in order, so this one comes first to keep a cancellation from being
        // reported as an llmError fallback.
        throw;
    } catch (const std::exception& error) {
        failure = errorDescription(error);
    }
    if (failure)
        co_return fallback(summary, {Kind::llmError, *failure});

    const auto decoded = MissionDraftCodec::decode(completion->text);
    // One assertion is enough here although the instructions ask for 3 to 5; a decoded reply with
    // none counts as invalid.
    if (!decoded || decoded->assertions.empty()) {
        co_return fallback(summary,
                           {Kind::invalidDraft, invalidDraftDetail(completion->text, completion->truncated)});
    }
    MissionReport report = MissionDraftCodec::map(*decoded, summary);
    co_return report;
}

} // namespace tavlin
