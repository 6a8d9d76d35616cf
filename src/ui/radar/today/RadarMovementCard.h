// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Today's movers: a segmented choice of rising, new or dropping apps and the first six of the list the
// page gives for that choice. A row, or its "Inspect" menu item, selects its app.
//
//   RadarMovementCard{images, movement, [=](RadarMovementFilter f) { setMovement(f); }, list, inspect}

#include "ranks/RankDiffEngine.h"
#include "ui/radar/today/RadarMovementFilter.h"

#include <functional>
#include <vector>

class QWidget;

namespace tavlin {

class ImageMemoryCache;

struct RadarMovementCard {
    static constexpr std::size_t shownRows = 6;

    ImageMemoryCache& images;
    RadarMovementFilter filter;
    std::function<void(RadarMovementFilter)> onFilter;
    std::vector<RankChange> changes;
    std::function<void(const RankingApp&)> onSelect;
    QWidget* build() const;
};

} // namespace tavlin
