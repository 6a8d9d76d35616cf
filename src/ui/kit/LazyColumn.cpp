// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/LazyColumn.h"

#include "ui/kit/FramePaced.h"

#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tavlin::kit {

LazyView::LazyView(QLayout* layout, std::size_t count, MakeItem makeItem, QWidget* parent)
    : QWidget(parent)
    , count_(count)
    , makeItem_(std::move(makeItem)) {
    layout->setContentsMargins({});
    setLayout(layout);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(layout->hasHeightForWidth());
    setSizePolicy(policy);
    buildPage();
}

void LazyView::buildItem() {
    QWidget* item = makeItem_(built_).build();
    layout()->addWidget(item);
    showInThisTurn(item);
    ++built_;
}

void LazyView::buildPage() {
    pageEnd_ = std::min(count_, built_ + pageSize);
    buildPartOfPage();
}

// The rest of the page goes to a later turn, after the frame that shows this part; once the page is whole
// and laid out, that turn sees whether the view wants the next one.
void LazyView::buildPartOfPage() {
    QElapsedTimer spent;
    spent.start();
    for (std::size_t turn = 0;
         turn < itemsPerTurn && built_ < pageEnd_ && (turn == 0 || spent.elapsed() < turnBudgetMs); ++turn)
        buildItem();
    if (partQueued_ || built_ >= count_)
        return;
    partQueued_ = true;
    afterFrame(this, [this] {
        partQueued_ = false;
        if (built_ < pageEnd_)
            buildPartOfPage();
        else if (scrollArea_)
            buildIfNearEnd();
    });
}

void LazyView::buildThrough(std::size_t index) {
    while (built_ < count_ && built_ <= index)
        buildItem();
    pageEnd_ = std::max(pageEnd_, built_);
}

void LazyView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    followScrollArea();
    // The first layout pass decides whether the first page already fills the view.
    QTimer::singleShot(0, this, &LazyView::buildIfNearEnd);
}

void LazyView::followScrollArea() {
    if (scrollArea_)
        return;
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(ancestor)) {
            scrollArea_ = area;
            connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, &LazyView::buildIfNearEnd);
            connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, this, &LazyView::buildIfNearEnd);
            return;
        }
}

void LazyView::buildIfNearEnd() {
    if (built_ >= count_ || built_ < pageEnd_)
        return;
    if (!scrollArea_) {
        buildThrough(count_);
        return;
    }
    // Taken out of the page (a rebuilt part awaiting deletion): nothing more to show.
    QWidget* page = scrollArea_->widget();
    if (!page || !page->isAncestorOf(this))
        return;
    const int visibleBottom = scrollArea_->viewport()->height();
    const int builtBottom = mapTo(page, QPoint(0, height())).y() - scrollArea_->verticalScrollBar()->value();
    if (builtBottom - visibleBottom < lookahead)
        buildPage();
}

QWidget* LazyColumn::build() const {
    auto* rows = new QVBoxLayout;
    rows->setSpacing(options_.spacing);
    auto* view = new LazyView(rows, count_, makeRow_);
    view->setObjectName(options_.name);
    return view;
}

} // namespace tavlin::kit
