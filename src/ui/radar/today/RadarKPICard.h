// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One key-figure tile of the radar board: a titled header with a status chip, the figure with an optional
// trend beside it, a divider and a footnote that wraps.
//
//   RadarKPICard{tile}

#include "core/ProgramText.h"
#include "ui/radar/today/RadarBoard.h"

class QWidget;

namespace tavlin {

// The trend's arrow: down before a drop, else up.
Symbol trendArrow(std::int64_t places);
// The places gained with their sign, as the interface language writes it.
ProgramText trendText(std::int64_t places);

struct RadarKPICard {
    RadarBoard::KpiTile tile;
    QWidget* build() const;
};

} // namespace tavlin
