// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/chart/ChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace tavlin {

// Builds the curves and arrowheads of charts, and places labels and finds points by plain
// coordinate arithmetic. The functions share no state and depend on nothing but their arguments.
// Both curves turn each pair of neighbouring points into one cubic segment, shaped by the points
// on either side.
QPainterPath smoothClosedPath(const std::vector<QPointF>& p) {
    QPainterPath path;
    const std::size_t n = p.size();
    if (n < 2)
        return path;
    path.moveTo(p[0]);
    if (n == 2) {
        path.lineTo(p[1]);
        return path;
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero: for i = 0
        // it gives the last point.
        const QPointF& previous = p[(i + n - 1) % n];
        const QPointF& next = p[(i + 1) % n];
        const QPointF& afterNext = p[(i + 2) % n];
        path.cubicTo(p[i] + (next - previous) / 6, next - (afterNext - p[i]) / 6, next);
    }
    path.closeSubpath();
    return path;
}

QPainterPath smoothOpenPath(const std::vector<QPointF>& p) {
    QPainterPath path;
    const std::size_t n = p.size();
    if (n < 2)
        return path;
    path.moveTo(p[0]);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF& previous = p[i == 0 ? 0 : i - 1];
        const QPointF& afterNext = p[std::min(i + 2, n - 1)];
        // For (0,0), (6,0), (12,6) the first segment has its control points at (1,0) and (4,-1).
        path.cubicTo(p[i] + (p[i + 1] - previous) / 6, p[i + 1] - (afterNext - p[i]) / 6, p[i + 1]);
    }
    return path;
}

QPainterPath arrowHeadPath(QPointF tip, qreal angle, qreal length) {
    QPainterPath path;
    path.moveTo(tip);
    // With angle 0 and length 10 the corners lie about 8.8 behind the tip and 4.8 to either side.
    path.lineTo(tip - length * QPointF(std::cos(angle - 0.5), std::sin(angle - 0.5)));
    path.lineTo(tip - length * QPointF(std::cos(angle + 0.5), std::sin(angle + 0.5)));
    path.closeSubpath();
    return path;
}

QRectF keptInside(QRectF rect, const QRectF& bounds) {
    // Taking this branch first also keeps the clamp's upper limit from falling below its lower
    // one, which std::clamp does not allow. In bounds from 0 to 100, a label 30 wide at 85 moves
    // to 70.
    if (rect.width() >= bounds.width())
        rect.moveLeft(bounds.center().x() - rect.width() / 2);
    else
        rect.moveLeft(std::clamp(rect.left(), bounds.left(), bounds.right() - rect.width()));
    if (rect.height() >= bounds.height())
        rect.moveTop(bounds.center().y() - rect.height() / 2);
    else
        rect.moveTop(std::clamp(rect.top(), bounds.top(), bounds.bottom() - rect.height()));
    return rect;
}

std::optional<std::size_t> nearestWithin(const std::vector<QPointF>& points, QPointF tap, qreal radius) {
    std::optional<std::size_t> nearest;
    qreal nearestDistance = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const qreal distance = std::hypot(points[index].x() - tap.x(), points[index].y() - tap.y());
        // A NaN distance taken as the first nearest would never be replaced, since comparisons
        // with it are false.
        if (!std::isfinite(distance))
            continue;
        if (!nearest || distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    if (nearest && nearestDistance <= radius)
        return nearest;
    return std::nullopt;
}

} // namespace tavlin
