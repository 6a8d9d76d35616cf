// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The chart geometry the screens and the printed report share: smooth curves, the radar, the Kano curves
// and the opportunity map.
#include "graphics/chart/ChartGeometry.h"

#include "graphics/chart/KanoCurveGeometry.h"
#include "graphics/chart/OpportunityChartGeometry.h"
#include "graphics/chart/RadarChartGeometry.h"

#include <gtest/gtest.h>
#include <limits>
#include <numbers>

using namespace tavlin;

namespace {

// Checks chart geometry as plain numbers, without drawing: each test builds a small shape whose
// answer can be worked out by hand and compares points, rectangles or path elements with it. Path
// checks rely on the order of elements, a move first and three elements for each cubic segment.
// Out-of-range values and this NaN are fed in as well, since the geometry must turn them into
// defined positions.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Compares each coordinate on its own with a tolerance of 1e-9, for positions that come out of
// sines and divisions. The text names the point when a check fails.
void expectNear(QPointF actual, QPointF expected, const char* what) {
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
}

} // namespace

TEST(ChartGeometry, SmoothCurvesPassThroughTheirPoints) {
    EXPECT_TRUE(smoothClosedPath({{1, 1}}).isEmpty());
    const QPainterPath two = smoothClosedPath({{0, 0}, {10, 0}});
    ASSERT_EQ(two.elementCount(), 2) << "two points give one straight segment";
    EXPECT_TRUE(two.elementAt(1).isLineTo());

    const std::vector<QPointF> triangle{{0, 0}, {10, 0}, {5, 8}};
    const QPainterPath closed = smoothClosedPath(triangle);
    // A move and three cubic segments (three elements each), the last ending on the first point.
    ASSERT_EQ(closed.elementCount(), 1 + 3 * 3);
    // Element 0 is the move, so segment i ends at element 3i + 3: elements 3, 6 and 9 must be
    // points 1, 2 and 0.
    for (std::size_t i = 0; i < 3; ++i) {
        const auto end = closed.elementAt(int(3 * i + 3));
        expectNear({end.x, end.y}, triangle[(i + 1) % 3], "closed curve end");
    }
    const auto firstControl = closed.elementAt(1);
    // The first control point lies a sixth of the way along the line between the point's two
    // neighbours. In a closed curve the neighbour before point 0 is the last point: (10, 0) - (5,
    // 8) = (5, -8), a sixth of which is about (0.83, -1.33).
    expectNear({firstControl.x, firstControl.y}, triangle[0] + (triangle[1] - triangle[2]) / 6, "control 1");

    EXPECT_TRUE(smoothOpenPath({{3, 3}}).isEmpty());
    const std::vector<QPointF> line{{0, 0}, {6, 6}, {12, 0}};
    const QPainterPath open = smoothOpenPath(line);
    ASSERT_EQ(open.elementCount(), 1 + 2 * 3);
    const auto start = open.elementAt(1);
    // An open curve has nothing before its first point, so that point stands in for its own
    // neighbour: a sixth of (6, 6) puts the control at (1, 1).
    expectNear({start.x, start.y}, line[0] + (line[1] - line[0]) / 6, "the first end repeats");
    const auto last = open.elementAt(6);
    expectNear({last.x, last.y}, line[2], "open curve end");
}

TEST(ChartGeometry, KeptInsideAndNearestWithin) {
    const QRectF bounds(0, 0, 100, 50);
    // The rectangle is moved, never resized: its right edge at 110 is 10 too far, so x goes from
    // 90 to 80, and y rises from -5 to 0.
    EXPECT_EQ(keptInside(QRectF(90, -5, 20, 10), bounds), QRectF(80, 0, 20, 10));
    EXPECT_EQ(keptInside(QRectF(-30, 45, 20, 10), bounds), QRectF(0, 40, 20, 10));
    // At 140 wide it cannot fit into 100, so x becomes (100 - 140) / 2 = -20, while y, which fits,
    // stays at 10.
    EXPECT_EQ(keptInside(QRectF(-30, 10, 140, 10), bounds), QRectF(-20, 10, 140, 10)) << "centred when wider";

    // The NaN point must never be picked, and must not hide the points before it.
    const std::vector<QPointF> points{{0, 0}, {60, 0}, {notANumber, 0}};
    EXPECT_EQ(nearestWithin(points, {30, 0}, 30), 0u) << "a tie goes to the first";
    EXPECT_EQ(nearestWithin(points, {90, 0}, 30), 1u) << "exactly at the radius";
    EXPECT_EQ(nearestWithin(points, {90.5, 0}, 30), std::nullopt);
    EXPECT_EQ(nearestWithin({}, {0, 0}, 30), std::nullopt);
}

