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
    EXPECT_DOUBLE_EQ(none.xMax, 115);
    EXPECT_DOUBLE_EQ(none.yMin, -0.625);
    EXPECT_DOUBLE_EQ(none.yMax, 0.625);

    EXPECT_DOUBLE_EQ(QuadrantChartScale::make({{0.005, 0}, {0.008, 0.1}}, 1).xMax, 1)
        << "never an empty axis";

    const auto one = QuadrantChartScale::make({{0.4, -0.2}}, 1);
    EXPECT_NEAR(one.xMax, 46, 1e-9);
    EXPECT_DOUBLE_EQ(one.yMin, -0.5);
    EXPECT_DOUBLE_EQ(one.yMax, 0.5);
    const auto wide = QuadrantChartScale::make({{0.4, -2}, {0.1, 1.6}}, 2);
    EXPECT_NEAR(wide.xMax, 23, 1e-9);
    EXPECT_DOUBLE_EQ(wide.yMin, -2.5);
    EXPECT_DOUBLE_EQ(wide.yMax, 2.0);

    EXPECT_EQ(QuadrantChartScale::clampedZoom(5), 3);
    EXPECT_EQ(QuadrantChartScale::clampedZoom(0.4), 1);
    EXPECT_EQ(QuadrantChartScale::clampedZoom(std::numeric_limits<double>::quiet_NaN()), 1);
    const auto nan = QuadrantChartScale::make({{std::numeric_limits<double>::quiet_NaN(), 1e308 * 10}}, 1);
    EXPECT_TRUE(std::isfinite(nan.xMax) && std::isfinite(nan.yMax));
}

TEST(QuadrantChartGeometry, BubblesRulesAndTaps) {
    EXPECT_DOUBLE_EQ(bubbleArea(0.4), 440);
    EXPECT_DOUBLE_EQ(bubbleArea(2), 1200);
    EXPECT_DOUBLE_EQ(bubbleArea(-1), 80);

    const auto zoomed = QuadrantChartScale::make({{0.4, 0}}, 3);
    EXPECT_DOUBLE_EQ(zoomed.medianRule(40), zoomed.xMax) << "a median beyond the range sits on the edge";
    EXPECT_DOUBLE_EQ(zoomed.medianRule(10), 10);
    EXPECT_DOUBLE_EQ(zoomed.medianRule(-5), 0)
        << "a median below zero, as a damaged file may hold, sits on the left edge";

    const QRectF plot(0, 0, 460, 200);
    const std::vector<QuadrantChartPoint> points{{0.1, 0}, {0.3, 0}, {0.1, 0}};
    const auto scale = QuadrantChartScale::make(points, 1);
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
    const auto zoomed = QuadrantChartScale::make(points, 3);
    EXPECT_TRUE(whole.shows(points[0]));
    EXPECT_FALSE(zoomed.shows(points[0]));
    EXPECT_TRUE(zoomed.shows(points[1]));
    // Where the large share would sit, beyond the plot's right edge, a tap finds nothing.
    const QPointF beyond = zoomed.position(plot, points[0]);
    EXPECT_GT(beyond.x(), plot.right());
    EXPECT_FALSE(zoomed.hit(points, plot, beyond));
    EXPECT_FALSE(zoomed.hit(points, plot, QPointF(plot.right(), beyond.y())));
    EXPECT_EQ(zoomed.hit(points, plot, zoomed.position(plot, points[1])), 1u);
}

TEST(QuadrantChartGeometry, AxisValuesAndLabels) {
    EXPECT_EQ(axisValues(0, 46), (std::vector<double>{0, 10, 20, 30, 40}));
    EXPECT_EQ(axisValues(0, 115), (std::vector<double>{0, 25, 50, 75, 100}));
    QStringList deltas;
    for (double value : axisValues(-0.5, 0.5))
        deltas.append(deltaAxisLabel(value));
    EXPECT_EQ(deltas.join(u' '), u"-0.4 -0.2 0.0 +0.2 +0.4"); // a zero has no sign
    EXPECT_EQ(axisValues(1, 1), (std::vector<double>{1}));
    EXPECT_EQ(percentAxisLabel(25), u"25%");
    EXPECT_EQ(percentAxisLabel(2.5), u"3%");
    EXPECT_EQ(deltaAxisLabel(0.5), u"+0.5");
    EXPECT_EQ(deltaAxisLabel(0), u"0.0");
    EXPECT_EQ(deltaAxisLabel(-0.25), u"-0.2");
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
    };
    const Case cases[] = {
        {"en", u"-0.5"_qs, u"+0.5"_qs, u"25%"_qs},
        {"de", u"-0,5"_qs, u"+0,5"_qs, u"25%"_qs},
        {"ru", u"-0,5"_qs, u"+0,5"_qs, u"25%"_qs},
        {"ar", u"\u200e-0.5"_qs, u"\u200e+0.5"_qs, u"25\u200e%\u200e"_qs},
    };
    for (const Case& c : cases) {
        setInterfaceLanguage(QString::fromLatin1(c.language));
        const QString minus = deltaAxisLabel(-0.5);
        const QString plus = deltaAxisLabel(0.5);
        EXPECT_EQ(minus, c.minus) << c.language;
        EXPECT_EQ(plus, c.plus) << c.language;
        EXPECT_EQ(percentAxisLabel(25), c.percent) << c.language;
        if (c.language != std::string_view("ar"))
            continue;
        for (const QString& label : {minus, plus}) {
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
    setInterfaceLanguage(u"en"_qs);
}
