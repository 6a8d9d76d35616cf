// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The report draft of one mission attempt. It checks the evidence bar, the rivals' category overlap and the
// account's key, asks the writer model for the report as one JSON object and maps the answer; whenever it
// cannot get a usable draft it returns the fallback report with the reason instead of failing.

#include "core/Task.h"
#include "research/drafting/MissionDraftPrompts.h"
#include "research/model/MissionReport.h"

#include <stop_token>

namespace tavlin {

class HttpClient;
class LLMAccountStore;

class MissionDraftService {
public:
    static constexpr int maxTokens = 4000;
    static constexpr double temperature = 0.5;

    MissionDraftService(LLMAccountStore& accounts, HttpClient& http);

    // Never fails but for Cancelled from a stopped token.
    Task<MissionReport> draft(MissionEvidenceSummary summary, std::vector<MissionCompetitor> competitors,
                              std::vector<MissionCluster> clusters, std::vector<MissionLandscape> landscapes,
                              std::optional<MissionMetadataDigest> metadata,
                              std::optional<MissionLaunchDigest> launch,
                              std::optional<MissionDraftFeedback> feedback, std::stop_token token) const;

    static MissionReport fallback(const MissionEvidenceSummary& evidence, MissionReport::Fallback reason);
    // "reviews 12 · fresh 3d · metadata 2/5 · overlap 1/4"
    static QString evidenceDetail(const MissionEvidenceSummary& summary);
    // "1830 chars", with " · truncated at 4000 tokens" when the provider stopped at the limit; the
    // characters are those a reader counts, so an emoji or a flag is one.
    static QString invalidDraftDetail(const QString& reply, bool truncated);

private:
    LLMAccountStore* accounts_;
    HttpClient* http_;
};

} // namespace tavlin