TEST(RadarChartGeometry, RadiusRingsCornersAndLabels) {
    // All four radii fit half the shorter side less 78, with 40 as the least: 400 gives 200 - 78 =
    // 122, 300 gives 72, and 150 would give -3 and so gets 40.
    const std::pair<QSizeF, qreal> radii[] = {
        {{400, 400}, 122}, {{800, 400}, 122}, {{300, 400}, 72}, {{150, 400}, 40}};
    for (const auto& [area, radius] : radii) {
        const auto radar = RadarChartGeometry::fitting(area);
        EXPECT_DOUBLE_EQ(radar.radius, radius) << area.width();
        EXPECT_EQ(radar.centre, QPointF(area.width() / 2, 200));
    }

    const RadarChartGeometry radar{{200, 200}, 100};
    // Two axes enclose no area, so there is neither ring nor spokes.
    EXPECT_TRUE(radar.ring(1, 2).isEmpty());
    EXPECT_TRUE(radar.spokes(2).isEmpty());
    const QPainterPath ring = radar.ring(0.5, 4);
    // Four corners and the return to the first make five elements.
    EXPECT_EQ(ring.elementCount(), 5);
    // Half of the radius 100 is 50, and y grows downwards, so up from (200, 200) is (200, 150).
    expectNear(ring.elementAt(0), {200, 150}, "the first axis points up");
    expectNear(ring.elementAt(1), {250, 200}, "the next is clockwise");
    expectNear(radar.ring(3, 4).elementAt(0), {200, 100}, "a fraction beyond 1 is the rim");

    // The corners follow the series' own count of values; values are kept within 0...1.
    const auto corners = radar.vertices({0.5, 0, 2, -1, notANumber});
    ASSERT_EQ(corners.size(), 5u);
    expectNear(corners[0], {200, 150}, "half way up");
    expectNear(corners[1], {200, 200}, "zero at the centre");
    expectNear(corners[2], radar.pointOnAxis(2, 5, 100), "above 1 on the rim");
    expectNear(corners[3], {200, 200}, "below 0 at the centre");
    expectNear(corners[4], {200, 200}, "NaN at the centre");

    // With four axes the blocks sit 24 beyond the corners and 16 or 59 further out.
    const RadarChartGeometry screen{{200, 200}, 122};
    // The label's centre moves out by the gap and the block's own extent in that direction: 24 +
    // 16 = 40 upwards or downwards, 24 + 59 = 83 sideways.
    expectNear(screen.labelCentre(0, 4, 24, 59, 16), {200, 200 - 122 - 40}, "top");
    expectNear(screen.labelCentre(1, 4, 24, 59, 16), {200 + 122 + 83, 200}, "right");
    expectNear(screen.labelCentre(2, 4, 24, 59, 16), {200, 200 + 122 + 40}, "bottom");
    expectNear(screen.labelCentre(3, 4, 24, 59, 16), {200 - 122 - 83, 200}, "left");
    // Two axes still get their labels, at the top and the bottom.
    expectNear(screen.labelCentre(1, 2, 24, 59, 16), {200, 200 + 122 + 40}, "second of two");
}

