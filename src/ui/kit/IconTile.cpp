// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/IconTile.h"

#include "ui/kit/Theme.h"

#include <QPainter>

namespace tavlin::kit {

// Paints a square tile with a gradient fill and a thin outline, with an optional symbol in its
// middle. The edge is held to 8 to 512 pixels, and both the widget's size and the drawing follow
// from that held value.
IconTileView::IconTileView(int edge, std::optional<Symbol> symbol, QWidget* parent)
    : QWidget(parent)
    , edge_(std::clamp(edge, 8, 512))
    , symbol_(symbol) {
    setFixedSize(edge_, edge_);
}

void IconTileView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = cornerRadius(edge_);
    painter.setPen(QPen(color(this, Color::glassStroke), 1));
    painter.setBrush(gradient(this, Gradient::iconTile, shape));
    painter.drawRoundedRect(shape, radius, radius);
    if (symbol_) {
        // For an edge of 44 the symbol gets a box of 20.24, starting 11.88 from the left and top.
        const qreal inner = edge_ * 0.46;
        symbol_->paint(painter, QRectF((width() - inner) / 2, (height() - inner) / 2, inner, inner),
                       color(this, Color::textTertiary));
    }
}

} // namespace tavlin::kit
