// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarFindingLocation.h"

#include "core/Clock.h"
#include "core/Text.h"
#include "radar/DailyRadarHandoff.h"
#include "ui/shared/AppCommandCenter.h"

#include <algorithm>
#include <numeric>

namespace tavlin {

// The runs are searched in the order they are passed, so the newest match comes first only if the
// caller keeps them newest first. The location holds a copy of the finding and does not follow
// later changes to the run.
std::optional<DailyRadarFindingLocation>
DailyRadarFindingLocation::find(const std::vector<DailyRadarRun>& runs, const QString& findingId) {
    for (const DailyRadarRun& run : runs)
        for (std::size_t index = 0; index < run.findings.size(); ++index)
            if (run.findings[index].id() == findingId)
                return DailyRadarFindingLocation{run.id, index, run.findings[index]};
    return std::nullopt;
}

std::vector<DailyRadarFindingLocation> DailyRadarFindingLocation::ranked(const DailyRadarRun& run) {
    // Positions are sorted instead of findings, because each location must report where its
    // finding stands in the stored list, and sorting the findings themselves would lose that.
    std::vector<std::size_t> order(run.findings.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // The order of DailyRadarRun::rankedFindings, kept on positions.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t left, std::size_t right) {
        const DailyRadarFinding& a = run.findings[left];
        const DailyRadarFinding& b = run.findings[right];
        // Strength outranks score: a strong finding with score 40 comes before one that is not
        // strong with score 90.
        if (a.strength != b.strength)
            return a.strength == DailyRadarStrength::strong;
        if (a.score != b.score)
            return a.score > b.score;
        // Findings that tie on the name as well keep their stored order, because the sort is
        // stable.
        return compareCodePoints(a.name, b.name) < 0;
    });
    std::vector<DailyRadarFindingLocation> located;
    located.reserve(order.size());
    for (const std::size_t index : order)
        located.push_back({run.id, index, run.findings[index]});
    return located;
}

bool handOffFinding(const DailyRadarFindingLocation& location, AppCommandCenter& commands,
                    DailyRadarStore& store, MissionSeedInbox& inbox) {
    const DailyRadarHandoff::Outcome outcome = DailyRadarHandoff::deliver(
        location.finding.id(), location.runId, Clock::shared().now(), location.index, store, inbox);
    // With any other outcome the selected tab stays as it is and the caller gets false.
    if (!std::holds_alternative<DailyRadarHandoff::Delivered>(outcome))
        return false;
    commands.setSelectedTab(AppTab::aiProductManager);
    return true;
}

} // namespace tavlin