TEST(KanoCurveGeometry, CurvesAxesAndArrowheads) {
    // Each row holds the satisfaction at no fulfilment and at full fulfilment. The must-be curve
    // ends at about -0.097, so it stays below zero even when fully met.
    const std::tuple<KanoCurve, double, double> ends[] = {
        {KanoCurve::reverse, 1, -0.9},
        {KanoCurve::performance, -1, 1},
        {KanoCurve::delighter, -0.1, 0.95},
        {KanoCurve::mustBe, -1, 0.95 * (1 - std::exp(-3.0)) - 1},
        {KanoCurve::indifferent, 0, 0}};
    for (const auto& [curve, first, last] : ends) {
        const auto samples = kanoSamples(curve);
        // 49 samples make 48 equal steps, so sample 24 is exactly the middle.
        ASSERT_EQ(samples.size(), 49u);
        EXPECT_DOUBLE_EQ(samples.front().y(), first) << int(curve);
        EXPECT_NEAR(samples.back().y(), last, 1e-12) << int(curve);
        EXPECT_DOUBLE_EQ(samples[24].x(), 0.5);
    }
    EXPECT_DOUBLE_EQ(kanoSatisfaction(KanoCurve::performance, 7), 1) << "fulfilment is kept within 0...1";
    // NaN counts as no fulfilment, where the performance curve is at -1.
    EXPECT_DOUBLE_EQ(kanoSatisfaction(KanoCurve::performance, notANumber), -1);

    const QRectF plot = kanoPlotRect({216, 148});
    // A margin of 8 on every side leaves 216 - 16 = 200 by 148 - 16 = 132. The 10 by 10 canvas
    // below would give -6, so the size is held at 1.
    EXPECT_EQ(plot, QRectF(8, 8, 200, 132));
    EXPECT_EQ(kanoPlotRect({10, 10}), QRectF(8, 8, 1, 1)) << "a narrow canvas still has a plot";
    const auto performance = kanoCurvePoints(KanoCurve::performance, plot);
    expectNear(performance.front(), plot.bottomLeft(), "y = -1 on the bottom edge");
    expectNear(performance.back(), plot.topRight(), "y = 1 on the top edge");

    // The indifferent curve ends pointing right, the reverse one down and to the right.
    const auto flat = kanoCurveArrowPath(kanoCurvePoints(KanoCurve::indifferent, plot), 6.4);
    ASSERT_EQ(flat.elementCount(), 4);
    // Element 0 is the tip and elements 1 and 2 are the back corners. For a flat curve the corners
    // lie to the left of the tip and equally far above and below it.
    EXPECT_LT(flat.elementAt(1).x, flat.elementAt(0).x);
    EXPECT_NEAR(flat.elementAt(1).y + flat.elementAt(2).y, 2 * flat.elementAt(0).y, 1e-9);
    const auto falling = kanoCurveArrowPath(kanoCurvePoints(KanoCurve::reverse, plot), 6.4);
    EXPECT_LT(falling.elementAt(1).x, falling.elementAt(0).x);
    EXPECT_LT(falling.elementAt(2).y, falling.elementAt(0).y);
    // One point gives no direction to aim an arrowhead along.
    EXPECT_TRUE(kanoCurveArrowPath({{1, 1}}, 6.4).isEmpty());

    // Each axis arrowhead has its tip on a line end and its corners 3.6858 back and 2.0136 aside.
    const QPainterPath arrows = kanoAxisArrowsPath(plot);
    // Four arrowheads of four elements each, so the tips are at elements 0, 4, 8 and 12.
    ASSERT_EQ(arrows.elementCount(), 16);
    expectNear(arrows.elementAt(0), {plot.center().x(), plot.top()}, "top tip");
    // These are the legs of a side 4.2 long at half a radian from the axis: 4.2 cos 0.5 = 3.6858
    // and 4.2 sin 0.5 = 2.0136. The tolerance allows for the four decimals.
    EXPECT_NEAR(arrows.elementAt(1).y - plot.top(), 3.6858, 1e-4);
    EXPECT_NEAR(std::abs(arrows.elementAt(1).x - plot.center().x()), 2.0136, 1e-4);
    expectNear(arrows.elementAt(12), {plot.right(), plot.center().y()}, "right tip");
}

