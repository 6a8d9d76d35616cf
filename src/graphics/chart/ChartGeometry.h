// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Drawing primitives every painted chart shares, on screen and in the printed reports: smooth curves
// through given points, arrowheads, keeping a label inside its plot and picking the point nearest a click.
// Knows no widgets.

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <optional>
#include <vector>

namespace tavlin {

// A closed Catmull–Rom curve through every point, as cubic segments with control points a sixth of the
// neighbouring chord away. Two points give one straight open segment, fewer nothing.
QPainterPath smoothClosedPath(const std::vector<QPointF>& points);
// The open form: the ends repeat the end points, so the curve leaves and arrives along the end chords.
// Fewer than two points give nothing.
QPainterPath smoothOpenPath(const std::vector<QPointF>& points);
// A closed triangle with its tip on `tip`, pointing along `angle` (radians), its two other corners
// `length` back at ±0.5 radian.
QPainterPath arrowHeadPath(QPointF tip, qreal angle, qreal length);

// `rect` moved the least so that it lies inside `bounds`; centred across a side of `bounds` that is too
// short for it.
QRectF keptInside(QRectF rect, const QRectF& bounds);

// The index of the point nearest `tap` when it lies within `radius`; the first of equally near ones.
std::optional<std::size_t> nearestWithin(const std::vector<QPointF>& points, QPointF tap, qreal radius);

} // namespace tavlin
