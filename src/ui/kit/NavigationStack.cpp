// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/NavigationStack.h"

#include <QAction>
#include <QApplication>
#include <QStackedLayout>

namespace tavlin::kit {

NavigationStack::NavigationStack(QWidget* root, QWidget* parent)
    : QWidget(parent)
    , pages_(new QStackedLayout(this)) {
    pages_->addWidget(root);
    // Only while a page is pushed: on the root the keys go on to what holds the stack (Escape closes a
    // sheet around it).
    back_ = new QAction(this);
    back_->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Escape)});
    back_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    back_->setEnabled(false);
    connect(back_, &QAction::triggered, this, &NavigationStack::pop);
    addAction(back_);
}

void NavigationStack::push(QWidget* page) {
    openers_.emplace_back(QApplication::focusWidget());
    pages_->addWidget(page);
    pages_->setCurrentWidget(page);
    page->setFocus();
    back_->setEnabled(true);
    Q_EMIT depthChanged(depth());
}

void NavigationStack::pop() {
    if (pages_->count() <= 1)
        return;
    QWidget* page = pages_->widget(pages_->count() - 1);
    const QPointer<QWidget> opener = openers_.back();
    openers_.pop_back();
    // The page below is shown and takes the focus before the top one goes, which would otherwise pass it
    // on to whatever control comes next in the window.
    pages_->setCurrentIndex(pages_->count() - 2);
    if (opener && opener->isVisible())
        opener->setFocus(Qt::OtherFocusReason);
    else if (const QWidget* focused = QApplication::focusWidget();
             !focused || focused == page || page->isAncestorOf(focused))
        pages_->currentWidget()->setFocus(Qt::OtherFocusReason);
    pages_->removeWidget(page);
    page->hide();
    page->deleteLater();
    back_->setEnabled(depth() > 0);
    Q_EMIT depthChanged(depth());
}

int NavigationStack::depth() const {
    return pages_->count() - 1;
}

QWidget* NavigationStack::top() const {
    return pages_->currentWidget();
}

} // namespace tavlin::kit
