// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Bound.h"

#include "core/Log.h"
#include "ui/kit/FramePaced.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMetaClassInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QVBoxLayout>

namespace tavlin::kit {

namespace {

// The property a widget's class keeps across a rebuild, or none.
const char* keptProperty(const QWidget* widget) {
    const QMetaObject* meta = widget->metaObject();
    const int index = meta->indexOfClassInfo("keptProperty");
    return index < 0 ? nullptr : meta->classInfo(index).value();
}

} // namespace

QHash<QString, NamedState> keepNamedState(QWidget* root) {
    QHash<QString, NamedState> kept;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->objectName().isEmpty())
            continue;
        NamedState state;
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            state.text = field->text();
            state.cursor = field->cursorPosition();
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
            state.text = box->toPlainText();
            state.cursor = box->textCursor().position();
        }
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            state.vertical = area->verticalScrollBar()->value();
            state.horizontal = area->horizontalScrollBar()->value();
        }
        if (const char* property = keptProperty(widget))
            state.kept = widget->property(property);
        kept.insert(widget->objectName(), state);
    }
    return kept;
}

void restoreNamedState(QWidget* root, const QHash<QString, NamedState>& kept) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const auto found = kept.constFind(widget->objectName());
        if (widget->objectName().isEmpty() || found == kept.constEnd())
            continue;
        if (auto* field = qobject_cast<QLineEdit*>(widget); field && found->cursor >= 0) {
            field->setText(found->text);
            field->setCursorPosition(found->cursor);
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget); box && found->cursor >= 0) {
            if (box->toPlainText() != found->text)
                box->setPlainText(found->text);
            QTextCursor cursor = box->textCursor();
            cursor.setPosition(std::min<int>(found->cursor, int(found->text.size())));
            box->setTextCursor(cursor);
        }
        if (const char* property = keptProperty(widget); property && found->kept.isValid())
            widget->setProperty(property, found->kept);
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
    }
}

namespace {

bool takesFocus(const QWidget* widget) {
    return widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
}

// Lays the new part out at once, top down, so that of the arrangements carrying the same names only the
// one shown is left visible.
void layOutNow(QWidget* holder) {
    if (holder->layout())
        holder->layout()->activate();
    for (QWidget* widget : holder->findChildren<QWidget*>())
        if (widget->layout())
            widget->layout()->activate();
}

// The control of the new part that takes the focus its namesake had: the one shown where several
// arrangements carry the name, and none where it is disabled now (a button greyed out while its work runs).
QWidget* focusHeir(QWidget* holder, QWidget* part, const QString& focused) {
    QList<QWidget*> namesakes = part->findChildren<QWidget*>(focused);
    if (part->objectName() == focused)
        namesakes.prepend(part);
    if (namesakes.size() > 1)
        layOutNow(holder);
    for (QWidget* namesake : namesakes)
        if (takesFocus(namesake) && namesake->isVisibleTo(holder))
            return namesake;
    return nullptr;
}

// A debug build names what a rebuild cannot carry over: restore finds widgets only by name.
void warnOfUnnamedState(const QWidget* part, const QWidget* focus) {
#ifndef NDEBUG
    if (focus && focus->objectName().isEmpty())
        qCWarning(logApp) << "· A rebuilt part loses the focus of an unnamed"
                          << focus->metaObject()->className() << "in" << part->metaObject()->className();
    for (const auto* area : part->findChildren<QAbstractScrollArea*>())
        if (area->objectName().isEmpty() &&
            (area->verticalScrollBar()->value() > 0 || area->horizontalScrollBar()->value() > 0))
            qCWarning(logApp) << "· A rebuilt part loses the scroll position of an unnamed"
                              << area->metaObject()->className() << "in" << part->metaObject()->className();
#else
    Q_UNUSED(part);
    Q_UNUSED(focus);
#endif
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
    QHash<QString, NamedState> kept;
    QString focused;
    bool heldFocus = false;
    if (current_) {
        kept = keepNamedState(current_);
        QWidget* focus = QApplication::focusWidget();
        heldFocus = focus && (focus == current_ || current_->isAncestorOf(focus));
        warnOfUnnamedState(current_, heldFocus ? focus : nullptr);
        if (heldFocus) {
            focused = focus->objectName();
            // Held here while the old part goes: hidden with the focus, it would hand it to the next
            // control further down, and the scroll area round both would follow that control.
            setFocus(Qt::OtherFocusReason);
        }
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
        restoreNamedState(current_, kept);
    if (heldFocus && !focused.isEmpty())
        if (QWidget* heir = focusHeir(this, current_, focused))
            heir->setFocus(Qt::OtherFocusReason);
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
    afterFrame(holder, [layout, content = content] {
        content.addTo(*layout, {});
        for (int index = 0; index < layout->count(); ++index)
            if (QWidget* widget = layout->itemAt(index)->widget())
                showInThisTurn(widget);
    });
    return holder;
}

} // namespace tavlin::kit
