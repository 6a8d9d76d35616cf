// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/QuadrantMiniMap.h"

#include "graphics/Symbol.h"
#include "graphics/Typography.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace tavlin {

namespace {

// Paints the whole picture in one pass: a rounded background, two dashed centre lines, then one
// block per quadrant. A block is a symbol with a title and, below it, a capsule holding the term
// from termShown(). The table in paintEvent() ties each quadrant to its corner, symbol and colour,
// and the text is measured first so that blocks stay inside their own quarter.
struct Corner {
    TreasureQuadrant quadrant;
    bool top;
    bool leading;
    Symbol symbol;
    Color color;
};

constexpr qreal padding = 12;

} // namespace

QuadrantMiniMap::QuadrantMiniMap(std::map<TreasureQuadrant, QString> terms, QWidget* parent)
    : QWidget(parent)
    , terms_(std::move(terms)) {
    setObjectName(QStringLiteral("quadrantMiniMap"));
    // The height is fixed to the value both size hints report, so only the width follows the
    // layout.
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// A quadrant missing from the map and one with an empty term both give the dash, so the capsule
// always has text.
QString QuadrantMiniMap::termShown(TreasureQuadrant quadrant) const {
    const auto found = terms_.find(quadrant);
    return found == terms_.end() || found->second.isEmpty() ? QStringLiteral("\u2014") : found->second;
}

void QuadrantMiniMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kit::color(this, Color::inset));
    painter.drawRoundedRect(area, 12, 12);
    QPen dash(kit::color(this, Color::cardStroke), 1);
    dash.setDashPattern({4, 4}); // pen widths, which are 1 here
    painter.setPen(dash);
    painter.drawLine(QPointF(area.center().x(), 0), QPointF(area.center().x(), area.height()));
    painter.drawLine(QPointF(0, area.center().y()), QPointF(area.width(), area.center().y()));

    const Corner corners[] = {
        {TreasureQuadrant::gem, true, true, "sparkles", Color::warning},
        {TreasureQuadrant::moat, true, false, "shield.lefthalf.filled", Color::accent},
        {TreasureQuadrant::noise, false, true, "ellipsis", Color::textSecondary},
        {TreasureQuadrant::bleeding, false, false, "drop.fill", Color::danger},
    };
    QFont titleFont = toQFont(Font::system(9, QFont::DemiBold));
    QFont termFont = toQFont(Font::system(9));
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF termMetrics(termFont);
    // The widest a block may be. At a width of 280 this is 140 - 12 - 4 = 124, which leaves 4 free
    // on each side of the centre line.
    const qreal half = area.width() / 2 - padding - 4;
    // Title, a gap of 2, then the capsule with 4 added to the term's height; it must match the
    // capsule rectangle below, or the bottom blocks miss their padding.
    const qreal blockHeight = titleMetrics.height() + 2 + termMetrics.height() + 4;
    for (const Corner& corner : corners) {
        const QColor tint = kit::color(this, corner.color);
        const QString title = titleText(corner.quadrant);
        const QString term = termShown(corner.quadrant);
        // The 11 is the symbol's 9 plus a gap of 2, and the 12 below is the capsule's 6 at each
        // end. With a limit of 124 the title gets at most 113 and the term 112, so both rows end
        // at 124 or less.
        const qreal titleWidth = std::min(half - 11, titleMetrics.horizontalAdvance(title));
        const qreal termWidth = std::min(half - 12, termMetrics.horizontalAdvance(term));
        const qreal blockWidth = std::max(11 + titleWidth, termWidth + 12);
        // Right-hand blocks are placed by their measured width: a block of 90 in a width of 280
        // starts at 178 and ends at 268, 12 from the edge.
        const qreal x = corner.leading ? padding : area.width() - padding - blockWidth;
        const qreal y = corner.top ? padding : area.height() - padding - blockHeight;
        // Centred on the title's line: a title height of 13 puts the symbol 2 below the top of the
        // block.
        corner.symbol.paint(painter, QRectF(x, y + (titleMetrics.height() - 9) / 2, 9, 9), tint);
        painter.setFont(titleFont);
        painter.setPen(tint);
        painter.drawText(QRectF(x + 11, y, titleWidth, titleMetrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         titleMetrics.elidedText(title, Qt::ElideRight, titleWidth));
        const QRectF capsule(x, y + titleMetrics.height() + 2, termWidth + 12, termMetrics.height() + 4);
        // The title left a tinted pen set, which would otherwise outline the capsule.
        painter.setPen(Qt::NoPen);
        painter.setBrush(kit::color(this, corner.color, 0.12));
        painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
        painter.setFont(termFont);
        painter.setPen(kit::color(this, Color::textSecondary));
        // A term from the reviews reads in its own direction, its ellipsis at its own end.
        kit::LeadingEdge(area, layoutDirection())
            .drawText(painter, capsule, Qt::AlignCenter,
                      termMetrics.elidedText(term, Qt::ElideRight, termWidth));
    }
}

} // namespace tavlin
