// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/SymbolView.h"

#include "ui/kit/Stack.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <cmath>

namespace tavlin::kit {

// Draws one symbol centred in its widget, in a colour role unless a valid tint overrides it. The
// setters store their value and ask for a repaint, and the role is resolved to a colour while
// painting. The size is held between 1 and 512, and one that is not finite becomes 13.
SymbolView::SymbolView(Symbol symbol, qreal size, Color color, QWidget* parent)
    : QWidget(parent)
    , symbol_(symbol)
    , size_(std::isfinite(size) ? std::clamp(size, 1.0, 512.0) : 13)
    , color_(color) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SymbolView::setSymbol(Symbol symbol) {
    symbol_ = symbol;
    update();
}

// Also drops an earlier tint, which paintEvent would otherwise go on preferring to the new role.
void SymbolView::setColor(Color color) {
    color_ = color;
    // Not `= {}`: that picks the assignment from Qt::GlobalColor, whose first value (color0) is white.
    tint_ = QColor();
    update();
}

void SymbolView::setTint(const QColor& tint) {
    tint_ = tint;
    update();
}

QSize SymbolView::sizeHint() const {
    // Rounded up so that a fractional size fits: 13.5 asks for 14 pixels.
    const int edge = qCeil(size_);
    return {edge, edge};
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A widget smaller than the symbol shrinks it to the shorter side instead of cutting it off.
    const qreal edge = std::min<qreal>({size_, qreal(width()), qreal(height())});
    const QRectF box((width() - edge) / 2, (height() - edge) / 2, edge, edge);
    symbol_.paint(painter, box, tint_.isValid() ? tint_ : color(this, color_), layoutDirection());
}

QWidget* SymbolLabel::build() const {
    return Row{{.spacing = 6, .align = Align::center},
               SymbolIcon{symbol, font.size, color},
               Text{text, font, color}.lines(1)}
        .build();
}

} // namespace tavlin::kit
