// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Dot.h"

#include "ui/kit/Theme.h"

#include <QPainter>
#include <cmath>

namespace tavlin::kit {

// Paints a circle centred in a fixed square, first the fill and then the ring over it, each
// skipped at zero opacity. Mouse events pass through to what lies beneath.
DotView::DotView(DotLook look, QWidget* parent)
    : QWidget(parent)
    , look_(look) {
    // Rounded up so a fractional circle is not cut: 6.5 gets a side of 7.
    const int side = static_cast<int>(std::ceil(look_.diameter));
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle((width() - look_.diameter) / 2, (height() - look_.diameter) / 2, look_.diameter,
                        look_.diameter);
    if (look_.fill > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color(this, look_.color, look_.fill));
        painter.drawEllipse(circle);
    }
    if (look_.ring > 0) {
        // A pen straddles its path, so half its width is taken off each side: at diameter 8 and
        // width 1 the path is 7 across and the ring's outer edge stays at 8.
        const qreal inset = look_.ringWidth / 2;
        painter.setPen(QPen(color(this, look_.color, look_.ring), look_.ringWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle.adjusted(inset, inset, -inset, -inset));
    }
}

} // namespace tavlin::kit
