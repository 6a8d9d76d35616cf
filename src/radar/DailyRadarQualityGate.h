// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Whether a finished run is good enough to count as a success.

#include "radar/DailyRadarModels.h"

namespace tavlin::DailyRadarQualityGateEvaluator {

DailyRadarRunQualityGate evaluate(const std::vector<DailyRadarFinding>& findings, std::int64_t scannedCharts,
                                  std::vector<QString> failedSources, bool llmFellBack);

} // namespace tavlin::DailyRadarQualityGateEvaluator
