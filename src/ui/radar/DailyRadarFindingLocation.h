// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Where a finding of the radar's history is: its run and its place in that run. Finding ids repeat within
// a run, so a screen names a finding by both; a hand-off then marks exactly the finding that was shown.

#include "radar/DailyRadarModels.h"

#include <QUuid>

namespace tavlin {

class AppCommandCenter;
class DailyRadarStore;
class MissionSeedInbox;

struct DailyRadarFindingLocation {
    QUuid runId;
    std::size_t index = 0;
    DailyRadarFinding finding;

    // The first finding of that id, walking the runs newest first and each run's findings in order.
    static std::optional<DailyRadarFindingLocation> find(const std::vector<DailyRadarRun>& runs,
                                                         const QString& findingId);
    // The run's findings in ranked order, each with its place in the run.
    static std::vector<DailyRadarFindingLocation> ranked(const DailyRadarRun& run);
};

// Hands the finding to the AI product manager; when it was delivered the sidebar switches there.
// Returns whether it was delivered.
bool handOffFinding(const DailyRadarFindingLocation& location, AppCommandCenter& commands,
                    DailyRadarStore& store, MissionSeedInbox& inbox);

} // namespace tavlin
