// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The keyword clusters that review mining found for the rivals, as chips tinted by their quadrant with
// their review counts, in the order given. A weak cluster is a hypothesis, not evidence: its chip is faded
// and marked, and one note below the chips says so. A sentence stands in until there are clusters.

#include "graphics/Palette.h"
#include "research/model/MissionCluster.h"

#include <vector>

class QWidget;

namespace tavlin {

class AIKeywordClustersCard {
public:
    explicit AIKeywordClustersCard(std::vector<MissionCluster> clusters)
        : clusters_(std::move(clusters)) {}

    // Only a stored true is weak; a missing value is not.
    static bool isWeak(const MissionCluster& cluster) { return cluster.isWeakSignal.value_or(false); }
    QWidget* build() const;

private:
    std::vector<MissionCluster> clusters_;
};

} // namespace tavlin
