// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/ScrollPage.h"

#include "ui/kit/Layouts.h"

#include <QApplication>
#include <QLayout>
#include <QScrollBar>

namespace tavlin::kit {

ScrollPageView::ScrollPageView(QWidget* content, QWidget* parent)
    : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // The layout disregards the page's size hint and gives it whatever room there is, so wide
    // content cannot push the window wider.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    viewport()->setAutoFillBackground(false);
    // setWidget turns the content's background filling on; the page shows what lies behind it.
    setWidget(content);
    content->setAutoFillBackground(false);
}

bool ScrollPageView::focusNextPrevChild(bool next) {
    // Past the scroll area's own, which brings the control that gets the focus into view.
    if (const QWidget* focus = QApplication::focusWidget(); focus && !focus->isVisible())
        return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
    return QScrollArea::focusNextPrevChild(next);
}

namespace {

// The height the content needs by itself. It must not count the widget's own minimum height, which
// the hold raises: the hold would then take its own height for the content's and end at once.
int naturalHeight(const QWidget* content) {
    if (content->hasHeightForWidth())
        return content->heightForWidth(content->width());
    return content->layout() ? content->layout()->totalMinimumSize().height() : content->sizeHint().height();
}

} // namespace

void ScrollPageView::holdAt(int position) {
    QWidget* content = widget();
    if (!content)
        return;
    // Only when no hold is running. A second call during a hold would otherwise save the raised
    // minimum as the content's own, and the release would give back the wrong one.
    if (!heldHeight_) {
        ownMinimum_ = content->minimumHeight();
        content->installEventFilter(this);
    }
    // Setting the scroll bar below would otherwise run `refreshHold` against the old height, which
    // might release the hold and remove the event filter halfway through.
    disconnect(scrolled_);
    position = std::clamp(position, 0, verticalScrollBar()->maximum());
    verticalScrollBar()->setValue(position);
    // Position 600 in a viewport 500 high holds 1100. Content that needs 900 is kept at 1100;
    // after scrolling up to 450 the hold is 950, and it ends once the content needs 950 or more.
    heldHeight_ = position + viewport()->height();
    refreshHold();
    // `refreshHold` has already released the hold if the content is tall enough, and then there is
    // no scrolling to follow.
    if (heldHeight_)
        scrolled_ =
            connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ScrollPageView::refreshHold);
}

// The hold never grows by itself: scrolling up lowers it to what the place now shown needs.
void ScrollPageView::refreshHold() {
    QWidget* content = widget();
    if (!heldHeight_ || !content)
        return;
    heldHeight_ = std::min(*heldHeight_, verticalScrollBar()->value() + viewport()->height());
    if (naturalHeight(content) >= *heldHeight_) {
        releaseHold();
        return;
    }
    content->setMinimumHeight(std::max(ownMinimum_, *heldHeight_));
}

void ScrollPageView::releaseHold() {
    // Cleared before the minimum is given back, so a `refreshHold` set off by that change returns
    // at once.
    heldHeight_.reset();
    disconnect(scrolled_);
    if (QWidget* content = widget()) {
        content->removeEventFilter(this);
        content->setMinimumHeight(ownMinimum_);
    }
}

bool ScrollPageView::eventFilter(QObject* watched, QEvent* event) {
    // A layout request is the sign that parts of the content were added, removed or resized, so
    // its natural height is compared with the hold again.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        refreshHold();
    return QScrollArea::eventFilter(watched, event);
}

QWidget* ScrollPage::build() const {
    std::vector<View> column = children_;
    // Takes the height left over, so a column shorter than the page, or one held taller than it
    // needs, stays at the top instead of spreading out. It goes into a copy, which leaves
    // `children_` as it was for another build.
    column.emplace_back(Stretch{});
    QWidget* content =
        ContentWidth{options_.maxWidth,
                     Column{{.spacing = options_.spacing, .padding = options_.padding}, std::move(column)}}
            .build();
    auto* page = new ScrollPageView(content);
    page->setObjectName(options_.name);
    return page;
}

} // namespace tavlin::kit
