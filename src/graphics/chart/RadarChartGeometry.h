// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The geometry of the capability radar: axes that start straight up and run clockwise, polygon rings and
// spokes, the corner points of a series and where each axis's label block sits. Shared by the screen and
// the printed report, which differ only in sizes; knows no widgets.
//
//   const auto radar = RadarChartGeometry::fitting(area.size());
//   painter.drawPath(radar.ring(0.75, axes.size()));
//   const auto corners = radar.vertices(series.values);

#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <vector>

namespace tavlin {

struct RadarChartGeometry {
    QPointF centre;
    qreal radius = 0;

    // Centred in `area`, the radius half the shorter side less the room of the labels, at least `minimum`.
    static RadarChartGeometry fitting(QSizeF area, qreal labelRoom = 78, qreal minimum = 40);

    // Axis `index` of `count` (no axes count as one): 0 points up, the next ones follow clockwise.
    static double axisAngle(std::size_t index, std::size_t count);
    QPointF pointOnAxis(std::size_t index, std::size_t count, qreal distance) const;

    // The closed polygon at `fraction` of the radius (kept within 0...1); empty below three axes.
    QPainterPath ring(double fraction, std::size_t axisCount) const;
    // A line from the centre to the rim on every axis; empty below three axes.
    QPainterPath spokes(std::size_t axisCount) const;
    // The corner of each value on the angles of the values' own count, at the radius times the value kept
    // within 0...1 (a value that is not finite lies at the centre).
    std::vector<QPointF> vertices(const std::vector<double>& values) const;

    // The centre of an axis's label block: `gap` beyond the rim, then moved `sideShift` outwards on the
    // left and right axes and `verticalShift` outwards on the upper and lower ones.
    QPointF labelCentre(std::size_t index, std::size_t count, qreal gap, qreal sideShift,
                        qreal verticalShift) const;
};

} // namespace tavlin
