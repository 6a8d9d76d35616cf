// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The quadrant chart's scales, zoom, bubble sizes, median rule, hit testing and axis labels.
#include "graphics/chart/QuadrantChartGeometry.h"

#include "core/Format.h"
#include "core/InterfaceLocale.h"
#include "tests/graphics/LineCursor.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <limits>
#include <string_view>

using namespace tavlin;

TEST(QuadrantChartGeometry, DomainsFollowTheTagsAndOnlyTheShareAxisZooms) {
    const auto none = QuadrantChartScale::make({}, 1);
    // With no points the axis is laid out for a share of 1: 100 % and 15 % headroom give 115. The
    // delta axis falls back to 0.5 each way with 25 % headroom, hence 0.625.
    EXPECT_DOUBLE_EQ(none.xMax, 115);
    EXPECT_DOUBLE_EQ(none.yMin, -0.625);
    EXPECT_DOUBLE_EQ(none.yMax, 0.625);

    EXPECT_DOUBLE_EQ(QuadrantChartScale::make({{0.005, 0}, {0.008, 0.1}}, 1).xMax, 1)
        << "never an empty axis";

    const auto one = QuadrantChartScale::make({{0.4, -0.2}}, 1);
    EXPECT_NEAR(one.xMax, 46, 1e-9);
    // -0.2 with its headroom reaches just -0.25, so both ends rest at the least extent of 0.5.
    // Below, -2 and 1.6 are past it and grow to -2.5 and 2.0 separately; the zoom of 2 halves 46
    // to 23 and leaves the deltas alone.
    EXPECT_DOUBLE_EQ(one.yMin, -0.5);
    EXPECT_DOUBLE_EQ(one.yMax, 0.5);
    const auto wide = QuadrantChartScale::make({{0.4, -2}, {0.1, 1.6}}, 2);
    EXPECT_NEAR(wide.xMax, 23, 1e-9);
    EXPECT_DOUBLE_EQ(wide.yMin, -2.5);
    EXPECT_DOUBLE_EQ(wide.yMax, 2.0);

    EXPECT_EQ(QuadrantChartScale::clampedZoom(5), 3);
    EXPECT_EQ(QuadrantChartScale::clampedZoom(0.4), 1);
    EXPECT_EQ(QuadrantChartScale::clampedZoom(std::numeric_limits<double>::quiet_NaN()), 1);
    // 1e308 * 10 overflows to infinity, so this one point has a NaN share and an infinite delta,
    // and the upper ends of both axes must still be finite.
    const auto nan = QuadrantChartScale::make({{std::numeric_limits<double>::quiet_NaN(), 1e308 * 10}}, 1);
    EXPECT_TRUE(std::isfinite(nan.xMax) && std::isfinite(nan.yMax));
}

TEST(QuadrantChartGeometry, BubblesRulesAndTaps) {
    EXPECT_DOUBLE_EQ(bubbleArea(0.4), 440);
    EXPECT_DOUBLE_EQ(bubbleArea(2), 1200);
    EXPECT_DOUBLE_EQ(bubbleArea(-1), 80);

    const auto zoomed = QuadrantChartScale::make({{0.4, 0}}, 3);
    // 40 * 1.15 / 3 puts xMax near 15.3, so 40 is off the range and 10 is inside it.
    EXPECT_DOUBLE_EQ(zoomed.medianRule(40), zoomed.xMax) << "a median beyond the range sits on the edge";
    EXPECT_DOUBLE_EQ(zoomed.medianRule(10), 10);
    EXPECT_DOUBLE_EQ(zoomed.medianRule(-5), 0)
        << "a median below zero, as a damaged file may hold, sits on the left edge";

    const QRectF plot(0, 0, 460, 200);
    const std::vector<QuadrantChartPoint> points{{0.1, 0}, {0.3, 0}, {0.1, 0}};
    const auto scale = QuadrantChartScale::make(points, 1);
    // xMax is 34.5 here, which puts the points at x 133.3 and 400 on the 460 wide plot, far enough
    // apart that a tap near one cannot reach the other. points[2] repeats points[0] to force a
    // tie.
    const QPointF first = scale.position(plot, points[0]);
    const QPointF second = scale.position(plot, points[1]);
    EXPECT_EQ(scale.hit(points, plot, first), 0u) << "the first of equally near points wins";
    EXPECT_EQ(scale.hit(points, plot, second - QPointF(29, 0)), 1u);
    EXPECT_EQ(scale.hit(points, plot, second + QPointF(30, 0)), 1u);
    EXPECT_FALSE(scale.hit(points, plot, second + QPointF(0, 31))) << "31 pixels away picks nothing";
    EXPECT_FALSE(scale.hit({}, plot, first));
}

