// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/discovery/CompetitorRanking.h"

#include <set>

namespace tavlin {

// Picks in two passes over one best-first list: the first takes up to four charted leaders and
// notes their ids, the second adds up to six candidates whose ids were not noted. With no charted
// candidate, at most six come back.
std::vector<CompetitorCandidateScore>
CompetitorRanking::selectRoles(const std::vector<CompetitorCandidateScore>& candidates) {
    std::vector<CompetitorCandidateScore> selected;
    std::set<QString> leaderIds;
    for (const CompetitorCandidateScore& candidate : candidates) {
        if (selected.size() == 4)
            break;
        if (candidate.rank >= 1 && candidate.rank <= 100) {
            selected.push_back(candidate);
            leaderIds.insert(candidate.app.appId);
        }
    }
    std::size_t others = 0;
    for (const CompetitorCandidateScore& candidate : candidates) {
        if (others == 6)
            break;
        // Only ids already taken are skipped: a fifth candidate in the top 100 can still come in
        // here as one of the others.
        if (leaderIds.contains(candidate.app.appId))
            continue;
        selected.push_back(candidate);
        ++others;
    }
    if (selected.size() > 10)
        selected.resize(10);
    return selected;
}

} // namespace tavlin
