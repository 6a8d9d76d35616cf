// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/NavigationStack.h"

#include <QAction>
#include <QStackedLayout>

namespace tavlin::kit {

NavigationStack::NavigationStack(QWidget* root, QWidget* parent)
    : QWidget(parent)
    , pages_(new QStackedLayout(this)) {
    pages_->addWidget(root);
    auto* back = new QAction(this);
    back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    back->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(back, &QAction::triggered, this, &NavigationStack::pop);
    addAction(back);
}

void NavigationStack::push(QWidget* page) {
    pages_->addWidget(page);
    pages_->setCurrentWidget(page);
    page->setFocus();
    Q_EMIT depthChanged(depth());
}

void NavigationStack::pop() {
    if (pages_->count() <= 1)
        return;
    QWidget* page = pages_->widget(pages_->count() - 1);
    pages_->removeWidget(page);
    page->hide();
    page->deleteLater();
    pages_->setCurrentIndex(pages_->count() - 1);
    Q_EMIT depthChanged(depth());
}

int NavigationStack::depth() const {
    return pages_->count() - 1;
}

QWidget* NavigationStack::top() const {
    return pages_->currentWidget();
}

} // namespace tavlin::kit
