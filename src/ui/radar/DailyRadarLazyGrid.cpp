/*
 * Fills an adaptive grid with cells one page at a time. The constructor builds the first page;
 * showing the grid finds the enclosing scroll area, and from then on scrolling or a changed scroll
 * range triggers a check that may add another page. The number of built cells is both the progress
 * mark and the next index to build, so each index is built once and in order. A grid outside any
 * scroll area builds everything at its first check after being shown.
 */
#include "ui/radar/DailyRadarLazyGrid.h"

#include "ui/kit/Layouts.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace tavlin {

DailyRadarLazyGrid::DailyRadarLazyGrid(int minimumColumn, int spacing, std::size_t count, MakeCell makeCell,
                                       QWidget* parent)
    : QWidget(parent)
    , count_(count)
    , makeCell_(std::move(makeCell)) {
    auto* layout = new kit::AdaptiveGridLayout(minimumColumn, spacing, this);
    layout->setContentsMargins({});
    QSizePolicy policy = sizePolicy();
    // The number of columns depends on the width, and so does the height the grid needs.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    buildPage();
}

void DailyRadarLazyGrid::buildPage() {
    // The end is capped at the count: 30 cells arrive as 12, 12 and 6.
    const std::size_t end = std::min(count_, built_ + pageSize);
    for (; built_ < end; ++built_)
        layout()->addWidget(makeCell_(built_));
}

void DailyRadarLazyGrid::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    followScrollArea();
    // The first layout pass decides whether the first page already fills the view.
    QTimer::singleShot(0, this, &DailyRadarLazyGrid::buildIfNearEnd);
}

void DailyRadarLazyGrid::followScrollArea() {
    // A widget can be shown many times; this keeps the signals from being connected again each
    // time.
    if (scrollArea_)
        return;
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(ancestor)) {
            scrollArea_ = area;
            connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
                    &DailyRadarLazyGrid::buildIfNearEnd);
            // A new page normally lengthens the scroll range, which runs the check again, so pages
            // follow one another until enough is built.
            connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, this,
                    &DailyRadarLazyGrid::buildIfNearEnd);
            return;
        }
}

void DailyRadarLazyGrid::buildIfNearEnd() {
    if (built_ >= count_)
        return;
    if (!scrollArea_) {
        while (built_ < count_)
            buildPage();
        return;
    }
    // Taken out of the page (a rebuilt part awaiting deletion): nothing more to show.
    QWidget* page = scrollArea_->widget();
    if (!page || !page->isAncestorOf(this))
        return;
    const int visibleBottom = scrollArea_->viewport()->height();
    // This turns the grid's bottom edge into viewport coordinates. With the edge at 1500 in the
    // page, a scroll of 400 and a viewport 700 high, it lies at 1100, which is 400 below the
    // visible end and under the lookahead, so a page is built.
    const int builtBottom = mapTo(page, QPoint(0, height())).y() - scrollArea_->verticalScrollBar()->value();
    if (builtBottom - visibleBottom < lookahead)
        buildPage();
}

} // namespace tavlin
