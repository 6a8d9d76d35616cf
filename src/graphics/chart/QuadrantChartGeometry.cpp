// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/chart/QuadrantChartGeometry.h"

#include "core/NumberText.h"
#include "core/Numbers.h"
#include "graphics/chart/ChartGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavlin {

namespace {

// make(), position() and shows() all read a point through this function and deltaOf(), so the axes
// are fitted to the same kept values that are drawn.
double shareOf(const QuadrantChartPoint& point) {
    return clampTo(point.mentionRate, 0.0, 1.0);
}

double deltaOf(const QuadrantChartPoint& point) {
    return clampTo(point.ratingDelta, -QuadrantChartScale::deltaLimit, QuadrantChartScale::deltaLimit);
}

} // namespace

double QuadrantChartScale::clampedZoom(double zoom) {
    // The replacement has to come before the clamp, because std::clamp hands NaN back unchanged.
    return std::clamp(finiteOr(zoom, minimumZoom), minimumZoom, maximumZoom);
}

QuadrantChartScale QuadrantChartScale::make(const std::vector<QuadrantChartPoint>& points, double zoom) {
    QuadrantChartScale scale;
    // Without points the axis is laid out for a full share, 115 percent before the zoom.
    double largestRate = points.empty() ? 1.0 : 0.0;
    double smallestDelta = 0;
    double largestDelta = 0;
    if (!points.empty())
        smallestDelta = largestDelta = deltaOf(points.front());
    for (const QuadrantChartPoint& point : points) {
        largestRate = std::max(largestRate, shareOf(point));
        smallestDelta = std::min(smallestDelta, deltaOf(point));
        largestDelta = std::max(largestDelta, deltaOf(point));
    }
    // The largest share gets 15 percent of headroom, and the floor of 1 keeps xMax above zero for
    // the division in position(). A largest share of 0.4 gives 46 percent; at zoom 2 the axis ends
    // at 23, which leaves a share of 0.3 out.
    const double maxPercent = std::max(largestRate * 100 * 1.15, 1.0);
    scale.xMax = maxPercent / clampedZoom(zoom);
    if (points.empty())
        return scale;
    // These limits keep zero inside the axis and the two ends at least 1 apart, even when all
    // deltas are equal or of one sign. Deltas of 2 and 3 give -0.5 to 3.75.
    scale.yMin = std::min(smallestDelta * 1.25, -0.5);
    scale.yMax = std::max(largestDelta * 1.25, 0.5);
    return scale;
}

QPointF QuadrantChartScale::position(const QRectF& plot, double mentionPercent, double ratingDelta) const {
    const double x = plot.left() + finiteOr(mentionPercent) / xMax * plot.width();
    const double y = plot.bottom() - (finiteOr(ratingDelta) - yMin) / (yMax - yMin) * plot.height();
    return {x, y};
}

QPointF QuadrantChartScale::position(const QRectF& plot, const QuadrantChartPoint& point) const {
    // Shares are stored as fractions while the axis counts in percent, hence the factor of 100.
    return position(plot, shareOf(point) * 100, deltaOf(point));
}

bool QuadrantChartScale::shows(const QuadrantChartPoint& point) const {
    // The tiny slack keeps a share that lies on the right edge from being dropped through
    // rounding.
    return shareOf(point) * 100 <= xMax * (1 + 1e-9);
}

double QuadrantChartScale::medianRule(double medianMentionPercent) const {
    return std::clamp(finiteOr(medianMentionPercent), 0.0, xMax);
}

std::optional<std::size_t> QuadrantChartScale::hit(const std::vector<QuadrantChartPoint>& points,
                                                   const QRectF& plot, QPointF tap) const {
    std::vector<QPointF> positions;
    // Hidden points are skipped, so an index into `positions` is not an index into `points`; this
    // list leads back. If point 0 is hidden, a nearest position of 0 means point 1.
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!shows(points[i]))
            continue;
        positions.push_back(position(plot, points[i]));
        shown.push_back(i);
    }
    const auto nearest = nearestWithin(positions, tap, tapRadius);
    return nearest ? std::optional(shown[*nearest]) : std::nullopt;
}

double bubbleArea(double mentionRate) {
    // The share is not capped at 1 here; the limit on the area does that work. A share of 0 gives
    // 80, 0.5 gives 530 and 1 gives 980.
    return std::min(std::max(finiteOr(mentionRate), 0.0) * 900 + 80, 1200.0);
}

double bubbleRadius(double mentionRate) {
    return std::sqrt(bubbleArea(mentionRate) / std::numbers::pi);
}

AxisMarks AxisMarks::every(double step, double low, double high) {
    AxisMarks marks{.step = step, .values = {}};
    low = finiteOr(low);
    high = finiteOr(high);
    // Written as a negated comparison so that a NaN step is refused too.
    if (!(step > 0) || !std::isfinite(step) || high < low)
        return marks;
    // Each value as a multiple of the step, so that no sum of steps drifts off the value a label reads.
    const double first = std::ceil(low / step - 1e-9);
    // The slack keeps the last mark when a product rounds just above it: 3 × 0.1 comes out
    // slightly over 0.3. The cap ends the loop for a step that is tiny against the range. Rounding
    // up from a small negative low gives a negative zero, which is stored as plain 0.
    for (double k = first; k * step <= high + step * 1e-9 && marks.values.size() < 64; ++k)
        marks.values.push_back(k == 0 ? 0.0 : k * step);
    return marks;
}

AxisMarks AxisMarks::about(int count, double low, double high) {
    low = finiteOr(low);
    high = finiteOr(high);
    // An empty or reversed range, or a count below 1, would break the logarithm below, so only the
    // low end is marked.
    if (!(high > low) || count < 1)
        return {.step = 1, .values = {low}};
    // The power of ten at or below the ideal spacing: 0 to 46 with four values asked gives 11.5,
    // so 10.
    const double magnitude = std::pow(10.0, std::floor(std::log10((high - low) / count)));
    // The step whose number of values comes nearest the asked one; the finer of two as near.
    const auto valuesWith = [&](double step) { return std::floor(high / step) - std::ceil(low / step) + 1; };
    double step = magnitude;
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        const double candidate = factor * magnitude;
        // Strictly nearer, so a tie leaves the finer step. For 0 to 46 and a count of 4, a step of
        // 10 gives five values and 20 gives three; both are one off, and 10 stays.
        if (std::abs(valuesWith(candidate) - count) < std::abs(valuesWith(step) - count))
            step = candidate;
    }
    return every(step, low, high);
}

int AxisMarks::decimals() const {
    constexpr int most = 6;
    double scaled = std::abs(step);
    // Shifts the step by one decimal place at a time until it is whole within a small tolerance,
    // since most decimal fractions have no exact binary form. 0.25 becomes 2.5, then 25, so the
    // answer is 2.
    for (int digits = 0; digits < most; ++digits, scaled *= 10)
        if (std::abs(scaled - std::round(scaled)) <= 1e-6 * std::max(scaled, 1.0))
            return digits;
    return most;
}

QString percentAxisLabel(double value, int decimals) {
    if (std::isnan(value))
        return {};
    return percentText(value, std::max(decimals, 0));
}

QString deltaAxisLabel(double value, int decimals) {
    if (std::isnan(value))
        return {};
    return decimalText(value, std::max(decimals, 1), interfaceLanguage(), Sign::whenNotZero);
}

} // namespace tavlin
