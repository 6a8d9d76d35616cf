// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One key-figure tile of the radar board: a titled header with a status chip, the figure with an optional
// trend beside it, a divider and a footnote that wraps.
//
//   RadarKPICard{tile}

#include "ui/radar/today/RadarBoard.h"

class QWidget;

namespace tavlin {

// The trend's arrow: down before a falling figure, else up.
Symbol trendArrow(const QString& trend);

struct RadarKPICard {
    RadarBoard::KpiTile tile;
    QWidget* build() const;
};

} // namespace tavlin
