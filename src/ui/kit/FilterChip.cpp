// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/FilterChip.h"

#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Theme.h"

#include <QPainter>
#include <QVariantAnimation>

namespace tavlin::kit {

namespace {

// Draws a capsule whose whole look follows one progress value between unselected and selected.
// setSelected changes the state and, on a visible chip, starts the animation; each step stores the
// progress, asks for a new layout and repaints. The size hint and the painting both scale the
// dot's space by that value, so the chip widens as its text slides aside.
constexpr int horizontalPadding = 16;
constexpr int verticalPadding = 8;
constexpr qreal dot = 5;
constexpr int dotGap = 6;
// Kept free below the capsule for the shadow, which is drawn 2 lower than the shape.
constexpr int shadowRoom = 3;

QFont chipFont() {
    return toQFont(Font::footnote.rounded().weighted(QFont::DemiBold));
}

// Blends each channel, alpha included, in a straight line; `t` is expected in 0 to 1, which the
// chip's easing curve does not leave.
QColor mix(const QColor& from, const QColor& to, qreal t) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t),
                            float(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

} // namespace

FilterChipView::FilterChipView(QString title, bool selected, QWidget* parent)
    : PressableBase(title, parent)
    , title_(std::move(title))
    , selected_(selected)
    , progress_(selected ? 1 : 0)
    , animation_(new QVariantAnimation(this)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    animation_->setDuration(180);
    animation_->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress_ = value.toReal();
        // The width depends on the progress, so the layout must measure again at each step.
        updateGeometry();
        update();
    });
}

void FilterChipView::setSelected(bool selected) {
    if (selected == selected_)
        return;
    selected_ = selected;
    animation_->stop();
    if (!isVisible()) {
        progress_ = selected ? 1 : 0;
        update();
        return;
    }
    // Starts from the progress reached so far: a chip switched back at 0.4 returns from 0.4
    // instead of jumping to 1 first.
    animation_->setStartValue(progress_);
    animation_->setEndValue(selected ? 1.0 : 0.0);
    animation_->start();
}

QSize FilterChipView::sizeHint() const {
    const QFontMetrics metrics(chipFont());
    // The dot and its gap take 11 when selected, 0 when not and 6 half way, rounded from 5.5.
    const int dotWidth = qRound((dot + dotGap) * progress_);
    return {metrics.horizontalAdvance(title_) + dotWidth + 2 * horizontalPadding,
            metrics.height() + 2 * verticalPadding + shadowRoom};
}

void FilterChipView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - shadowRoom);
    const qreal radius = shape.height() / 2;
    if (progress_ > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(0, 0, 0, float(0.10 * progress_)));
        painter.drawRoundedRect(shape.translated(0, 2), radius, radius);
    }
    // A gradient cannot be blended with a plain colour by mix, so its first stop serves as the
    // starting colour once the progress leaves 0.
    const QColor unselectedFill = gradient(this, Gradient::card, shape).stops().constFirst().second;
    painter.setPen(Qt::NoPen);
    if (progress_ <= 0)
        painter.setBrush(gradient(this, Gradient::card, shape));
    else
        painter.setBrush(mix(unselectedFill, color(this, Color::surfaceElevated), progress_));
    painter.drawRoundedRect(shape, radius, radius);
    painter.setPen(QPen(color(this, Color::label, 0.06 + 0.10 * progress_), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(shape.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const LeadingEdge edge(*this);
    qreal x = horizontalPadding;
    if (progress_ > 0) {
        // The glow is twice as wide as the dot inside it. Fully selected, the dot is centred at
        // 18.5 from the leading edge, the glow spans 13.5 to 23.5 and the text starts at 27.
        const qreal glowRadius = dot * progress_;
        const QPointF centre = edge.place(QPointF(x + dot / 2, shape.center().y()));
        QColor glow = color(this, Color::accent, 0.35 * progress_);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, glowRadius, glowRadius);
        painter.setBrush(color(this, Color::accent));
        painter.drawEllipse(centre, glowRadius / 2, glowRadius / 2);
        x += (dot + dotGap) * progress_;
    }
    const QFont font = chipFont();
    painter.setFont(font);
    painter.setPen(mix(color(this, Color::textSecondary), color(this, Color::textPrimary), progress_));
    const qreal textWidth = QFontMetrics(font).horizontalAdvance(title_);
    edge.drawText(painter, edge.place(QRectF(x, shape.top(), textWidth + 1, shape.height())),
                  Qt::AlignLeading | Qt::AlignVCenter, title_);
    paintFocusRing(painter, shape, radius);
}

QWidget* FilterChip::build() const {
    auto* chip = new FilterChipView(title_, selected_);
    chip->setObjectName(objectName_);
    // A click runs the action and leaves selected_ alone; that changes through setSelected, or
    // with a chip built anew.
    if (action_)
        QObject::connect(chip, &QAbstractButton::clicked, chip, action_);
    return chip;
}

} // namespace tavlin::kit
