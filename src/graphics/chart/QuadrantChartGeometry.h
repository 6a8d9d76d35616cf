// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The geometry of the Treasure quadrant chart: one bubble per tag, placed by its mention share (across) and
// its rating delta (up), with rules at the median share and at zero. The screen draws by its scale and
// marks; the printed report shares its mapping and labels on rounder axes of its own. Knows no widgets.
// Numbers from outside are taken as finite (NaN counts as 0) and kept to what a tag can hold: a share of
// 0...1 and a rating delta of -4...4.
//
//   const auto scale = QuadrantChartScale::make(quadrantChartPoints(report.tags), zoom);
//   const QPointF at = scale.position(plot, point);

#include <QPointF>
#include <QRectF>
#include <QString>
#include <iterator>
#include <optional>
#include <vector>

namespace tavlin {

struct QuadrantChartPoint {
    double mentionRate = 0; // a fraction 0...1
    double ratingDelta = 0;
};

// The points of things with a `mentionRate` and a `ratingDelta`, such as a report's tags, in their order.
template <class Range>
std::vector<QuadrantChartPoint> quadrantChartPoints(const Range& items) {
    std::vector<QuadrantChartPoint> points;
    points.reserve(std::size(items));
    for (const auto& item : items)
        points.push_back({item.mentionRate, item.ratingDelta});
    return points;
}

struct QuadrantChartScale {
    static constexpr double minimumZoom = 1;
    static constexpr double maximumZoom = 3;
    static constexpr double tapRadius = 30;
    static constexpr double deltaLimit = 4; // ratings run from 1 to 5

    double xMax = 115; // percent; the axis starts at 0
    double yMin = -0.625;
    double yMax = 0.625;

    // Zoom narrows only the horizontal axis.
    static QuadrantChartScale make(const std::vector<QuadrantChartPoint>& points, double zoom);
    // The zoom factor kept within 1...3.
    static double clampedZoom(double zoom);

    // Where a share in percent and a delta fall inside `plot`.
    QPointF position(const QRectF& plot, double mentionPercent, double ratingDelta) const;
    QPointF position(const QRectF& plot, const QuadrantChartPoint& point) const;
    // Whether the point lies inside the horizontal domain; a zoom leaves the larger shares out.
    bool shows(const QuadrantChartPoint& point) const;
    // The median rule's share: the median, kept between the edges.
    double medianRule(double medianMentionPercent) const;

    // The nearest shown point within the tap radius of `tap`; the first of equally near ones.
    std::optional<std::size_t> hit(const std::vector<QuadrantChartPoint>& points, const QRectF& plot,
                                   QPointF tap) const;
};

// A bubble's area in square pixels (points on a page): the share × 900 + 80, at most 1200.
double bubbleArea(double mentionRate);
// The radius of a circle of that area.
double bubbleRadius(double mentionRate);

// The values an axis marks, evenly `step` apart, and the decimals that write every one of them exactly.
struct AxisMarks {
    double step = 1;
    std::vector<double> values;

    // Every multiple of `step` from `low` to `high` (at most 64 of them).
    static AxisMarks every(double step, double low, double high);
    // About `count` round values from `low` to `high`: a step of 1, 2 or 5 times a power of ten, so that a
    // label with the step's decimals reads each value as it is.
    static AxisMarks about(int count, double low, double high);
    // The fewest decimals that write the step, and so every value, exactly: 0 for 5, 1 for 0.5, 2 for 0.05.
    int decimals() const;
};

// "25%", "0.5%" and "+0.5" in the interface language (de "+0,5") with the given decimals, a delta with at
// least one; a zero has no sign. In Arabic the sign carries a left-to-right mark, so it stays before the
// figure in a right-to-left line.
QString percentAxisLabel(double value, int decimals = 0);
QString deltaAxisLabel(double value, int decimals = 1);

} // namespace tavlin
