// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/CompetitorPreference.h"

#include "core/JsonCodec.h"

#include <algorithm>

namespace tavlin {

// Applies the remembered choices for one request to a list of competitors. The two methods work
// apart: removal reads only the excluded ids, filling only the added competitors. Both return a
// new list and leave their input as it was.
std::vector<MissionCompetitor>
CompetitorPreferenceSnapshot::removingBlocked(const std::vector<MissionCompetitor>& competitors) const {
    if (excludedIDs.isEmpty())
        return competitors;
    std::vector<MissionCompetitor> kept;
    std::copy_if(
        competitors.begin(), competitors.end(), std::back_inserter(kept),
        [&](const MissionCompetitor& competitor) { return !excludedIDs.contains(competitor.appId); });
    return kept;
}

std::vector<MissionCompetitor>
CompetitorPreferenceSnapshot::filling(const std::vector<MissionCompetitor>& competitors,
                                      std::size_t limit) const {
    // A list already at or over the limit comes back whole: eight with a limit of five stay eight.
    if (competitors.size() >= limit || addedCompetitors.empty())
        return competitors;
    std::vector<MissionCompetitor> filled = competitors;
    QSet<QString> seen;
    for (const MissionCompetitor& competitor : competitors)
        seen.insert(competitor.appId);
    for (const MissionCompetitor& added : addedCompetitors) {
        if (filled.size() >= limit)
            break;
        if (seen.contains(added.appId))
            continue;
        // Guards against repeats among the added ones: A, B filled from B, C, C, D with limit 4
        // gives A, B, C, D.
        seen.insert(added.appId);
        filled.push_back(added);
    }
    return filled;
}

TAVLIN_JSON_INSTANTIATE(CompetitorPreference);
TAVLIN_JSON_INSTANTIATE(std::vector<CompetitorPreference>);

} // namespace tavlin
