// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Surface.h"

#include "ui/kit/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace tavlin::kit {

namespace {

// Room below the shape for its shadow, which a widget cannot paint outside itself.
constexpr int cardShadowRoom = 2;
// The panel's widest shadow copy ends 3 + 5 / 2 = 5.5 pixels below the shape, and the shape ends
// 5.5 above the widget's bottom, so it just fits. A larger blur or offset needs more room here.
constexpr int panelShadowRoom = 5;

// The shape keeps half a pixel free on each side and the shadow's room below: a card of 100 by 50
// gets a shape from (0.5, 0.5) to (99.5, 47.5).
QRectF shapeRect(const QWidget& widget, int shadowRoom) {
    return QRectF(widget.rect()).adjusted(0.5, 0.5, -0.5, -0.5 - shadowRoom);
}

// A soft shadow as a few widening, fading copies of the shape, offset downwards.
// Under an opaque fill the shadow is hidden but for a rim as deep as the corners: only the rim is painted,
// which saves blending a large card's whole area several times over.
void paintShadow(QPainter& painter, const QRectF& shape, qreal radius, const QColor& shadow, qreal blur,
                 qreal offsetY, const QColor& fill) {
    if (shadow.alpha() == 0)
        return;
    // Whole pixels well inside the corners' curve, each fully covered by the fill.
    const qreal inset = radius + 2;
    // toAlignedRect rounds outwards, so the result is pulled in by one pixel again to stay under
    // the fill.
    const QRect hidden = shape.adjusted(inset, inset, -inset, -inset).toAlignedRect().adjusted(1, 1, -1, -1);
    // A translucent fill would let the missing middle show through, and a small shape leaves no
    // middle to skip; in both cases the copies are painted whole.
    const bool clipped = fill.alpha() == 255 && !hidden.isEmpty();
    if (clipped) {
        // Saved so that the clip ends with the shadow; the caller paints the fill and border over
        // the middle with the same painter.
        painter.save();
        painter.setClipRegion(QRegion(painter.window()).subtracted(hidden));
    }
    const int steps = 4;
    for (int i = steps; i >= 1; --i) {
        QColor layer = shadow;
        // Each of the four copies has half the shadow's opacity. At 0.04 a copy has 0.02, and
        // where all four overlap they add up to nearly 0.08.
        layer.setAlphaF(float(shadow.alphaF() * 2.0 / steps));
        // A blur of 4 gives 2, 1.5, 1 and 0.5, from the widest copy to the narrowest. Half of it
        // is added at each side and at the bottom, while the top only moves down by the offset.
        const qreal grow = blur * i / steps / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(layer);
        painter.drawRoundedRect(shape.adjusted(-grow / 2, offsetY, grow / 2, offsetY + grow / 2),
                                radius + grow / 2, radius + grow / 2);
    }
    if (clipped)
        painter.restore();
}

// The shadow's room is added to the bottom margin to keep the padding even inside the painted
// shape. It has to be the same room the surface's paintEvent uses.
QWidget* wrap(QWidget* surface, const View& content, const Insets& padding, int shadowRoom) {
    auto* layout = new QVBoxLayout(surface);
    QMargins margins = padding.margins();
    margins.setBottom(margins.bottom() + shadowRoom);
    layout->setContentsMargins(margins);
    layout->addWidget(content.build());
    return surface;
}

} // namespace

CardPaint cardPaint(const CardStyle& style, Appearance appearance) {
    const bool lit = style.glow || style.hero;
    // Zero opacity makes paintShadow return at once, so flat cards and all cards in the dark
    // appearance have no shadow.
    const qreal shadowOpacity = style.flat || appearance == Appearance::dark ? 0.0 : 0.04;
    return {resolve(Color::card, appearance),
            lit ? resolve(Color::accent, appearance, 0.55) : resolve(Color::cardStroke, appearance),
            QColor::fromRgbF(0, 0, 0, float(shadowOpacity))};
}

SurfaceCard::SurfaceCard(CardStyle style, QWidget* parent)
    : QWidget(parent)
    , style_(std::move(style)) {
    setObjectName(style_.name);
}

void SurfaceCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const CardPaint paint = cardPaint(style_, appearanceOf(this));
    const QRectF shape = shapeRect(*this, cardShadowRoom);
    const qreal radius = style_.cornerRadius;
    paintShadow(painter, shape, radius, paint.shadow, 4, 1, paint.fill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paint.fill);
    painter.drawRoundedRect(shape, radius, radius);
    // The outline is inset by half the pen's width, so the border's outer edge meets the edge of
    // the fill.
    painter.setPen(QPen(paint.stroke, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(shape.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

PorcelainPanel::PorcelainPanel(PanelStyle style, QWidget* parent)
    : QWidget(parent)
    , style_(std::move(style)) {
    setObjectName(style_.name);
}

void PorcelainPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(this);
    const QRectF shape = shapeRect(*this, panelShadowRoom);
    const qreal radius = style_.cornerRadius;
    // The fill passed here must be the one painted next, since an opaque fill lets the middle of
    // the shadow be skipped.
    paintShadow(painter, shape, radius, resolve(Color::porcelainShadow, appearance), 10, 3,
                resolve(Color::porcelain, appearance));
    painter.setPen(Qt::NoPen);
    painter.setBrush(resolve(Color::porcelain, appearance));
    painter.drawRoundedRect(shape, radius, radius);
    painter.setPen(QPen(resolve(Color::porcelainEdge, appearance), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(shape.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

QWidget* Card::build() const {
    return wrap(new SurfaceCard(style_), content_, style_.padding, cardShadowRoom);
}

QWidget* Panel::build() const {
    return wrap(new PorcelainPanel(style_), content_, style_.padding, panelShadowRoom);
}

} // namespace tavlin::kit
