// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The brief of a run without a language model: a headline, one to four bullets and a confidence.

#include "radar/DailyRadarModels.h"

namespace tavlin::DailyRadarConclusionBuilder {

DailyRadarConclusion build(const std::vector<DailyRadarFinding>& findings,
                           const std::vector<QString>& sources, std::int64_t scannedRegionCount,
                           std::int64_t scannedChartCount);

} // namespace tavlin::DailyRadarConclusionBuilder
