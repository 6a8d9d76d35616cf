// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/TileButton.h"

#include "ui/kit/Theme.h"

#include <QPainter>

namespace tavlin::kit {

namespace {

constexpr int glyph = 16;
constexpr int padding = 6;
constexpr qreal radius = 8;

} // namespace

TileButtonView::TileButtonView(Symbol symbol, QString help, bool stroked, QWidget* parent)
    : PressableBase(help, parent)
    , symbol_(symbol)
    , stroked_(stroked) {
    setToolTip(help);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TileButtonView::setSymbol(Symbol symbol) {
    if (symbol == symbol_)
        return;
    symbol_ = symbol;
    update();
}

QSize TileButtonView::sizeHint() const {
    // 16 + 2 * 6 makes a 28 px square. With the Fixed size policies from the constructor, a layout
    // neither stretches nor squeezes it.
    return {glyph + 2 * padding, glyph + 2 * padding};
}

void TileButtonView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(0.4);
    // The half pixel inset centres the 1 px outline on pixel centres, so it stays crisp and inside
    // the widget.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(stroked_ ? QPen(color(this, Color::cardStroke), 1) : QPen(Qt::NoPen));
    painter.setBrush(color(this, Color::inset));
    painter.drawRoundedRect(shape, radius, radius);
    // A wash over the tile, not a new fill; a press wins over hover, 0.08 against 0.04.
    if (isEnabled() && (isDown() || isHovered())) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(this, Color::label, isDown() ? 0.08 : 0.04));
        painter.drawRoundedRect(shape, radius, radius);
    }
    // In a 28 px tile the square starts at (28 - 16) / 2 = 6, and the 1 px trim leaves the symbol
    // 14 px.
    const QRectF glyphRect((width() - glyph) / 2.0, (height() - glyph) / 2.0, glyph, glyph);
    symbol_.paint(painter, glyphRect.adjusted(1, 1, -1, -1), color(this, Color::textSecondary),
                  layoutDirection());
    paintFocusRing(painter, shape, radius);
}

QWidget* TileButton::build() const {
    auto* button = new TileButtonView(symbol_, help_, stroked_);
    if (!name_.isEmpty())
        button->setObjectName(name_);
    // The connection holds its own copy of the action, because the builder may be a temporary that
    // is gone before the first click.
    QObject::connect(button, &QAbstractButton::clicked, button, [action = action_] {
        if (action)
            action();
    });
    return button;
}

} // namespace tavlin::kit
