// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/LeadingEdge.h"

#include "ui/kit/Text.h"

#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace tavlin::kit {

// Turns positions measured left to right into where they lie in the layout, and draws one-line
// texts there. The bounds and the mirrored flag, set once at construction, feed every conversion.
// Both text overloads settle a reading direction and hand over to one shared draw, which expects a
// box already placed.
LeadingEdge::LeadingEdge(const QRectF& bounds, Qt::LayoutDirection direction)
    : bounds_(bounds)
    , mirrored_(direction == Qt::RightToLeft) {}

LeadingEdge::LeadingEdge(const QWidget& widget)
    : LeadingEdge(QRectF(widget.rect()), widget.layoutDirection()) {}

// Takes a distance, not a coordinate: with bounds from 50 to 250, an offset of 10 gives 60, or 240
// when mirrored.
qreal LeadingEdge::x(qreal offset) const {
    return mirrored_ ? bounds_.right() - offset : bounds_.left() + offset;
}

QRectF LeadingEdge::place(const QRectF& box) const {
    if (!mirrored_)
        return box;
    // The box's right edge becomes its new left: in bounds 0 to 200, a box from 10 to 24 lands at
    // 176 to 190, still 10 from the leading edge.
    return {bounds_.left() + bounds_.right() - box.right(), box.top(), box.width(), box.height()};
}

QPointF LeadingEdge::place(const QPointF& point) const {
    return mirrored_ ? QPointF(bounds_.left() + bounds_.right() - point.x(), point.y()) : point;
}

QMargins LeadingEdge::place(const QMargins& margins) const {
    return mirrored_ ? QMargins(margins.right(), margins.top(), margins.left(), margins.bottom()) : margins;
}

int LeadingEdge::step(int key) const {
    const int forward = mirrored_ ? Qt::Key_Left : Qt::Key_Right;
    const int backward = mirrored_ ? Qt::Key_Right : Qt::Key_Left;
    return key == forward ? 1 : key == backward ? -1 : 0;
}

Qt::LayoutDirection LeadingEdge::readingOf(const QString& outside) const {
    return ownDirection(outside, direction());
}

void LeadingEdge::drawText(QPainter& painter, const QRectF& box, Qt::Alignment alignment,
                           const QString& outside) const {
    drawRead(painter, box, alignment, outside, readingOf(outside));
}

void LeadingEdge::drawText(QPainter& painter, const QRectF& box, Qt::Alignment alignment,
                           const ProgramText& program) const {
    drawRead(painter, box, alignment, program.text(), direction());
}

void LeadingEdge::drawRead(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text,
                           Qt::LayoutDirection reading) const {
    const bool rightToLeft = reading == Qt::RightToLeft;
    // The side comes from the layout's direction and the letter order from `reading`, so a
    // left-to-right name in a mirrored layout still sits at the right.
    const Qt::Alignment absolute = QStyle::visualAlignment(direction(), alignment);
    painter.drawText(box,
                     int(absolute) | Qt::TextSingleLine |
                         (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight),
                     text);
}

} // namespace tavlin::kit