// A share or delta no tag can hold is drawn at the edge of what one can, so it cannot squeeze every other
// bubble into one spot.
TEST(QuadrantChartGeometry, OutsideNumbersAreKeptToWhatATagCanHold) {
    const QRectF plot(0, 0, 460, 200);
    const std::vector<QuadrantChartPoint> points{{1e308, 1e308}, {0.2, -1e308}, {0.1, 0.5}};
    // A share is capped at 1 and a delta at 4 each way before the headroom is added, giving 115
    // and 5. The first point then lies at x 100 / 115 * 460 = 400 and y (5 - 4) / 10 * 200 = 20.
    const auto scale = QuadrantChartScale::make(points, 1);
    EXPECT_DOUBLE_EQ(scale.xMax, 115);
    EXPECT_DOUBLE_EQ(scale.yMin, -5);
    EXPECT_DOUBLE_EQ(scale.yMax, 5);
    EXPECT_NEAR(scale.position(plot, points[0]).x(), 400, 1e-9);
    EXPECT_NEAR(scale.position(plot, points[0]).y(), 20, 1e-9);
    EXPECT_NEAR(scale.position(plot, points[2]).y(), 90, 1e-9) << "the ordinary tag keeps its place";
    EXPECT_DOUBLE_EQ(bubbleArea(std::numeric_limits<double>::quiet_NaN()), 80);
}

TEST(QuadrantChartGeometry, AZoomLeavesTheLargerSharesOutOfDrawingAndTaps) {
    const QRectF plot(0, 0, 460, 200);
    const std::vector<QuadrantChartPoint> points{{0.8, 0}, {0.2, 0}};
    const auto whole = QuadrantChartScale::make(points, 1);
    // xMax is 92 for the whole chart and about 30.7 at zoom 3, so a share of 80 % maps to x 1200,
    // past the plot's right edge at 460, and 20 % to x 300.
    const auto zoomed = QuadrantChartScale::make(points, 3);
    EXPECT_TRUE(whole.shows(points[0]));
    EXPECT_FALSE(zoomed.shows(points[0]));
    EXPECT_TRUE(zoomed.shows(points[1]));
    // Where the large share would sit, beyond the plot's right edge, a tap finds nothing.
    const QPointF beyond = zoomed.position(plot, points[0]);
    EXPECT_GT(beyond.x(), plot.right());
    // The tap is right on the point's position, so distance cannot reject it; hit() has to leave
    // out points that shows() refuses.
    EXPECT_FALSE(zoomed.hit(points, plot, beyond));
    EXPECT_FALSE(zoomed.hit(points, plot, QPointF(plot.right(), beyond.y())));
    EXPECT_EQ(zoomed.hit(points, plot, zoomed.position(plot, points[1])), 1u);
}

namespace {

struct ChartAxes {
    QStringList shares;
    QStringList deltas;
};

// The labels the screen's chart writes under and beside its grid lines, and each label read back as a
// number, which must be the value its line is at.
ChartAxes screenAxes(const std::vector<QuadrantChartPoint>& points, double zoom) {
    const auto scale = QuadrantChartScale::make(points, zoom);
    // Four is a target for the number of marks, not a promise: 0 to 115 gets three and 0 to 23
    // gets five.
    const AxisMarks shares = AxisMarks::about(4, 0, scale.xMax);
    const AxisMarks deltas = AxisMarks::about(4, scale.yMin, scale.yMax);
    ChartAxes axes;
    for (const double value : shares.values) {
        axes.shares << percentAxisLabel(value, shares.decimals());
        EXPECT_NEAR(QString(axes.shares.back()).remove(u'%').toDouble(), value, 1e-9)
            << axes.shares.back().toStdString();
    }
    for (const double value : deltas.values) {
        axes.deltas << deltaAxisLabel(value, deltas.decimals());
        EXPECT_NEAR(axes.deltas.back().toDouble(), value, 1e-9) << axes.deltas.back().toStdString();
    }
    return axes;
}

} // namespace

