// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/TagCapsule.h"

#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <cmath>

namespace tavlin::kit {

// The text is also the accessible name, so assistive tools read the whole of it even when the
// drawn text is cut.
TagCapsuleView::TagCapsuleView(QString text, Look look, QWidget* parent)
    : QWidget(parent)
    , text_(std::move(text))
    , look_(look) {
    // Maximum width lets a layout shrink the capsule below its hint but not stretch it.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setAccessibleName(text_);
}

// Rounded up, plus one spare pixel, so the text is not elided at its own natural width. With the
// default padding of 8, an advance of 40.3 gives ceil(56.3) + 1 = 58.
QSize TagCapsuleView::sizeHint() const {
    const QFontMetricsF metrics(toQFont(look_.font));
    return {int(std::ceil(metrics.horizontalAdvance(text_) + 2 * look_.horizontal)) + 1,
            int(std::ceil(metrics.height() + 2 * look_.vertical))};
}

// Room for a couple of letters and the ellipsis, capped at the natural width so that a short text
// does not ask for more than its hint.
QSize TagCapsuleView::minimumSizeHint() const {
    const QFontMetricsF metrics(toQFont(look_.font));
    const int some = int(std::ceil(metrics.horizontalAdvance(QStringLiteral("Mm…")) + 2 * look_.horizontal));
    return {std::min(sizeHint().width(), some), sizeHint().height()};
}

// Elides with the same font and width as paintEvent, so the two must change together.
bool TagCapsuleView::isCut() const {
    const QFont font = toQFont(look_.font);
    return QFontMetricsF(font).elidedText(text_, Qt::ElideRight, width() - 2 * look_.horizontal) != text_;
}

void TagCapsuleView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = shape.height() / 2;
    painter.setPen(look_.outline ? QPen(color(this, *look_.outline), 1) : QPen(Qt::NoPen));
    painter.setBrush(look_.fill ? QBrush(color(this, *look_.fill, look_.fillOpacity)) : QBrush(Qt::NoBrush));
    // A one-pixel pen straddles its path, so an outline moves in another half pixel to stay inside
    // the widget.
    painter.drawRoundedRect(look_.outline ? shape.adjusted(0.5, 0.5, -0.5, -0.5) : shape, radius, radius);
    const QFont font = toQFont(look_.font);
    const QRectF content = QRectF(rect()).adjusted(look_.horizontal, 0, -look_.horizontal, 0);
    painter.setFont(font);
    painter.setPen(color(this, look_.ink));
    // A capsule may hold a model's words, such as a pricing model: they read in their own direction.
    LeadingEdge(*this).drawText(painter, content, Qt::AlignCenter,
                                QFontMetricsF(font).elidedText(text_, Qt::ElideRight, content.width()));
}

} // namespace tavlin::kit
