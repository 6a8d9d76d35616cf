// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Bound.h"

#include "ui/kit/FramePaced.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tavlin::kit {

namespace {

struct Kept {
    QString text;
    int cursor = -1;
    int vertical = -1;
    int horizontal = -1;
};

QHash<QString, Kept> keep(QWidget* root) {
    QHash<QString, Kept> kept;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty())
            continue;
        Kept state;
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            state.text = field->text();
            state.cursor = field->cursorPosition();
        }
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            state.vertical = area->verticalScrollBar()->value();
            state.horizontal = area->horizontalScrollBar()->value();
        }
        kept.insert(widget->objectName(), state);
    }
    return kept;
}

void restore(QWidget* root, const QHash<QString, Kept>& kept, const QString& focused) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const auto found = kept.constFind(widget->objectName());
        if (widget->objectName().isEmpty() || found == kept.constEnd())
            continue;
        if (auto* field = qobject_cast<QLineEdit*>(widget); field && found->cursor >= 0) {
            field->setText(found->text);
            field->setCursorPosition(found->cursor);
        }
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget); area && found->vertical >= 0) {
            // The range is known once the new part is laid out.
            area->verticalScrollBar()->setValue(found->vertical);
            area->horizontalScrollBar()->setValue(found->horizontal);
            QMetaObject::invokeMethod(
                area,
                [area, vertical = found->vertical, horizontal = found->horizontal] {
                    area->verticalScrollBar()->setValue(vertical);
                    area->horizontalScrollBar()->setValue(horizontal);
                },
                Qt::QueuedConnection);
        }
        if (widget->objectName() == focused)
            widget->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace

BoundBase::BoundBase(QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void BoundBase::replace(const View& view) {
    QHash<QString, Kept> kept;
    QString focused;
    if (current_) {
        kept = keep(current_);
        if (QWidget* focus = QApplication::focusWidget(); focus && current_->isAncestorOf(focus))
            focused = focus->objectName();
        layout()->removeWidget(current_);
        current_->hide();
        // Out of the tree at once, so that no search by name finds the old part before it is deleted.
        current_->setParent(nullptr);
        current_->deleteLater();
    }
    current_ = view.build();
    layout()->addWidget(current_);
    current_->show();
    ++rebuilds_;
    if (!kept.isEmpty())
        restore(current_, kept, focused);
}

void BoundBase::updateLater(std::function<void()> update) {
    const bool queued = static_cast<bool>(pendingUpdate_);
    pendingUpdate_ = std::move(update);
    if (queued)
        return;
    afterFrame(this, [this] {
        const std::function<void()> update = std::exchange(pendingUpdate_, nullptr);
        if (update)
            update();
    });
}

void retranslateBoundParts(QWidget* root) {
    for (QWidget* child : root->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // A bound part builds its inner parts anew with it.
        if (auto* bound = qobject_cast<BoundBase*>(child))
            bound->rebuildFromInput();
        else
            retranslateBoundParts(child);
    }
}

QWidget* Later::build() const {
    auto* holder = new QWidget;
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins({});
    afterFrame(holder, [layout, content = content] { content.addTo(*layout, {}); });
    return holder;
}

} // namespace tavlin::kit
