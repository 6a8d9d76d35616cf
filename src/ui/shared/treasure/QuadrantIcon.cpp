// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/QuadrantIcon.h"

#include "ui/kit/Theme.h"
#include "ui/shared/treasure/TreasurePresentation.h"

#include <QPainter>

namespace tavlin {

// Paints a quadrant's symbol over a faint disc, both in the tint that quadrantColor() gives,
// resolved against this widget at each paint. The widget is a fixed square of `edge` pixels, and
// the disc fills it.
QuadrantIcon::QuadrantIcon(TreasureQuadrant quadrant, int edge, qreal symbolSize, QWidget* parent)
    : QWidget(parent)
    , quadrant_(quadrant)
    , edge_(edge)
    , symbolSize_(symbolSize) {
    setFixedSize(edge, edge);
}

void QuadrantIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Color tint = quadrantColor(quadrant_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kit::color(this, tint, 0.14));
    painter.drawEllipse(QRectF(rect()));
    // Centres the symbol without rounding: an edge of 28 and a symbol of 13 start it at 7.5.
    const QRectF symbol((edge_ - symbolSize_) / 2, (edge_ - symbolSize_) / 2, symbolSize_, symbolSize_);
    quadrantSymbol(quadrant_).paint(painter, symbol, kit::color(this, tint));
}

} // namespace tavlin