TEST(OpportunityChartGeometry, ScalesBubblesLabelsAndMarks) {
    // The domain runs from -0.04 to 1.04, which is 1.08 wide, so 108 pixels give 100 a unit. A
    // value of 0.5 lands at (0.5 + 0.04) * 100 = 54, and y is counted from the bottom.
    const OpportunityChartGeometry chart{QRectF(0, 0, 108, 108)};
    expectNear(chart.position(-0.04, -0.04), {0, 108}, "the domain's low end");
    expectNear(chart.position(0.5, 0.5), {54, 54}, "the split in the middle");
    expectNear(chart.position(1.04, 1.04), {108, 0}, "the domain's high end");
    expectNear(chart.position(1.5, -0.5), {154, 154}, "outside values do not widen the scales");
    // The huge value is held at 1.04 + 1.08 = 2.12, which is 216 above the bottom edge, or y =
    // -108.
    expectNear(chart.position(notANumber, 1e300), {4, -108}, "NaN is 0, huge is one domain past the end");
    const auto cells = chart.cells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[1], QRectF(54, 0, 54, 54)) << "the top right cell";
    EXPECT_EQ(cells[2], QRectF(0, 54, 54, 54)) << "the bottom left cell";

    const OpportunityChartGeometry tall{QRectF(0, 0, 300, 200)};
    // The label's centre is the bubble's radius plus 12 away from the bubble's centre: 100 - 10 -
    // 12 = 78. In the next case that would be 18, too near the top, so it goes to 40 + 22 = 62.
    EXPECT_EQ(tall.labelCentre({100, 100}, 20), QPointF(100, 78)) << "above";
    EXPECT_EQ(tall.labelCentre({100, 40}, 20), QPointF(100, 62)) << "below when above crowds the top";
    // Below the bubble would be 20 + 19 + 12 = 51, which the limit of 60 - 12 brings back to 48.
    EXPECT_EQ(OpportunityChartGeometry{QRectF(0, 0, 300, 60)}.labelCentre({100, 20}, 38), QPointF(100, 48))
        << "never lower than 12 above the bottom";

    // Both 0.25 and 0.75 belong to the middle band.
    for (const auto& [value, label] :
         {std::pair{0.0, "Low"}, {0.24, "Low"}, {0.25, "Mid"}, {0.5, "Mid"}, {0.75, "Mid"}, {1.0, "High"}})
        EXPECT_EQ(opportunityAxisLabel(value), QString::fromLatin1(label)) << value;

    EXPECT_DOUBLE_EQ(opportunityBubbleDiameter(10, 10, false), 38);
    // The diameter grows evenly from 15 to 38 with the share of the heaviest weight: 15 + 23 * 5 /
    // 10 = 26.5. The flag enlarges the result by 12 percent.
    EXPECT_DOUBLE_EQ(opportunityBubbleDiameter(5, 10, false), 26.5);
    EXPECT_DOUBLE_EQ(opportunityBubbleDiameter(0, 10, false), 15);
    EXPECT_DOUBLE_EQ(opportunityBubbleDiameter(10, 10, true), 38 * 1.12);
    EXPECT_DOUBLE_EQ(opportunityBubbleDiameter(1, 1, false), 38) << "weights of 0 and 1 divide by 1";
    EXPECT_DOUBLE_EQ(opportunityBubbleDiameter(-4, 10, false), 15);
    EXPECT_EQ(heaviestWeight({}), 0);
    // Negative weights never make a negative maximum, which would turn the shares round.
    EXPECT_EQ(heaviestWeight({-3, -1}), 0);

    using Indices = std::vector<std::size_t>;
    // On equal weights the lower index comes first, and asking for more than there are gives what
    // there is.
    EXPECT_EQ(heaviestIndices({5, 9, 9}, 2), (Indices{1, 2}));
    EXPECT_EQ(heaviestIndices({7, 3, 7}, 2), (Indices{0, 2}));
    EXPECT_EQ(heaviestIndices({4}, 2), (Indices{0}));
    EXPECT_EQ(heaviestIndices({}, 2), Indices{});
}
