// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// What the research mission reads from a language model: plans and categories, tool calls, product
// profiles, fit verdicts, drafts (and the report made of one) and audits.

#include "FuzzSupport.h"
#include "research/discovery/MissionProductTypeTool.h"
#include "research/drafting/MissionAuditService.h"
#include "research/drafting/MissionDraftCodec.h"
#include "research/planning/CompetitorFitJudge.h"
#include "research/planning/IntentPlanLLM.h"
#include "research/planning/MissionMarketProbeTool.h"

using namespace tavlin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    const auto input = fuzz::split(data, size, 6);
    const QString answer = input.text();
    switch (input.kind) {
    case 0:
        (void)IntentPlanLLM::decode(answer);
        (void)IntentPlanLLM::decodeCategories(answer);
        break;
    case 1:
        (void)MissionToolCall::decode(answer);
        break;
    case 2:
        (void)MissionProductTypeTool::decodeProfile(answer);
        break;
    case 3:
        (void)CompetitorFitJudge::decode(answer);
        break;
    case 4:
        if (const auto draft = MissionDraftCodec::decode(answer))
            (void)MissionDraftCodec::map(*draft, MissionEvidenceSummary{});
        break;
    default:
        (void)MissionAuditService::decode(answer);
        break;
    }
    return 0;
}
