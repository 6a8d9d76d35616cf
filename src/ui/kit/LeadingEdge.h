// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Where a painted widget or row draws in a layout that may run right to left. Paint code measures every
// box from the leading edge, as if the layout ran left to right, and lets this place it: the same box, or
// its mirror image within the bounds. Its texts are set in one direction and aligned absolutely, so a
// painter that runs right to left itself (as a widget's own painter does on screen) never turns them a
// second time, and a picture of the widget shows what the screen shows.
//
//   const LeadingEdge edge(*this);                                   // or (option.rect, option.direction)
//   symbol.paint(painter, edge.place({inset, top, 14, 14}), ink);    // 14 wide, `inset` from the leading
//   edge edge.drawText(painter, edge.place(textBox), Qt::AlignLeading | Qt::AlignVCenter, title);
//
// A text drawn reads as its type says (core/ProgramText.h): the program's own in the layout's direction,
// an outside QString (an app's name, a developer's) in its own.
//   setSelected(selected + edge.step(event->key()));                 // the arrow keys follow the reading

#include "core/ProgramText.h"

#include <QMargins>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

namespace tavlin::kit {

class LeadingEdge {
public:
    LeadingEdge(const QRectF& bounds, Qt::LayoutDirection direction);
    // The widget's own rectangle in its layout direction.
    explicit LeadingEdge(const QWidget& widget);

    bool isMirrored() const { return mirrored_; }
    Qt::LayoutDirection direction() const { return mirrored_ ? Qt::RightToLeft : Qt::LeftToRight; }

    // The x of the point `offset` from the leading edge.
    qreal x(qreal offset) const;
    // `box`, measured as if the bounds ran left to right, where it is drawn.
    QRectF place(const QRectF& box) const;
    QPointF place(const QPointF& point) const;
    // Margins given as leading (left) and trailing (right), as they lie.
    QMargins place(const QMargins& margins) const;

    // +1 for the arrow key that points away from the leading edge, -1 for the one that points towards it,
    // 0 for any other key.
    int step(int key) const;

    // Draws `text` on one line in `box` (a placed box), at the side `alignment` names in reading terms
    // (`Qt::AlignLeading`, `Qt::AlignTrailing`, `Qt::AlignHCenter`); a text that may not fit is elided first.
    void drawText(QPainter& painter, const QRectF& box, Qt::Alignment alignment,
                  const QString& outside) const;
    void drawText(QPainter& painter, const QRectF& box, Qt::Alignment alignment,
                  const ProgramText& program) const;
    // The direction a text drawn here reads in.
    Qt::LayoutDirection readingOf(const QString& outside) const;
    Qt::LayoutDirection readingOf(const ProgramText&) const { return direction(); }

private:
    void drawRead(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& text,
                  Qt::LayoutDirection reading) const;

    QRectF bounds_;
    bool mirrored_;
};

} // namespace tavlin::kit
