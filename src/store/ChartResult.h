// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The answer of a chart request, and a chart as the daily radar holds it when taken from the chart cache.

#include "store/RankingApp.h"

#include <QDateTime>
#include <vector>

namespace tavlin {

struct ChartResult {
    std::vector<RankingApp> apps; // in chart order
    // When the rows were fetched; for an answer from the chart cache, when the entry was stored.
    QDateTime fetchedAt;

    friend bool operator==(const ChartResult&, const ChartResult&) = default;
};

struct ChartCacheSnapshot {
    std::vector<RankingApp> apps;
    QDateTime fetchedAt;
    bool isExpired = false;

    friend bool operator==(const ChartCacheSnapshot&, const ChartCacheSnapshot&) = default;
};

} // namespace tavlin
