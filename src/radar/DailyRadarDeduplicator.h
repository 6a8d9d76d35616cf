// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Lowers the score of findings whose theme was delivered within a week and keeps only the best finding of
// a theme delivered within a day.

#include "radar/DailyRadarModels.h"
#include "radar/DailyRadarThemeMemory.h"

namespace tavlin::DailyRadarDeduplicator {

struct Outcome {
    std::vector<DailyRadarFinding> findings; // in input order
};

Outcome apply(std::vector<DailyRadarFinding> findings, const DailyRadarThemeMemory& memory,
              const QDateTime& now);

} // namespace tavlin::DailyRadarDeduplicator
