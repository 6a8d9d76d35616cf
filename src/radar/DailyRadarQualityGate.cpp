// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarQualityGate.h"

#include <algorithm>

namespace tavlin::DailyRadarQualityGateEvaluator {

// Makes one pass over the findings for the strong count and the top score, then derives the
// verdict from them, the scanned charts and the model fallback. Failed sources are recorded but do
// not affect the verdict.
DailyRadarRunQualityGate evaluate(const std::vector<DailyRadarFinding>& findings, std::int64_t scannedCharts,
                                  std::vector<QString> failedSources, bool llmFellBack) {
    std::int64_t strongCount = 0;
    std::int64_t top = 0;
    for (const DailyRadarFinding& finding : findings) {
        if (finding.strength == DailyRadarStrength::strong && finding.score >= 80)
            ++strongCount;
        // Starts from 0, so an empty list gives a top score of 0 and does not pass.
        top = std::max(top, finding.score);
    }
    DailyRadarRunQualityGate gate;
    gate.strongFindingCount = strongCount;
    gate.topScore = std::clamp<std::int64_t>(top, 0, 100);
    gate.failedSources = std::move(failedSources);
    gate.llmFellBack = llmFellBack;
    gate.passed = scannedCharts >= 1 && top >= 60 && strongCount >= 1 && !llmFellBack;
    return gate;
}

} // namespace tavlin::DailyRadarQualityGateEvaluator
