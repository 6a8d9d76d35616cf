// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Text broken into at most a few lines of a width, the last cut with an ellipsis when more would follow.

#include <QFont>
#include <QString>
#include <QStringList>

namespace tavlin {

QStringList wrappedLines(const QString& text, const QFont& font, qreal width, int maxLines);

} // namespace tavlin

class QPainter;

namespace tavlin {

namespace kit {
class LeadingEdge;
}

// Paints `lines` from `top` inside [left, left + width] (when a painter is given); the height they take.
qreal paintLines(QPainter* painter, const QStringList& lines, const QFont& font, const QColor& color,
                 qreal left, qreal top, qreal width, Qt::Alignment alignment = Qt::AlignLeft);
// The same in a card of the window's direction: `left` is measured from `edge`'s leading edge, `alignment`
// is in reading terms (leading, trailing, centred), and each line reads as its letters do.
qreal paintLines(QPainter* painter, const QStringList& lines, const QFont& font, const QColor& color,
                 const kit::LeadingEdge& edge, qreal left, qreal top, qreal width,
                 Qt::Alignment alignment = Qt::AlignLeading);

} // namespace tavlin
