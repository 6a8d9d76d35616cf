// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Page.h"

#include <QVBoxLayout>

namespace tavlin::kit {

namespace {

QVBoxLayout* slotIn(QWidget* holder, QMargins margins) {
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    return layout;
}

} // namespace

Page::Page(QWidget* parent)
    : QWidget(parent)
    , column_(new QVBoxLayout(this)) {
    column_->setContentsMargins({});
    column_->setSpacing(0);
}

void Page::addHeader(QWidget* header) {
    // `headerParts_` counts the header parts and is also the index just after them, so a new part
    // lands under the earlier ones even when the body is already in the column. With two parts in
    // place the third goes to index 2 and the body moves down to 3.
    column_->insertWidget(headerParts_++, header);
}

QVBoxLayout* Page::headerSlot(QMargins margins) {
    auto* holder = new QWidget;
    addHeader(holder);
    return slotIn(holder, margins);
}

// `footerSlot` appends to the column, so it has to be called after this for its bar to end up
// below the body. `showToast` needs this call first as well, since `toastView_` is null until
// then.
void Page::setBody(QWidget* body) {
    body_ = body;
    column_->addWidget(body, 1);
    toastView_ = new ToastModifier(body, [this] { toast_.reset(); });
}

QVBoxLayout* Page::footerSlot(QMargins margins) {
    auto* holder = new QWidget;
    column_->addWidget(holder);
    return slotIn(holder, margins);
}

void Page::showToast(std::optional<QString> message, ToastKind kind) {
    toast_ = std::move(message);
    // `message` has been moved from by now, so the toast view is given `toast_`.
    toastView_->setMessage(toast_, kind);
}

} // namespace tavlin::kit
