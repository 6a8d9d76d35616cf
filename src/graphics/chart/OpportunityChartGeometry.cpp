// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/chart/OpportunityChartGeometry.h"

#include "core/Numbers.h"
#include "language/Localized.h"

#include <algorithm>
#include <numeric>

namespace tavlin {

namespace {

// Where a value of `low...high` lies along a side of `length` starting at 0; beyond the domain by at most one
// domain.
qreal along(double value, double low, double high, qreal length) {
    // An empty or reversed domain counts as one unit wide, so the division below never meets a
    // zero or negative span.
    const double span = high > low ? high - low : 1.0;
    // On the screen's scale the span is 1.08, so a demand of 5 is kept at -0.04 + 2.16 = 2.12 and
    // lands two lengths from the start, while 0.5 lands on half the length.
    const double kept = clampTo(value, low - span, low + 2 * span);
    return (kept - low) / span * length;
}

} // namespace

QPointF OpportunityChartGeometry::position(double demand, double satisfaction) const {
    // Vertical coordinates grow downwards, so satisfaction is measured up from the bottom edge.
    return {plot.left() + along(demand, low, high, plot.width()),
            plot.bottom() - along(satisfaction, low, high, plot.height())};
}

std::vector<QRectF> OpportunityChartGeometry::cells() const {
    const QSizeF half(plot.width() / 2, plot.height() / 2);
    const QPointF middle = plot.center();
    return {QRectF(plot.topLeft(), half), QRectF(QPointF(middle.x(), plot.top()), half),
            QRectF(QPointF(plot.left(), middle.y()), half), QRectF(middle, half)};
}

QPointF OpportunityChartGeometry::labelCentre(QPointF centre, qreal diameter) const {
    qreal y = centre.y() - diameter / 2 - 12;
    // With the plot's top at 0, a bubble at y 40 and 30 across would have its label at 13; that is
    // under 26, so the label moves to 67.
    if (y < plot.top() + 26)
        y = centre.y() + diameter / 2 + 12;
    return {centre.x(), std::min(y, plot.bottom() - 12)};
}

QString opportunityAxisLabel(double value) {
    if (value < 0.25)
        return localized("Low");
    if (value > 0.75)
        return localized("High");
    return localized("Mid");
}

std::int64_t heaviestWeight(const std::vector<std::int64_t>& weights) {
    // The empty check must come first, since max_element would return the end iterator. Weights
    // that are all negative give 0.
    return weights.empty() ? 0 : std::max<std::int64_t>(*std::max_element(weights.begin(), weights.end()), 0);
}

qreal opportunityBubbleDiameter(std::int64_t weight, std::int64_t heaviest, bool selected) {
    // The divisor is never below 1. When the heaviest is 1, a weight of 1 gets the full 38 and a
    // weight of 0 gets 15.
    const double divisor = heaviest < 2 ? 1.0 : static_cast<double>(heaviest);
    const double share = std::clamp(static_cast<double>(weight) / divisor, 0.0, 1.0);
    const qreal diameter = share * 23 + 15;
    return selected ? diameter * 1.12 : diameter;
}

std::vector<std::size_t> heaviestIndices(const std::vector<std::int64_t>& weights, std::size_t count) {
    std::vector<std::size_t> order(weights.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Positions are sorted rather than the weights, so callers can look up their own items:
    // weights 3, 9, 9 give the order 1, 2, 0.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });
    // Capped at the size, because growing the vector would append zeros that read as position 0.
    order.resize(std::min(count, order.size()));
    return order;
}

} // namespace tavlin
