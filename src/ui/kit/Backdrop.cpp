// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Backdrop.h"

#include "ui/kit/Theme.h"

#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

namespace tavlin::kit {

// Paints a rounded shape in a style's colour roles, or in tints set over them, behind the one
// child that Backdrop::build lays out inside the padding.
BackdropView::BackdropView(BackdropStyle style, QWidget* parent)
    : QWidget(parent)
    , style_(std::move(style)) {
    if (!style_.name.isEmpty())
        setObjectName(style_.name);
}

void BackdropView::setTint(const QColor& fill, const QColor& stroke) {
    fillTint_ = fill;
    strokeTint_ = stroke;
    update();
}

void BackdropView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen straddles its path, so the shape shrinks by half the stroke: a width of 1 moves each
    // side in by 0.5 and keeps the line inside the widget.
    const qreal inset = style_.stroke ? style_.strokeWidth / 2 : 0;
    const QRectF shape = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // A radius of 12 on a shape 20 high becomes 10, which gives a capsule.
    const qreal radius = std::min(style_.cornerRadius, shape.height() / 2);
    painter.setBrush(fillTint_.isValid() ? fillTint_ : color(this, style_.fill, style_.fillOpacity));
    if (style_.stroke)
        painter.setPen(
            QPen(strokeTint_.isValid() ? strokeTint_ : color(this, *style_.stroke, style_.strokeOpacity),
                 style_.strokeWidth));
    else
        painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(shape, radius, radius);
}

// The view has no parent yet; the caller has to place it in a layout or delete it.
QWidget* Backdrop::build() const {
    auto* view = new BackdropView(style_);
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(style_.padding.margins());
    layout->addWidget(content_.build());
    return view;
}

} // namespace tavlin::kit
