// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Rank changes between a chart and its baseline (the ranks it had the last time it looked different).
// An app missing from the baseline counts as ranked 101.

#include "store/RankingApp.h"

#include <QHash>
#include <QString>
#include <vector>

namespace tavlin {

struct RankChange {
    RankingApp app;         // the current row
    std::int64_t delta = 0; // previous rank minus current rank: positive is a climb
    bool isNewEntry = false;

    const QString& id() const { return app.appId; }
    friend bool operator==(const RankChange&, const RankChange&) = default;
};

namespace RankDiffEngine {

inline constexpr std::int64_t absentRank = 101;

// One change per row, in row order.
std::vector<RankChange> changes(const std::vector<RankingApp>& current,
                                const QHash<QString, std::int64_t>& previousRanks);
// Keyed by app id; the first of two changes of one app is kept.
QHash<QString, RankChange> index(const std::vector<RankChange>& changes);
// The changes that climbed more than four places, strongest first, ties by current rank, then chart order.
std::vector<RankChange> rising(const std::vector<RankingApp>& current,
                               const QHash<QString, std::int64_t>& previousRanks);

} // namespace RankDiffEngine

} // namespace tavlin
