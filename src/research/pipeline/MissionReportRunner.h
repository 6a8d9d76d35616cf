// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Writes the report of one mission attempt and decides how far it can be trusted: a draft, an audit when
// automatic audit is on, one revision with the auditor's notes and a second audit. At most four model
// calls, one at a time, each on the next account of the rotation. It keeps the board in the drafting and
// auditing stages while it works. GUI thread.

#include "core/Task.h"
#include "research/drafting/MissionAuditService.h"
#include "research/drafting/MissionDraftService.h"

#include <optional>
#include <stop_token>

namespace tavlin {

class OfficeMissionBoard;

class MissionReportRunner {
public:
    struct Outcome {
        enum class Kind { approved, quick, fallback, rejected, auditUnavailable };
        Kind kind = Kind::auditUnavailable;
        std::optional<MissionReport> report; // absent only for auditUnavailable
    };

    struct Inputs {
        MissionEvidenceSummary summary;
        std::vector<MissionCompetitor> competitors;
        std::vector<MissionCluster> clusters;
        std::vector<MissionLandscape> landscapes;
        std::optional<MissionMetadataDigest> metadata;
        std::optional<MissionLaunchDigest> launch;
        bool autoAudit = true;
    };

    MissionReportRunner(MissionDraftService drafts, MissionAuditService audits);

    // Ends in an outcome; a stopped token ends it with Cancelled only while a model call is in flight.
    Task<Outcome> run(Inputs inputs, OfficeMissionBoard& board, std::stop_token token) const;

    // One note per rejected verdict: its note, or its challenge when the note is empty.
    static MissionDraftFeedback feedback(const std::vector<AuditVerdict>& verdicts);

private:
    Task<MissionReport> draft(const Inputs& inputs, std::optional<MissionDraftFeedback> feedback,
                              std::stop_token token) const;

    MissionDraftService drafts_;
    MissionAuditService audits_;
};

} // namespace tavlin
