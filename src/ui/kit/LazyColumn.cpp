#include "ui/kit/LazyColumn.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tavlin::kit {

LazyColumnView::LazyColumnView(int spacing, std::size_t count, MakeRow makeRow, QWidget* parent)
    : QWidget(parent)
    , count_(count)
    , makeRow_(std::move(makeRow))
    , layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins({});
    layout_->setSpacing(spacing);
    buildPage();
}

void LazyColumnView::buildPage() {
    const std::size_t end = std::min(count_, built_ + pageSize);
    for (; built_ < end; ++built_)
        makeRow_(built_).addTo(*layout_, {});
}

void LazyColumnView::buildThrough(std::size_t index) {
    while (built_ < count_ && built_ <= index)
        buildPage();
}

void LazyColumnView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    followScrollArea();
    // The first layout pass decides whether the first page already fills the view.
    QTimer::singleShot(0, this, &LazyColumnView::buildIfNearEnd);
}

void LazyColumnView::followScrollArea() {
    if (scrollArea_)
        return;
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(ancestor)) {
            scrollArea_ = area;
            connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
                    &LazyColumnView::buildIfNearEnd);
            connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, this,
                    &LazyColumnView::buildIfNearEnd);
            return;
        }
}

void LazyColumnView::buildIfNearEnd() {
    if (built_ >= count_)
        return;
    if (!scrollArea_) {
        buildThrough(count_);
        return;
    }
    // Taken out of the page (a rebuilt part awaiting deletion): nothing more to show.
    QWidget* page = scrollArea_->widget();
    if (!page || !page->isAncestorOf(this))
        return;
    QWidget* viewport = scrollArea_->viewport();
    const int visibleBottom = viewport->height();
    const int builtBottom = mapTo(page, QPoint(0, height())).y() - scrollArea_->verticalScrollBar()->value();
    if (builtBottom - visibleBottom < lookahead)
        buildPage();
}

QWidget* LazyColumn::build() const {
    auto* view = new LazyColumnView(options_.spacing, count_, makeRow_);
    view->setObjectName(options_.name);
    return view;
}

} // namespace tavlin::kit
