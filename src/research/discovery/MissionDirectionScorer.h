// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The fixed rules that rate one candidate product direction and word its verdict: market signals from
// the rivals' declared feature themes and title taglines, a 0-100 fit score, and the verdict card's
// headline, summary, must-haves, features to drop and wedge. No network, no model; the same inputs give
// the same output.

#include "research/model/MissionDirection.h"
#include "research/model/MissionMetadataDigest.h"
#include "research/model/ResearchExecutionPlan.h"
#include "store/AppGenre.h"
#include "store/RankingApp.h"

#include <QString>
#include <vector>

namespace tavlin::MissionDirectionScorer {

struct Signals {
    std::int64_t profileCount = 0;
    std::vector<QString> sharedThemes;      // declared by two rivals or more, most shared first
    std::vector<QString> uniqueThemes;      // declared by exactly one rival
    std::vector<QString> heavyweightThemes; // the shared themes about accounts, cloud, subscriptions...
    std::vector<QString> titleKeywords;     // tagline words of two rivals or more
    std::int64_t dormantCount = 0;

    friend bool operator==(const Signals&, const Signals&) = default;
};

Signals signals(const std::vector<MissionMetadataProfile>& profiles);
// Words of the rivals' taglines used by two rivals or more, most used first, ties by lower-case word.
std::vector<QString> titleKeywords(const std::vector<MissionMetadataProfile>& profiles);
// Always within 0...100.
std::int64_t fitScore(const ResearchExecutionPlan& plan, const AppGenre& genre,
                      const std::vector<RankingApp>& apps, std::int64_t dormantCount);
MissionDirectionVerdict verdict(const AppGenre& genre, std::int64_t score, const Signals& signals);

} // namespace tavlin::MissionDirectionScorer
