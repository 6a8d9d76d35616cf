// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/ScrollPage.h"

#include "ui/kit/Layouts.h"

#include <QApplication>
#include <QScrollBar>

namespace tavlin::kit {

ScrollPageView::ScrollPageView(QWidget* content, QWidget* parent)
    : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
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

QWidget* ScrollPage::build() const {
    std::vector<View> column = children_;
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
