// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The textbook Kano curves: satisfaction (−1 at the bottom, 1 at the top) against fulfilment (0 at the
// left, 1 at the right) for each requirement category, sampled and fitted into a plot rectangle, with the
// crossed axes they are drawn on. Shared by the screen and the printed report; knows no widgets.

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

namespace tavlin {

enum class KanoCurve { reverse, performance, delighter, mustBe, indifferent };

// The curves drawn dashed behind another category's own curve, in drawing order.
inline constexpr KanoCurve kanoReferenceCurves[] = {KanoCurve::mustBe, KanoCurve::performance,
                                                    KanoCurve::delighter};

// The satisfaction at a fulfilment, which is kept within 0...1.
double kanoSatisfaction(KanoCurve curve, double fulfilment);
// 49 evenly spaced samples from fulfilment 0 to 1, as (fulfilment, satisfaction).
std::vector<QPointF> kanoSamples(KanoCurve curve);
// The samples placed in `plot`: satisfaction 1 on its top edge, 0 on its middle, −1 on its bottom edge.
std::vector<QPointF> kanoCurvePoints(KanoCurve curve, const QRectF& plot);

// The plot inside a canvas of `size`: 8 in from every edge, at least 1 wide and high.
QRectF kanoPlotRect(QSizeF size);
// The vertical and horizontal centre lines of `plot`.
QPainterPath kanoAxesPath(const QRectF& plot);
// The four arrowheads on the ends of those lines, pointing outwards, `length` long.
QPainterPath kanoAxisArrowsPath(const QRectF& plot, qreal length = 4.2);
// The arrowhead on the last point of a curve, along its last chord; empty below two points.
QPainterPath kanoCurveArrowPath(const std::vector<QPointF>& curve, qreal length);

} // namespace tavlin
