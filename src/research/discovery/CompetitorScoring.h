// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The examination and scoring of a competitor scan's pooled apps against the mission: apps below 100th
// in the charts, poorly rated apps with few ratings, apps that show an excluded trait and apps that match
// no distinctive search term are dropped; the rest are scored by matched terms, genre, reviews, chart
// position, rating, the niche intent and product-form constraints. Pure and self-contained, so that it
// runs on the worker pool: every term is prepared once, and every app's text is built and read once.

#include "research/discovery/CompetitorCandidateScore.h"
#include "research/model/MissionCompetitor.h"
#include "research/model/MissionTerms.h"

#include <set>
#include <vector>

namespace tavlin {

struct CompetitorPoolEntry {
    RankingApp app;
    std::int64_t bestChartRank = 0;            // 0 when the app was in no chart
    std::optional<MissionRankChart> bestChart; // the chart of `bestChartRank`
};

namespace CompetitorScoring {

// The candidates, best first; equal scores in the order of app ids.
std::vector<CompetitorCandidateScore> score(const std::vector<CompetitorPoolEntry>& pool,
                                            const MissionTerms& terms,
                                            const std::vector<QString>& searchTerms,
                                            const std::set<std::int64_t>& genreSet);

// Whether a numeric app id orders before another: by value for decimal ids, else by code point.
bool appIdLess(const QString& a, const QString& b);

} // namespace CompetitorScoring

} // namespace tavlin
