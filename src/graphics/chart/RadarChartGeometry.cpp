// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/chart/RadarChartGeometry.h"

#include "core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavlin {

RadarChartGeometry RadarChartGeometry::fitting(QSizeF area, qreal labelRoom, qreal minimum) {
    // An area of 300 × 200 with the default label room leaves 100 - 78 = 22, which is raised to
    // 40; the labels then have less than their room.
    const qreal shorter = std::min(area.width(), area.height());
    return {QPointF(area.width() / 2, area.height() / 2), std::max(shorter / 2 - labelRoom, minimum)};
}

double RadarChartGeometry::axisAngle(std::size_t index, std::size_t count) {
    // The quarter turn taken off puts axis 0 at the top. Since y grows downwards, growing angles
    // run clockwise: of four axes, axis 1 has angle 0 and points right.
    return static_cast<double>(index) * 2 * std::numbers::pi /
               static_cast<double>(std::max<std::size_t>(count, 1)) -
           std::numbers::pi / 2;
}

QPointF RadarChartGeometry::pointOnAxis(std::size_t index, std::size_t count, qreal distance) const {
    const double angle = axisAngle(index, count);
    return {centre.x() + distance * std::cos(angle), centre.y() + distance * std::sin(angle)};
}

QPainterPath RadarChartGeometry::ring(double fraction, std::size_t axisCount) const {
    QPainterPath path;
    // Fewer than three corners enclose no area, so there is no polygon to draw.
    if (axisCount < 3)
        return path;
    const qreal distance = radius * clampTo(fraction, 0.0, 1.0);
    path.moveTo(pointOnAxis(0, axisCount, distance));
    for (std::size_t i = 1; i < axisCount; ++i)
        path.lineTo(pointOnAxis(i, axisCount, distance));
    // The loop stops at the last corner; closing the subpath adds the edge back to axis 0.
    path.closeSubpath();
    return path;
}

QPainterPath RadarChartGeometry::spokes(std::size_t axisCount) const {
    QPainterPath path;
    if (axisCount < 3)
        return path;
    for (std::size_t i = 0; i < axisCount; ++i) {
        // Going back to the centre starts a new subpath for each axis, so that no line joins one
        // rim point to the next.
        path.moveTo(centre);
        path.lineTo(pointOnAxis(i, axisCount, radius));
    }
    return path;
}

std::vector<QPointF> RadarChartGeometry::vertices(const std::vector<double>& values) const {
    std::vector<QPointF> points;
    points.reserve(values.size());
    // The angles come from the number of values, so a series needs one value per axis for its
    // corners to lie on the spokes.
    for (std::size_t i = 0; i < values.size(); ++i)
        points.push_back(pointOnAxis(i, values.size(), radius * std::clamp(finiteOr(values[i]), 0.0, 1.0)));
    return points;
}

QPointF RadarChartGeometry::labelCentre(std::size_t index, std::size_t count, qreal gap, qreal sideShift,
                                        qreal verticalShift) const {
    const double angle = axisAngle(index, count);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    QPointF at = pointOnAxis(index, count, radius + gap);
    // The band of ±0.3 leaves labels near the vertical without a sideways shift; the cosine of the
    // top axis is not exactly 0 in floating point, so a plain sign test would move it. Of six
    // axes, axis 1 has cosine 0.87 and sine -0.5, so its label moves right and up.
    at.rx() += cosine > 0.3 ? sideShift : cosine < -0.3 ? -sideShift : 0;
    at.ry() += sine > 0.3 ? verticalShift : sine < -0.3 ? -verticalShift : 0;
    return at;
}

} // namespace tavlin
