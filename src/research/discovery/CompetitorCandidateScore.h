// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One scored candidate of a competitor scan.

#include "research/model/MissionCompetitor.h"
#include "store/RankingApp.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

struct CompetitorCandidateScore {
    RankingApp app;        // the first row seen of the app, completed from later rows
    std::int64_t rank = 0; // its best chart position in the scan; 0 when it was in no chart
    std::optional<MissionRankChart> rankChart; // the chart of that position
    std::int64_t hits = 0;                     // distinctive matched terms, at least 1
    std::vector<QString> matchedTerms;         // spelled as in the mission's search terms, in their order
    double score = 0;

    friend bool operator==(const CompetitorCandidateScore&, const CompetitorCandidateScore&) = default;
};

} // namespace tavlin
