// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/chart/KanoCurveGeometry.h"

#include "core/Numbers.h"
#include "graphics/chart/ChartGeometry.h"

#include <cmath>
#include <numbers>

namespace tavlin {

namespace {
// Computes the Kano curves and the axes and arrowheads around them. A curve is sampled at 49
// evenly spaced fulfilments from 0 to 1, then mapped into the plot rectangle, whose vertical
// centre stands for satisfaction 0. The arrowhead at a curve's end takes its direction from the
// last two mapped points.
constexpr int sampleIntervals = 48;
}

double kanoSatisfaction(KanoCurve curve, double fulfilment) {
    // Over this range reverse falls from 1 to -0.9, performance rises from -1 to 1, delighter from
    // -0.1 to 0.95, and mustBe from -1 to about -0.1.
    const double x = clampTo(fulfilment, 0.0, 1.0);
    switch (curve) {
    case KanoCurve::reverse:
        return 1 - 1.9 * x;
    case KanoCurve::performance:
        return 2 * x - 1;
    case KanoCurve::delighter:
        return 1.05 * std::pow(x, 2.5) - 0.1;
    case KanoCurve::mustBe:
        return 0.95 * (1 - std::exp(-3 * x)) - 1;
    case KanoCurve::indifferent:
        break;
    }
    return 0;
}

std::vector<QPointF> kanoSamples(KanoCurve curve) {
    std::vector<QPointF> samples;
    samples.reserve(sampleIntervals + 1);
    for (int i = 0; i <= sampleIntervals; ++i) {
        const double x = static_cast<double>(i) / sampleIntervals;
        samples.emplace_back(x, kanoSatisfaction(curve, x));
    }
    return samples;
}

std::vector<QPointF> kanoCurvePoints(KanoCurve curve, const QRectF& plot) {
    std::vector<QPointF> points = kanoSamples(curve);
    // Satisfaction is subtracted because y grows downwards: in a plot 100 high with its top at 8,
    // satisfaction 1 lands at 8, 0 at 58 and -1 at 108.
    for (QPointF& point : points)
        point = QPointF(plot.left() + point.x() * plot.width(),
                        plot.center().y() - point.y() * plot.height() * 0.5);
    return points;
}

QRectF kanoPlotRect(QSizeF size) {
    // Leaves a margin of 8 on each side; the minimum of 1 keeps a tiny or empty size from giving a
    // negative extent.
    return QRectF(8, 8, std::max<qreal>(size.width() - 16, 1), std::max<qreal>(size.height() - 16, 1));
}

QPainterPath kanoAxesPath(const QRectF& plot) {
    QPainterPath path;
    path.moveTo(plot.center().x(), plot.top());
    path.lineTo(plot.center().x(), plot.bottom());
    path.moveTo(plot.left(), plot.center().y());
    path.lineTo(plot.right(), plot.center().y());
    return path;
}

QPainterPath kanoAxisArrowsPath(const QRectF& plot, qreal length) {
    constexpr double pi = std::numbers::pi;
    QPainterPath path;
    // With y growing downwards, -pi / 2 points up.
    path.addPath(arrowHeadPath({plot.center().x(), plot.top()}, -pi / 2, length));
    path.addPath(arrowHeadPath({plot.center().x(), plot.bottom()}, pi / 2, length));
    path.addPath(arrowHeadPath({plot.left(), plot.center().y()}, pi, length));
    path.addPath(arrowHeadPath({plot.right(), plot.center().y()}, 0, length));
    return path;
}

QPainterPath kanoCurveArrowPath(const std::vector<QPointF>& curve, qreal length) {
    if (curve.size() < 2)
        return {};
    // The angle is measured on the points as given, so they must already be in drawing
    // coordinates; in raw samples y grows upwards.
    const QPointF& last = curve.back();
    const QPointF& before = curve[curve.size() - 2];
    return arrowHeadPath(last, std::atan2(last.y() - before.y(), last.x() - before.x()), length);
}

} // namespace tavlin
