// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/today/RadarLayouts.h"

#include "ui/radar/today/RadarBoard.h"

#include <QWidget>
#include <algorithm>

namespace tavlin {

namespace {

// Ties the kit's grid layout to the board's own column rule: columnsFor() asks RadarBoard for the
// count at a width, and KpiGrid places its cells in such a layout, 12 apart.
constexpr int minimumCell = 10;

} // namespace

KpiGridLayout::KpiGridLayout(int spacing, QWidget* parent)
    : GridLayout(spacing, minimumCell, CellHeight::row, parent) {}

// The height belongs to this same width, so the two stay consistent.
QSize KpiGridLayout::sizeHint() const {
    constexpr int width = 708;
    return {width, heightForWidth(width)};
}

// Lets the grid become far narrower than its hint of 708.
QSize KpiGridLayout::minimumSize() const {
    return {minimumCell, 0};
}

int KpiGridLayout::columnsFor(int width) const {
    return RadarBoard::kpiColumnCount(width);
}

QWidget* KpiGrid::build() const {
    QWidget* grid = kit::holding(new KpiGridLayout(12), cells_);
    grid->setObjectName(name_);
    return grid;
}

} // namespace tavlin
