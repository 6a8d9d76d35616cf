// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The second model call of a report: the auditor cross-examines every assertion of a draft against the
// evidence, and the program's own rules (the evidence bar, the category relevance gate, two sources for a
// P0) are laid over its answer. The texts, the decoding and the verdict rule are pure; `audit` makes the
// call.

#include "core/Task.h"
#include "research/model/MissionCluster.h"
#include "research/model/MissionLaunchDigest.h"
#include "research/model/MissionMetadataDigest.h"
#include "research/model/MissionReport.h"

#include <QString>
#include <boost/describe/class.hpp>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class HttpClient;
class LLMAccountStore;

class MissionAuditService {
public:
    struct VerdictDTO {
        std::optional<QString> assertionId;
        std::optional<QString> challenge;
        std::optional<bool> evidenceSupported;
        std::optional<QString> outcome;
        std::optional<QString> note;
    };
    struct ResponseDTO {
        std::vector<VerdictDTO> verdicts;
    };

    static constexpr int maxTokens = 1400;
    static constexpr double temperature = 0.2;

    MissionAuditService(LLMAccountStore& accounts, HttpClient& http);

    // One verdict per assertion, or nothing when the audit could not run: no usable key, a failed request
    // or an answer without decodable verdicts. A stopped token ends it with Cancelled.
    Task<std::optional<std::vector<AuditVerdict>>> audit(MissionReport report,
                                                         std::vector<MissionCluster> clusters,
                                                         std::optional<MissionMetadataDigest> metadata,
                                                         std::optional<MissionLaunchDigest> launch,
                                                         std::stop_token token) const;

    static QString userPrompt(const MissionReport& report, const std::vector<MissionCluster>& clusters,
                              const std::optional<MissionMetadataDigest>& metadata,
                              const std::optional<MissionLaunchDigest>& launch);
    static std::optional<std::vector<VerdictDTO>> decode(const QString& answer);
    static std::vector<AuditVerdict> map(const std::vector<VerdictDTO>& verdicts,
                                         const MissionReport& report);

private:
    LLMAccountStore* accounts_;
    HttpClient* http_;
};

BOOST_DESCRIBE_STRUCT(MissionAuditService::VerdictDTO, (),
                      (assertionId, challenge, evidenceSupported, outcome, note))
BOOST_DESCRIBE_STRUCT(MissionAuditService::ResponseDTO, (), (verdicts))

} // namespace tavlin
