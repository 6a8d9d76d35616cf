// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/office/WrappedText.h"

#include "graphics/BidiText.h"
#include "ui/kit/LeadingEdge.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace tavlin {

// Breaks text into lines with QTextLayout and paints such lines one below another. wrappedLines
// works out the strings, and the two paintLines overloads draw them with a fixed left edge or with
// a LeadingEdge. Both overloads return the height even without a painter, so a caller can measure
// first and paint later. Use the same font and width for wrapping and painting, or the breaks will
// not fit what is drawn.
QStringList wrappedLines(const QString& text, const QFont& font, qreal width, int maxLines) {
    QStringList lines;
    if (text.isEmpty() || maxLines < 1)
        return lines;
    // A zero or negative width becomes 1, so the layout below always has a positive width to break
    // against.
    width = qMax<qreal>(width, 1);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The last permitted line takes all the remaining text, not just its own share, so that
        // elidedText can tell whether anything is cut. With maxLines 3, two lines are added as
        // they break and the third gets the rest; simplified() first folds line breaks and runs of
        // spaces into single spaces.
        if (lines.size() == maxLines - 1) {
            const QString rest = text.mid(line.textStart()).simplified();
            lines << QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace tavlin

#include <QPainter>

namespace tavlin {

qreal paintLines(QPainter* painter, const QStringList& lines, const QFont& font, const QColor& color,
                 qreal left, qreal top, qreal width, Qt::Alignment alignment) {
    const QFontMetricsF metrics(font);
    if (painter) {
        painter->setFont(font);
        painter->setPen(color);
        qreal y = top + metrics.ascent();
        for (const QString& line : lines) {
            const QString shown = rightToLeftIsolated(line);
            // Measured on the isolated string because that is the one drawn. With left 10, width
            // 100 and an advance of 40, right alignment gives x 70 and centring gives x 40.
            const qreal advance = metrics.horizontalAdvance(shown);
            const qreal x = alignment & Qt::AlignRight     ? left + width - advance
                            : alignment & Qt::AlignHCenter ? left + (width - advance) / 2
                                                           : left;
            painter->drawText(QPointF(x, y), shown);
            y += metrics.height();
        }
    }
    return metrics.height() * static_cast<qreal>(lines.size());
}

qreal paintLines(QPainter* painter, const QStringList& lines, const QFont& font, const QColor& color,
                 const kit::LeadingEdge& edge, qreal left, qreal top, qreal width, Qt::Alignment alignment) {
    const QFontMetricsF metrics(font);
    if (painter) {
        painter->setFont(font);
        painter->setPen(color);
        qreal y = top;
        for (const QString& line : lines) {
            // A little room past the advance: the painter elides a line that only just fits.
            edge.drawText(*painter, edge.place(QRectF(left, y, width + 1, metrics.height())),
                          alignment | Qt::AlignVCenter, line);
            y += metrics.height();
        }
    }
    return metrics.height() * static_cast<qreal>(lines.size());
}

} // namespace tavlin
