// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Pill.h"

#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace tavlin::kit {

namespace {

constexpr int padding = 7;
constexpr int gap = 4;

// Measuring and painting both take the font from here and not from the widget; if they differed,
// the text would no longer fit the size asked for.
QFont pillFont() {
    return toQFont(Font::caption2.weighted(QFont::DemiBold));
}

} // namespace

PillView::PillView(QString text, Color tint, std::optional<Symbol> symbol, QWidget* parent)
    : QWidget(parent)
    , text_(std::move(text))
    , tint_(tint)
    , symbol_(symbol) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text_);
}

void PillView::setText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    // The size hint depends on the text, so the layout has to ask for it again. The repaint is
    // requested separately, because a new text of the same width changes no geometry.
    updateGeometry();
    update();
}

QSize PillView::sizeHint() const {
    const QFontMetrics metrics(pillFont());
    // The symbol is a square as high as the font's ascent. With an ascent of 10 and a text 30
    // wide, the pill is 30 + 10 + 4 + 14 = 58 wide, or 44 without a symbol.
    const int symbolWidth = symbol_ ? metrics.ascent() + gap : 0;
    return {metrics.horizontalAdvance(text_) + symbolWidth + 2 * padding, metrics.height() + 4};
}

void PillView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side keeps the outline, 1 wide, wholly inside the widget.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(color(this, tint_, 0.28), 1));
    painter.setBrush(color(this, tint_, 0.14));
    painter.drawRoundedRect(shape, shape.height() / 2, shape.height() / 2);
    const QFont font = pillFont();
    const QFontMetrics metrics(font);
    const QColor ink = color(this, tint_);
    QRectF content = QRectF(rect()).adjusted(padding, 0, -padding, 0);
    const LeadingEdge edge(*this);
    if (symbol_) {
        const qreal side = metrics.ascent();
        symbol_->paint(painter, edge.place(QRectF(content.left(), (height() - side) / 2, side, side)), ink);
        // Takes off the same ascent and gap that `sizeHint` added. The rectangles are worked out
        // from left to right, and `edge.place` puts them on the proper side only when they are
        // drawn.
        content.setLeft(content.left() + side + gap);
    }
    painter.setFont(font);
    painter.setPen(ink);
    edge.drawText(painter, edge.place(content), Qt::AlignCenter, text_);
}

} // namespace tavlin::kit
