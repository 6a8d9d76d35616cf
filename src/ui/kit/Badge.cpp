// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Badge.h"

#include "ui/kit/Theme.h"

#include <QPainter>
#include <cmath>

namespace tavlin::kit {

namespace {

// Measures and paints a small framed text. BadgeView and callers with their own painter share
// paintBadge, and badgeSize measures with the same font that it draws with.
constexpr qreal radius = 4;

} // namespace

QFont badgeFont() {
    return toQFont(Font::system(10, QFont::Medium));
}

QSizeF badgeSize(const QString& text, BadgePadding padding) {
    const QFontMetricsF metrics(badgeFont());
    return {metrics.horizontalAdvance(text) + 2 * padding.horizontal,
            metrics.height() + 2 * padding.vertical};
}

void paintBadge(QPainter& painter, const QWidget* widget, const QRectF& rect, const QString& text, Color ink,
                bool onSelection) {
    // The painter may belong to a row that goes on drawing, so its pen, brush, font and hints are
    // put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Half the stroke's width of 1, so the frame stays inside rect.
    const QRectF shape = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(color(widget, Color::cardStroke), 1));
    painter.setBrush(onSelection ? color(widget, Color::onAccent, 0.14) : color(widget, Color::inset));
    painter.drawRoundedRect(shape, radius, radius);
    painter.setFont(badgeFont());
    // Replaces the frame's pen, which would otherwise colour the text.
    painter.setPen(color(widget, onSelection ? Color::onAccent : ink));
    painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
}

BadgeView::BadgeView(QString text, Color ink, BadgePadding padding, QWidget* parent)
    : QWidget(parent)
    , text_(std::move(text))
    , ink_(ink)
    , padding_(padding) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize BadgeView::sizeHint() const {
    // Rounded up, since a width of 30.2 cut to 30 would be too narrow for the text and its
    // padding.
    const QSizeF size = badgeSize(text_, padding_);
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

void BadgeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintBadge(painter, this, rect(), text_, ink_);
}

} // namespace tavlin::kit