TEST(QuadrantChartGeometry, EveryAxisLabelReadsTheValueItsLineIsAt) {
    struct Case {
        double largestShare;
        double zoom;
        const char* shares;
    };
    // The upper end is the largest share in percent times 1.15, at least 1, then divided by the
    // zoom: 0.005 at zoom 3 gives 0 to 0.33 and marks a tenth apart.
    const Case shareCases[] = {
        {0.005, 1, "0.0% 0.5% 1.0%"}, // the smallest axis, 0 to 1 %
        {0.005, 3, "0.0% 0.1% 0.2% 0.3%"},
        {0.08, 1, "0% 2% 4% 6% 8%"},
        {0.09, 1, "0% 5% 10%"}, // 0 to 10.35 %: never 2.5 and 7.5 written "3%" and "8%"
        {0.4, 1, "0% 10% 20% 30% 40%"},
        {0.4, 2, "0% 5% 10% 15% 20%"},
        {1, 1, "0% 50% 100%"},
    };
    for (const Case& c : shareCases)
        EXPECT_EQ(screenAxes({{c.largestShare, 0}}, c.zoom).shares.join(u' '), QString::fromLatin1(c.shares))
            << c.largestShare << " at " << c.zoom;
    EXPECT_EQ(screenAxes({}, 1).shares.join(u' '), u"0% 50% 100%");

    struct Deltas {
        std::vector<double> deltas;
        const char* labels;
    };
    // The step follows the marks that fit, not just the width: -0.5 to 0.5 holds five at 0.2,
    // while the equally wide share axis 0 to 1 would hold six and takes 0.5 instead.
    const Deltas deltaCases[] = {
        {{}, "-0.5 0.0 +0.5"}, // no tags: -0.625 to 0.625, never "-0.2" for -0.25
        {{-0.2}, "-0.4 -0.2 0.0 +0.2 +0.4"},
        {{-1.7, 0.9}, "-2.0 -1.0 0.0 +1.0"},
        {{-4, 4}, "-4.0 -2.0 0.0 +2.0 +4.0"},
        {{0.3, 2.2}, "0.0 +1.0 +2.0"},
    };
    for (const Deltas& c : deltaCases) {
        std::vector<QuadrantChartPoint> points;
        for (const double delta : c.deltas)
            points.push_back({0.1, delta});
        EXPECT_EQ(screenAxes(points, 1).deltas.join(u' '), QString::fromLatin1(c.labels)) << c.labels;
    }
}

TEST(QuadrantChartGeometry, AxisMarksAtAStepAndTheirDecimals) {
    EXPECT_EQ(AxisMarks::every(2, 0, 10).values, (std::vector<double>{0, 2, 4, 6, 8, 10}));
    EXPECT_EQ(AxisMarks::every(0.5, -1, 1).values, (std::vector<double>{-1, -0.5, 0, 0.5, 1}));
    // Tenths stay the tenths a label writes after many steps.
    const AxisMarks tenths = AxisMarks::every(0.1, 0, 3);
    ASSERT_EQ(tenths.values.size(), 31u);
    EXPECT_EQ(tenths.values[30], 3.0);
    EXPECT_EQ(tenths.decimals(), 1);
    EXPECT_EQ(AxisMarks::every(20, 0, 80).decimals(), 0);
    EXPECT_EQ(AxisMarks::every(0.05, 0, 1).decimals(), 2);
    // A range without width still gets one mark, while a step of zero or NaN gives none, as it
    // could never advance from one mark to the next.
    EXPECT_EQ(AxisMarks::about(4, 1, 1).values, (std::vector<double>{1}));
    EXPECT_TRUE(AxisMarks::every(0, 0, 1).values.empty());
    EXPECT_TRUE(AxisMarks::every(std::numeric_limits<double>::quiet_NaN(), 0, 1).values.empty());

    // Takes a number already in percent, unlike QuadrantChartPoint, whose shares are fractions
    // such as 0.25.
    EXPECT_EQ(percentAxisLabel(25), u"25%");
    EXPECT_EQ(percentAxisLabel(2.5, 1), u"2.5%");
    EXPECT_EQ(deltaAxisLabel(0.5), u"+0.5");
    EXPECT_EQ(deltaAxisLabel(0), u"0.0"); // a zero has no sign
    EXPECT_EQ(deltaAxisLabel(-0.25, 2), u"-0.25");
    EXPECT_EQ(deltaAxisLabel(2, 0), u"+2.0"); // a delta always has its tenths
    EXPECT_TRUE(percentAxisLabel(std::numeric_limits<double>::quiet_NaN()).isEmpty());
}

