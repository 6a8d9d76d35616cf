// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/office/OfficeChip.h"

#include "graphics/BidiText.h"

#include <QPainter>
#include <QPainterPath>

namespace tavlin {

namespace {
// Draws a label on a filled rounded shape with an optional symbol after the text, and takes its
// size from the look's font and padding. Measuring and painting use the same gap and symbol size,
// so the text gets the room it was measured for. Changing the look or the symbol asks for a new
// layout as well as a repaint.
constexpr int symbolGap = 4;
}

OfficeChip::OfficeChip(const QString& text, OfficeChipLook look, QWidget* parent)
    : QAbstractButton(parent)
    , look_(std::move(look)) {
    setText(text);
    setAccessibleName(text);
    // The hint is the widest the chip gets; a tight layout may shrink it towards
    // minimumSizeHint(), and the text is then elided.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void OfficeChip::setLook(OfficeChipLook look) {
    look_ = std::move(look);
    updateGeometry();
    update();
}

void OfficeChip::setTrailingSymbol(std::optional<Symbol> symbol, qreal size) {
    symbol_ = symbol;
    symbolSize_ = size;
    updateGeometry();
    update();
}

QSize OfficeChip::sizeHint() const {
    const QFontMetricsF metrics(look_.font);
    qreal width = metrics.horizontalAdvance(text()) + look_.padding.left() + look_.padding.right();
    if (symbol_)
        width += symbolGap + symbolSize_;
    const qreal height = metrics.height() + look_.padding.top() + look_.padding.bottom();
    // Rounded up so that a text that fits is not elided: 40.3 of text, 24 of padding and 13 for a
    // symbol make 77.3, hence 78.
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

QSize OfficeChip::minimumSizeHint() const {
    return {look_.padding.left() + look_.padding.right() + 12, sizeHint().height()};
}

void OfficeChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF bounds = rect();
    const qreal radius = look_.radius < 0 ? bounds.height() / 2 : look_.radius;
    QPainterPath shape;
    shape.addRoundedRect(bounds, radius, radius);
    painter.fillPath(shape, look_.fill);
    QRectF content = bounds.marginsRemoved(QMarginsF(look_.padding));
    if (symbol_) {
        const QRectF icon(content.right() - symbolSize_, content.center().y() - symbolSize_ / 2, symbolSize_,
                          symbolSize_);
        symbol_->paint(painter, icon, look_.textColor);
        // The symbol takes its place first and the text is elided to what remains, so the two do
        // not overlap.
        content.setRight(icon.left() - symbolGap);
    }
    painter.setFont(look_.font);
    painter.setPen(look_.textColor);
    const QString shown = QFontMetricsF(look_.font).elidedText(text(), Qt::ElideRight, content.width());
    painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter, rightToLeftIsolated(shown));
}

} // namespace tavlin
