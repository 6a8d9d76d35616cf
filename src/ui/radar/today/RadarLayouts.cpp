#include "ui/radar/today/RadarLayouts.h"

#include "ui/radar/today/RadarBoard.h"

#include <QWidget>
#include <algorithm>

namespace tavlin {

namespace {

constexpr int minimumCell = 10;

QWidget* holder(QLayout* layout, const std::vector<kit::View>& children) {
    auto* widget = new QWidget;
    widget->setLayout(layout);
    layout->setContentsMargins({});
    for (const kit::View& child : children)
        layout->addWidget(child.build());
    QSizePolicy policy = widget->sizePolicy();
    policy.setHeightForWidth(true);
    widget->setSizePolicy(policy);
    return widget;
}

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
    QLayoutItem* chosen = itemFor(rect.width());
    for (QLayoutItem* item : items_) {
        QWidget* widget = item->widget();
        if (item == chosen)
            item->setGeometry(rect);
        if (widget && widget->isVisibleTo(parentWidget()) != (item == chosen))
            widget->setVisible(item == chosen);
    }
}

KpiGridLayout::KpiGridLayout(int spacing, QWidget* parent)
    : ItemLayout(parent)
    , gap_(std::max(0, spacing)) {}

QSize KpiGridLayout::sizeHint() const {
    constexpr int width = 708;
    return {width, heightForWidth(width)};
}

QSize KpiGridLayout::minimumSize() const {
    return {minimumCell, 0};
}

int KpiGridLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

void KpiGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int KpiGridLayout::arrange(const QRect& rect, bool place) const {
    const int columns = RadarBoard::kpiColumnCount(rect.width());
    const int cell = std::max(minimumCell, (rect.width() - gap_ * (columns - 1)) / columns);
    int y = rect.y();
    for (std::size_t start = 0; start < items_.size(); start += std::size_t(columns)) {
        const std::size_t end = std::min(items_.size(), start + std::size_t(columns));
        int rowHeight = 0;
        for (std::size_t i = start; i < end; ++i)
            rowHeight = std::max(rowHeight, heightAt(items_[i], cell));
        if (place)
            for (std::size_t i = start; i < end; ++i) {
                const int column = int(i - start);
                items_[i]->setGeometry(
                    visual(rect, QRect(rect.x() + column * (cell + gap_), y, cell, rowHeight)));
            }
        y += rowHeight + (end < items_.size() ? gap_ : 0);
    }
    return y - rect.y();
}

QWidget* WidthSwitch::build() const {
    return holder(new WidthSwitchLayout(threshold_), {wide_, narrow_});
}

QWidget* KpiGrid::build() const {
    QWidget* grid = holder(new KpiGridLayout(12), cells_);
    grid->setObjectName(name_);
    return grid;
}

} // namespace tavlin
