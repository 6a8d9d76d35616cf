// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ranks/RankDiffEngine.h"

#include "core/Numbers.h"

#include <algorithm>

namespace tavlin::RankDiffEngine {

// Compares a chart with earlier ranks and derives the climbers from it. changes() computes one
// delta per row, index() makes the result searchable by app, and rising() filters and sorts what
// changes() returns.
std::vector<RankChange> changes(const std::vector<RankingApp>& current,
                                const QHash<QString, std::int64_t>& previousRanks) {
    std::vector<RankChange> result;
    result.reserve(current.size());
    for (const RankingApp& app : current) {
        const auto previous = previousRanks.constFind(app.appId);
        const bool isNew = previous == previousRanks.cend();
        // A new entry is measured from 101: at rank 96 it gains 5 and counts as rising, at rank 97
        // it gains 4 and does not.
        const std::int64_t before = isNew ? absentRank : *previous;
        result.push_back({app, saturatingSubtract(before, app.rank), isNew});
    }
    return result;
}

// QHash::insert replaces an existing value, so the lookup before it is what lets the first change
// of an app win.
QHash<QString, RankChange> index(const std::vector<RankChange>& changes) {
    QHash<QString, RankChange> byApp;
    byApp.reserve(static_cast<qsizetype>(changes.size()));
    for (const RankChange& change : changes)
        if (!byApp.contains(change.app.appId))
            byApp.insert(change.app.appId, change);
    return byApp;
}

std::vector<RankChange> rising(const std::vector<RankingApp>& current,
                               const QHash<QString, std::int64_t>& previousRanks) {
    const std::vector<RankChange> all = changes(current, previousRanks);
    // Positions are sorted in place of the changes, which spares moving whole rows and keeps the
    // chart order at hand for the last tie-break.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].delta > 4)
            order.push_back(i);
    // Chart position breaks the remaining ties, which makes the order stable.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (all[a].delta != all[b].delta)
            return all[a].delta > all[b].delta;
        if (all[a].app.rank != all[b].app.rank)
            return all[a].app.rank < all[b].app.rank;
        return a < b;
    });
    std::vector<RankChange> climbers;
    climbers.reserve(order.size());
    for (const std::size_t i : order)
        climbers.push_back(all[i]);
    return climbers;
}

} // namespace tavlin::RankDiffEngine
