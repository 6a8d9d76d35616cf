// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Pressable.h"

#include "ui/kit/Theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace tavlin::kit {

PressableBase::PressableBase(QString accessibleName, QWidget* parent)
    : QAbstractButton(parent) {
    // The name is never set as the button's text, which would read "&" as a shortcut mark.
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::StrongFocus);
    // Has the widget repainted when the pointer enters or leaves; without it the hover fill drawn
    // from `isHovered` could appear late or stay behind.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void PressableBase::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // Shows the button pressed for a moment and then releases it, so `clicked` comes shortly
        // after this handler has returned, not during it. Space needs nothing here: the base class
        // handles it.
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

// The pen is 1.5 wide and the shape is drawn in by half of that, so the ring stays inside `shape`.
// The painter's state is saved and restored, so a caller can go on painting with its own pen and
// brush.
void PressableBase::paintFocusRing(QPainter& painter, const QRectF& shape, qreal radius) const {
    if (!hasFocus() || focusPolicy() == Qt::NoFocus)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color(this, Color::accent, 0.9), 1.5));
    painter.drawRoundedRect(shape.adjusted(0.75, 0.75, -0.75, -0.75), radius, radius);
    painter.restore();
}

void PressableBase::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QAbstractButton::changeEvent(event);
}

PressableArea::PressableArea(QWidget* content, QString accessibleName, QWidget* parent)
    : PressableBase(std::move(accessibleName), parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(content);
    // Mouse events pass through the content and everything in it to this button. A control placed
    // inside therefore cannot be clicked by itself.
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Copied once; a later change to the content's policy does not reach the area.
    setSizePolicy(content->sizePolicy());
}

QSize PressableArea::sizeHint() const {
    return layout()->sizeHint();
}

QSize PressableArea::minimumSizeHint() const {
    return layout()->minimumSize();
}

bool PressableArea::hasHeightForWidth() const {
    return layout()->hasHeightForWidth();
}

// Passes the content's height for a width on to the layout around the area, so text that wraps in
// a narrow window gets the lines it needs.
int PressableArea::heightForWidth(int width) const {
    return layout()->totalHeightForWidth(width);
}

void PressableArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Pressed wins over hovered, with the stronger fill. The content is a child widget and is
    // painted after this, so it lies on top of the fill and the ring.
    if (isDown() || isHovered()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(this, Color::label, isDown() ? 0.07 : 0.04));
        painter.drawRoundedRect(shape, 10, 10);
    }
    paintFocusRing(painter, shape, 10);
}

QWidget* Pressable::build() const {
    auto* area = new PressableArea(content_.build(), name_);
    area->setObjectName(objectName_);
    // An empty `std::function` throws when called, so without an action nothing is connected.
    if (action_)
        QObject::connect(area, &QAbstractButton::clicked, area, action_);
    return area;
}

} // namespace tavlin::kit
