// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Which scored candidates become a mission's competitors: up to four chart leaders (a position in the top
// 100) and then up to six others, each group in the order given.

#include "research/discovery/CompetitorCandidateScore.h"

#include <vector>

namespace tavlin::CompetitorRanking {

// `candidates` sorted best first; at most 10 come back.
std::vector<CompetitorCandidateScore> selectRoles(const std::vector<CompetitorCandidateScore>& candidates);

} // namespace tavlin::CompetitorRanking