namespace {

// Where the character at `index` starts in a right-to-left line of `text`.
qreal rightToLeftX(const QString& text, int index) {
    return test::cursorX(text, index, Qt::RightToLeft);
}

} // namespace

// The axis reads as the interface language writes numbers, and in a right-to-left line (the Arabic
// chart) each sign stays before its figure: "-0.5", never "0.5-".
TEST(QuadrantChartGeometry, AxisLabelsInTheInterfaceLanguage) {
    struct Case {
        const char* language;
        QString minus;
        QString plus;
        QString percent;
        QString tenths;
    };
    // German and Russian write a decimal comma and a no-break space before the percent sign, and
    // Turkish puts that sign first. The Arabic strings hold U+200E, an invisible left-to-right
    // mark that counts in the comparison and keeps sign and figure in order.
    const Case cases[] = {
        {"en", u"-0.5"_qs, u"+0.5"_qs, u"25%"_qs, u"0.5%"_qs},
        {"de", u"-0,5"_qs, u"+0,5"_qs, u"25\u00a0%"_qs, u"0,5\u00a0%"_qs},
        {"ru", u"-0,5"_qs, u"+0,5"_qs, u"25\u00a0%"_qs, u"0,5\u00a0%"_qs},
        {"tr", u"-0,5"_qs, u"+0,5"_qs, u"%25"_qs, u"%0,5"_qs},
        {"ar", u"\u200e-0.5"_qs, u"\u200e+0.5"_qs, u"25\u200e%\u200e"_qs, u"0.5\u200e%\u200e"_qs},
    };
    for (const Case& c : cases) {
        setInterfaceLanguage(QString::fromLatin1(c.language));
        const QString minus = deltaAxisLabel(-0.5);
        const QString plus = deltaAxisLabel(0.5);
        EXPECT_EQ(minus, c.minus) << c.language;
        EXPECT_EQ(plus, c.plus) << c.language;
        EXPECT_EQ(percentAxisLabel(25), c.percent) << c.language;
        EXPECT_EQ(percentAxisLabel(0.5, 1), c.tenths) << c.language;
        if (c.language != std::string_view("ar"))
            continue;
        for (const QString& label : {minus, plus}) {
            // The sign is searched for because in Arabic the left-to-right mark sits at index 0
            // and the sign after it. A smaller x is further left, so the sign must have the
            // smaller one.
            const int sign = int(label.indexOf(QRegularExpression(u"[-+\u2212]"_qs)));
            ASSERT_GE(sign, 0) << c.language;
            EXPECT_LT(rightToLeftX(label, sign), rightToLeftX(label, int(label.indexOf(u'0'))))
                << c.language << ": the sign of " << label.toStdString() << " is drawn after its figure";
        }
        // After Arabic words, as in a Kano row's "(25.0%)", the percent sign still follows the figure (the
        // cursor after it lies right of the figure's middle).
        const QString share = formatLocalized(u"مراجعة (%.1f%%)", 25.0);
        EXPECT_GT(rightToLeftX(share, int(share.indexOf(u'%')) + 1),
                  rightToLeftX(share, int(share.indexOf(u'5'))))
            << share.toStdString();
    }
    // Puts English back, because the language outlives this test and others that compare labels
    // such as "0.5%" may run later in the same process.
    setInterfaceLanguage(u"en"_qs);
}
