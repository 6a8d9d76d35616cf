// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/today/RadarLayouts.h"

#include "ui/radar/today/RadarBoard.h"

#include <QWidget>
#include <algorithm>

namespace tavlin {

namespace {

constexpr int minimumCell = 10;

} // namespace

WidthSwitchLayout::WidthSwitchLayout(int threshold, QWidget* parent)
    : ItemLayout(parent)
    , threshold_(threshold) {}

QLayoutItem* WidthSwitchLayout::itemFor(int width) const {
    if (items_.empty())
        return nullptr;
    return items_[std::min<std::size_t>(std::size_t(chosenFor(width)), items_.size() - 1)];
}

QSize WidthSwitchLayout::sizeHint() const {
    return items_.empty() ? QSize() : items_.back()->sizeHint();
}

QSize WidthSwitchLayout::minimumSize() const {
    // The narrow arrangement takes over below the threshold, so only it bounds how narrow this gets.
    return items_.empty() ? QSize() : QSize(items_.back()->minimumSize().width(), 0);
}

int WidthSwitchLayout::heightForWidth(int width) const {
    QLayoutItem* item = itemFor(width);
    return item ? heightAt(item, width) : 0;
}

void WidthSwitchLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    showOnly(itemFor(rect.width()), rect);
}

KpiGridLayout::KpiGridLayout(int spacing, QWidget* parent)
    : GridLayout(spacing, minimumCell, CellHeight::row, parent) {}

QSize KpiGridLayout::sizeHint() const {
    constexpr int width = 708;
    return {width, heightForWidth(width)};
}

QSize KpiGridLayout::minimumSize() const {
    return {minimumCell, 0};
}

int KpiGridLayout::columnsFor(int width) const {
    return RadarBoard::kpiColumnCount(width);
}

QWidget* WidthSwitch::build() const {
    return kit::holding(new WidthSwitchLayout(threshold_), {wide_, narrow_});
}

QWidget* KpiGrid::build() const {
    QWidget* grid = kit::holding(new KpiGridLayout(12), cells_);
    grid->setObjectName(name_);
    return grid;
}

} // namespace tavlin
