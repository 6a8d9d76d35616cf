// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Pieces side by side while they fit the width, else two to a line, else one under another; none is ever
// cut. For the radar's chip rows, checkboxes and button rows, which a narrow window cannot hold on one
// line. Each line holds its items at the leading edge, so it belongs in a column, not in a row.
//
//   DailyRadarWrappingRow{{.spacing = 6}, {chipAll, chipChart, chipMedia, chipReview}}

#include "ui/kit/View.h"

#include <vector>

namespace tavlin {

struct DailyRadarWrappingOptions {
    int spacing = 8;
    int lineSpacing = 6;
};

class DailyRadarWrappingRow {
public:
    // Every item must build a new widget each time it is asked: a piece, not a widget made elsewhere.
    DailyRadarWrappingRow(DailyRadarWrappingOptions options, std::vector<kit::View> items)
        : options_(options)
        , items_(std::move(items)) {}
    QWidget* build() const;

private:
    DailyRadarWrappingOptions options_;
    std::vector<kit::View> items_;
};

} // namespace tavlin
