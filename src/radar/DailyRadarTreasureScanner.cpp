// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarTreasureScanner.h"

#include "radar/DailyRadarFindingFactory.h"
#include "treasure/ReviewTreasureService.h"

#include <algorithm>

namespace tavlin {

// Asks the treasure service for a report on the leading candidates, one after another, and gathers
// findings, sources and errors in one outcome. A failed report costs its own app and the scan goes
// on, while cancellation ends the scan and returns what was gathered so far.
Task<DailyRadarTreasureOutcome> DailyRadarTreasureScanner::scan(std::vector<DailyRadarCandidate> candidates,
                                                                std::int64_t limit,
                                                                RadarPreference preference,
                                                                std::stop_token token) const {
    DailyRadarTreasureOutcome outcome;
    if (limit < 1)
        co_return outcome;
    // The count covers list positions, not reports: a limit of 10 becomes 6, and a candidate
    // skipped for its app id still uses up one of the six.
    const auto count = static_cast<std::size_t>(std::min(limit, appCap));
    for (std::size_t index = 0; index < std::min(count, candidates.size()); ++index) {
        if (token.stop_requested())
            break;
        const DailyRadarCandidate& candidate = candidates[index];
        if (candidate.appId <= 0)
            continue;
        const QString key = candidate.regionCode + QLatin1Char(' ') + QString::number(candidate.appId);
        // Stays empty when the call throws, so a failure and an unread report end in the same
        // error entry.
        std::optional<TreasureReport> report;
        try {
            report =
                co_await treasure_.report(candidate.appId, candidate.regionCode, TreasureScanMode::standard,
                                          TreasureVersionMode::all, true, StoreSemantics{}, token);
        } catch (const Cancelled&) {
            break;
        } catch (const std::exception&) {
        }
        // A report whose reviews were left unread says nothing of the app: it counts as none.
        if (!report || report->isUnread()) {
            outcome.errors.push_back(QStringLiteral("treasure ") + key);
            continue;
        }
        // No topic is neither a finding nor an error; the check also keeps front() below from
        // reading an empty list.
        if (report->tags.empty())
            continue;
        outcome.findings.push_back(
            DailyRadarFindingFactory::treasureFinding(candidate, *report, report->tags.front(), preference));
        outcome.sources.push_back(QStringLiteral("treasure:") + candidate.regionCode + QLatin1Char(':') +
                                  QString::number(candidate.appId));
    }
    co_return outcome;
}

} // namespace tavlin
