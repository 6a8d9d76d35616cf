// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The chart stage of a run: the configured charts of the run's storefront from the chart cache while an
// entry is fresh, from the store within a small budget when it is not, and from the expired entry when the
// store can't be asked or doesn't answer. Each chart is recorded in the rank history, and its movements
// against the baseline become findings and review candidates.

#include "core/Task.h"
#include "radar/DailyRadarCandidate.h"
#include "radar/DailyRadarModels.h"
#include "store/ChartResult.h"

#include <stop_token>

namespace tavlin {

class ChartService;
class RankingCache;
class RankSnapshotStore;

struct DailyRadarChartOutcome {
    std::vector<DailyRadarFinding> findings;     // chart by chart, each chart's block in score order
    std::vector<DailyRadarCandidate> candidates; // one per region and app, best first
    std::vector<QString> sources;                // "charts:us:free:0"
    std::vector<QString> errors;                 // "chart us free 0"
    std::int64_t scannedChartCount = 0;
    std::int64_t onlineRequestCount = 0;
};

class DailyRadarChartScanner {
public:
    static constexpr int requestCap = 8;
    static constexpr std::chrono::seconds requestTimeout{8};

    DailyRadarChartScanner(ChartService& charts, RankingCache& cache, RankSnapshotStore& history)
        : charts_(charts)
        , cache_(cache)
        , history_(history) {}

    Task<DailyRadarChartOutcome> scan(DailyRadarConfig config, std::vector<QString> regionCodes,
                                      std::stop_token token) const;

    struct ChartAnalysis {
        std::vector<DailyRadarFinding> findings;     // the chart's best 8
        std::vector<DailyRadarCandidate> candidates; // its best 3, or its leaders without a baseline
    };
    // One chart with data: recorded in the rank history, its movements turned into findings and candidates.
    Task<ChartAnalysis> analyze(QString regionCode, ChartFeed feed, std::int64_t genreId, ChartResult result,
                                DataFreshness freshness, RadarPreference preference,
                                std::stop_token token) const;

private:
    ChartService& charts_;
    RankingCache& cache_;
    RankSnapshotStore& history_;
};

} // namespace tavlin
