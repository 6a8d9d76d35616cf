// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/pipeline/MissionReportRunner.h"

#include "research/pipeline/OfficeMissionBoard.h"

namespace tavlin {

namespace {

using Kind = MissionReportRunner::Outcome::Kind;

// Drafts a mission report, has it audited, allows one redraft, and sorts the result into an
// outcome kind. run() moves the board to the stage it is about to work in, awaits the draft or
// audit, then reads the report's source, the stop token and the rejected count to return or go on.
// audited() stamps verdicts onto the report, and feedback() turns the rejected ones into notes for
// the redraft.
MissionReportRunner::Outcome outcome(Kind kind, MissionReport report) {
    return {kind, std::move(report)};
}

// The audited flag means that an audit ran, not that it passed: a report with rejected verdicts is
// stamped in the same way.
MissionReport audited(MissionReport report, std::vector<AuditVerdict> verdicts) {
    report.verdicts = std::move(verdicts);
    report.source = MissionReportSource::ai;
    report.audited = true;
    return report;
}

} // namespace

MissionReportRunner::MissionReportRunner(MissionDraftService drafts, MissionAuditService audits)
    : drafts_(drafts)
    , audits_(audits) {}

MissionDraftFeedback MissionReportRunner::feedback(const std::vector<AuditVerdict>& verdicts) {
    MissionDraftFeedback result;
    for (const auto& verdict : verdicts)
        if (verdict.outcome == AuditVerdict::Outcome::reject)
            result.reviewerNotes.push_back(verdict.note.isEmpty() ? verdict.challenge : verdict.note);
    return result;
}

Task<MissionReport> MissionReportRunner::draft(const Inputs& inputs,
                                               std::optional<MissionDraftFeedback> feedback,
                                               std::stop_token token) const {
    return drafts_.draft(inputs.summary, inputs.competitors, inputs.clusters, inputs.landscapes,
                         inputs.metadata, inputs.launch, std::move(feedback), std::move(token));
}

Task<MissionReportRunner::Outcome> MissionReportRunner::run(Inputs inputs, OfficeMissionBoard& board,
                                                            std::stop_token token) const {
    // The board is held by reference across the awaits, so it must outlive the coroutine. The
    // inputs are taken by value and live in its frame, which lets draft() borrow them.
    board.enter(OfficeMissionStage::drafting);
    MissionReport report = co_await draft(inputs, std::nullopt, token);
    // Tested before the fallback check, so a stopped run ends as quick even when its draft is a
    // fallback.
    if (token.stop_requested())
        co_return outcome(Kind::quick, std::move(report));
    if (report.source == MissionReportSource::fallback)
        co_return outcome(Kind::fallback, std::move(report));
    if (!inputs.autoAudit) {
        report.verdicts.clear();
        report.source = MissionReportSource::ai;
        report.audited = false;
        co_return outcome(Kind::quick, std::move(report));
    }
    // Two failed audits trace as draft, audit, redraft, audit, rejected. The flag is cleared after
    // the first failure, so the loop body runs at most twice.
    bool revisionAllowed = true;
    while (true) {
        board.enter(OfficeMissionStage::auditing);
        auto verdicts =
            co_await audits_.audit(report, inputs.clusters, inputs.metadata, inputs.launch, token);
        if (!verdicts)
            co_return Outcome{Kind::auditUnavailable, std::nullopt};
        // This empties report; the redraft below assigns it again before the next audit reads it.
        MissionReport checked = audited(std::move(report), std::move(*verdicts));
        if (checked.rejectedCount() == 0)
            co_return outcome(Kind::approved, std::move(checked));
        if (!revisionAllowed)
            co_return outcome(Kind::rejected, std::move(checked));
        revisionAllowed = false;
        // A superseded run must not move the board of the mission that replaced it.
        if (token.stop_requested())
            co_return outcome(Kind::rejected, std::move(checked));
        board.enter(OfficeMissionStage::drafting);
        report = co_await draft(inputs, feedback(checked.verdicts), token);
        // Here the fallback check comes first, and the outcome carries the fallback redraft
        // instead of the audited draft.
        if (report.source == MissionReportSource::fallback)
            co_return outcome(Kind::rejected, std::move(report));
        if (token.stop_requested())
            co_return outcome(Kind::quick, std::move(report));
    }
}

} // namespace tavlin
