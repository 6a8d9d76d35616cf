// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/TreasureQuadrantChart.h"

#include "language/Localized.h"
#include "ui/kit/Theme.h"
#include "ui/shared/treasure/TreasurePresentation.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace tavlin {

using namespace kit;

namespace {

// Draws the tags of a report as bubbles over two labelled axes, and turns clicks, Ctrl with the
// wheel and pinches into picks and zoom. The setters and the zoom only store state and ask for a
// repaint; painting and hit testing then build their scale from the stored tags and the current
// zoom through scale(). A pick goes out through the callback and changes nothing here: the
// highlight moves only when the host answers with setSelectedTagID().
constexpr qreal axisLabelWidth = 34;
constexpr qreal axisLabelHeight = 16;
constexpr qreal topRoom = 8;
constexpr qreal trailingRoom = 8;

QFont axisFont(const QWidget* widget) {
    QFont font = widget->font();
    font.setPixelSize(9);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

TreasureQuadrantChart::TreasureQuadrantChart(std::function<void(const TreasureTag&)> onSelect,
                                             QWidget* parent)
    : QWidget(parent)
    , onSelect_(std::move(onSelect)) {
    setObjectName(QStringLiteral("treasureQuadrantChart"));
    setAccessibleName(localized("Quadrants"));
    setFixedHeight(chartHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TreasureQuadrantChart::setTags(std::vector<TreasureTag> tags, double medianMentionPercent) {
    tags_ = std::move(tags);
    medianMentionPercent_ = medianMentionPercent;
    update();
}

void TreasureQuadrantChart::setSelectedTagID(std::optional<QString> id) {
    // The same id again costs no repaint.
    if (selectedTagID_ == id)
        return;
    selectedTagID_ = std::move(id);
    update();
}

void TreasureQuadrantChart::zoomBy(double factor) {
    // The clamp applies to the product, so from 2.9 a factor of 1.1 gives 3.19 and stops at 3, and
    // zooming out starts from 3 at once.
    zoom_ = QuadrantChartScale::clampedZoom(zoom_ * factor);
    update();
}

QuadrantChartScale TreasureQuadrantChart::scale() const {
    // A pinch under way counts at once through pinch_, while zoom_ keeps the last committed value
    // until the gesture ends.
    return QuadrantChartScale::make(quadrantChartPoints(tags_), zoom_ * pinch_);
}

QRectF TreasureQuadrantChart::plotRect() const {
    // At 480 by 240 the plot is 438 wide (480 - 34 - 8) and 216 high (240 - 8 - 16). The floor of
    // 1 keeps the rectangle from turning empty or inverted in a very narrow widget.
    return QRectF(axisLabelWidth, topRoom, std::max(1.0, width() - axisLabelWidth - trailingRoom),
                  std::max(1.0, height() - topRoom - axisLabelHeight));
}

void TreasureQuadrantChart::tapAt(QPointF point) {
    // The hit is an index into the points and is used on tags_ as it stands, so
    // quadrantChartPoints() has to give one point per tag in the same order. A click that hits
    // nothing leaves the selection alone.
    const auto hit = scale().hit(quadrantChartPoints(tags_), plotRect(), point);
    if (hit && onSelect_)
        onSelect_(tags_[*hit]);
}

void TreasureQuadrantChart::paintAxes(QPainter& painter, const QRectF& plot,
                                      const QuadrantChartScale& scale) const {
    painter.setFont(axisFont(this));
    const QColor grid = color(this, Color::label, 0.08);
    const QColor ink = color(this, Color::textTertiary);
    // The decimals come from the whole set of marks, so the labels along one axis share one
    // precision.
    const AxisMarks shares = AxisMarks::about(4, 0, scale.xMax);
    for (double value : shares.values) {
        const qreal x = scale.position(plot, value, 0).x();
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(ink);
        // The 48-pixel box is centred on its grid line, and its 14 pixels of height plus the gap
        // of 2 fill the 16 pixels that plotRect() leaves below the plot.
        painter.drawText(QRectF(x - 24, plot.bottom() + 2, 48, axisLabelHeight - 2),
                         Qt::AlignHCenter | Qt::AlignTop, percentAxisLabel(value, shares.decimals()));
    }
    const AxisMarks deltas = AxisMarks::about(4, scale.yMin, scale.yMax);
    for (double value : deltas.values) {
        const qreal y = scale.position(plot, 0, value).y();
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(ink);
        // Right-aligned in 30 of the 34 margin pixels, which leaves a gap of 4 before the plot.
        painter.drawText(QRectF(0, y - 8, axisLabelWidth - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                         deltaAxisLabel(value, deltas.decimals()));
    }
}

void TreasureQuadrantChart::paintLabel(QPainter& painter, const QPointF& bubbleTop,
                                       const QString& text) const {
    QFont font = this->font();
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(text) + 16, metrics.height() + 6);
    // Sits 2 pixels above the bubble, centred on it; the 16 added to the text width gives 8 pixels
    // of padding on either side.
    QRectF capsule(bubbleTop.x() - size.width() / 2, bubbleTop.y() - 2 - size.height(), size.width(),
                   size.height());
    // Kept inside the chart so a bubble at an edge still shows its whole label.
    capsule.moveLeft(std::clamp(capsule.left(), 0.0, std::max(0.0, width() - capsule.width())));
    // Near the upper edge the label slides down over its bubble: with the bubble's top at 10 and a
    // capsule 20 high, the top would be -12 and becomes 0.
    capsule.moveTop(std::max(0.0, capsule.top()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color(this, Color::surfaceElevated));
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter.setPen(color(this, Color::textPrimary));
    painter.drawText(capsule, Qt::AlignCenter, text);
}

void TreasureQuadrantChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = plotRect();
    const QuadrantChartScale scale = this->scale();
    paintAxes(painter, plot, scale);

    painter.save();
    // Bubbles at the ends of the domains may reach into the axis margins, not beyond the chart.
    painter.setClipRect(rect());
    QPen rule(color(this, Color::label, 0.16), 1);
    // Dash lengths count in pen widths, so with a pen of 1 this is 4 pixels on and 4 off.
    rule.setDashPattern({4, 4});
    painter.setPen(rule);
    const qreal medianX = scale.position(plot, scale.medianRule(medianMentionPercent_), 0).x();
    painter.drawLine(QPointF(medianX, plot.top()), QPointF(medianX, plot.bottom()));
    const qreal zeroY = scale.position(plot, 0, 0).y();
    painter.drawLine(QPointF(plot.left(), zeroY), QPointF(plot.right(), zeroY));

    // Kept until the loop is over, so that bubbles drawn later cannot cover the label.
    std::optional<std::pair<QPointF, QString>> label;
    painter.setPen(Qt::NoPen);
    for (const TreasureTag& tag : tags_) {
        const QuadrantChartPoint point{tag.mentionRate, tag.ratingDelta};
        // A bubble outside the zoomed domain is left out, and if it is the selected one its label
        // goes with it.
        if (!scale.shows(point))
            continue;
        const bool selected = selectedTagID_ && *selectedTagID_ == tag.term;
        // Without a selection the bubbles all have full strength; with one, the others fade to
        // 0.28.
        const qreal opacity = !selectedTagID_ || selected ? 0.85 : 0.28;
        const qreal radius = bubbleRadius(tag.mentionRate);
        const QPointF centre = scale.position(plot, point);
        painter.setBrush(color(this, quadrantColor(tag.quadrant), opacity));
        painter.drawEllipse(centre, radius, radius);
        if (selected)
            label = {QPointF(centre.x(), centre.y() - radius), tag.displayTerm};
    }
    painter.restore();
    if (label)
        paintLabel(painter, label->first, label->second);
}

void TreasureQuadrantChart::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        tapAt(event->position());
    QWidget::mouseReleaseEvent(event);
}

void TreasureQuadrantChart::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // Without Ctrl the event passes on to the parent, so a scrolling page around the chart
        // still scrolls.
        event->ignore();
        return;
    }
    // One notch of a usual wheel is 120, so two notches give 1.1² = 1.21. Finer devices send
    // fractions of a notch and zoom by as much less.
    const double steps = event->angleDelta().y() / 120.0;
    zoomBy(std::pow(1.1, steps));
    event->accept();
}

bool TreasureQuadrantChart::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // Each event carries only the change since the last one, so they multiply up: two of
            // 0.1 make 1.21.
            pinch_ *= 1 + gesture->value();
            update();
            return true;
        }
        if (gesture->gestureType() == Qt::EndNativeGesture) {
            // Commits the pinch, clamped, then clears it. The repaint asked for by zoomBy() comes
            // only after both lines have run, so the factor is not counted twice.
            zoomBy(pinch_);
            pinch_ = 1;
            return true;
        }
    }
    return QWidget::event(event);
}

} // namespace tavlin
