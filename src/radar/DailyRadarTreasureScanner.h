// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The review stage of a run: one review-mining report per candidate app (cached for a day), whose leading
// topic becomes a review-gap finding. At most 6 apps a run, one after another.

#include "core/Task.h"
#include "radar/DailyRadarCandidate.h"
#include "radar/DailyRadarModels.h"

#include <stop_token>

namespace tavlin {

class ReviewTreasureService;

struct DailyRadarTreasureOutcome {
    std::vector<DailyRadarFinding> findings;
    std::vector<QString> sources; // "treasure:us:42"
    std::vector<QString> errors;  // "treasure us 42"
};

class DailyRadarTreasureScanner {
public:
    static constexpr std::int64_t appCap = 6;

    explicit DailyRadarTreasureScanner(ReviewTreasureService& treasure)
        : treasure_(treasure) {}

    Task<DailyRadarTreasureOutcome> scan(std::vector<DailyRadarCandidate> candidates, std::int64_t limit,
                                         RadarPreference preference, std::stop_token token) const;

private:
    ReviewTreasureService& treasure_;
};

} // namespace tavlin
