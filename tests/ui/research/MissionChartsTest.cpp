// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The chart cards of a report: which sections show, the radar's corners, value rows and labels, the
// opportunity quadrant's labels and selection, and the Kano panels and share bars.
#include "graphics/chart/OpportunityChartGeometry.h"
#include "tests/support/RunTask.h"
#include "ui/kit/Text.h"
#include "ui/research/MissionChartsCard.h"
#include "ui/research/MissionKanoCard.h"
#include "ui/research/MissionKanoChartView.h"
#include "ui/research/MissionOpportunityChartView.h"
#include "ui/research/MissionRadarChartView.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tavlin;

namespace {

// Identifier, name and the closing count are fixed, as the radar tests vary nothing but the
// values.
MissionRadarChart::Series series(std::vector<double> values) {
    return {QStringLiteral("s"), QStringLiteral("S"), std::move(values), 1};
}

// The number of axes is given apart from the values, so a test can build a chart whose series is
// shorter than its axes.
MissionRadarChart radarOf(std::size_t axes, std::vector<MissionRadarChart::Series> rivals,
                          std::optional<MissionRadarChart::Series> mvp) {
    MissionRadarChart chart;
    for (std::size_t i = 0; i < axes; ++i)
        chart.axes.push_back(QStringLiteral("Axis %1").arg(i));
    chart.series = std::move(rivals);
    chart.mvp = std::move(mvp);
    return chart;
}

// Each tuple is demand, satisfaction, weight, in that order. The quadrant is moat for every point,
// whatever its coordinates, so it says nothing about where a bubble lies.
MissionOpportunityChart opportunityOf(const std::vector<std::tuple<double, double, std::int64_t>>& points) {
    MissionOpportunityChart chart;
    for (const auto& [demand, satisfaction, weight] : points) {
        // The size is read before the point is added, so the first point is "topic 0" and the
        // number equals the index. The same string serves as ID and term, which the selection test
        // relies on.
        const QString term = QStringLiteral("topic %1").arg(chart.points.size());
        chart.points.push_back({term, term, TreasureQuadrant::moat, demand, satisfaction, weight});
    }
    return chart;
}

// Shown at `width`, laid out.
template <class Widget>
std::unique_ptr<Widget> shown(Widget* widget, int width) {
    // Ownership is taken first, so the widget is freed on every way out. Callers pass a widget
    // that has no parent.
    std::unique_ptr<Widget> owned(widget);
    // heightForWidth returns a negative number when the widget's height does not depend on its
    // width. The size hint then supplies the height.
    owned->resize(width, owned->heightForWidth(width) > 0 ? owned->heightForWidth(width)
                                                          : owned->sizeHint().height());
    // Showing and resizing queue events, and these have to run before the caller reads positions
    // or sizes.
    owned->show();
    test::drainEvents();
    return owned;
}

// The text must match in full, and isolates are not stripped here. The search covers descendants,
// not the widget passed in.
bool showsText(QWidget* within, const QString& text) {
    for (const auto* view : within->findChildren<kit::TextView*>())
        if (view->text() == text)
            return true;
    return false;
}

} // namespace

TEST(MissionChartsCard, ShowsEachChartThatIsPresent) {
    const MissionRadarChart radar = radarOf(3, {series({0.5, 0.5, 0.5})}, std::nullopt);
    const MissionOpportunityChart opportunity = opportunityOf({{0.5, 0.5, 1}});
    // The four rows are all combinations of the two charts being present or absent, so neither
    // section can depend on the other.
    const struct {
        std::optional<MissionRadarChart> radar;
        std::optional<MissionOpportunityChart> opportunity;
        bool radarShown, opportunityShown;
    } cases[] = {{radar, std::nullopt, true, false},
                 {std::nullopt, opportunity, false, true},
                 {radar, opportunity, true, true},
                 {std::nullopt, std::nullopt, false, false}};
    for (const auto& c : cases) {
        // The last member, the Kano chart, stays empty in each case. The card is built but not
        // shown, as looking for child views and texts needs no layout.
        const std::unique_ptr<QWidget> card(
            MissionChartsCard{{c.radar, c.opportunity, std::nullopt}}.build());
        EXPECT_EQ(card->findChild<MissionRadarChartView*>() != nullptr, c.radarShown);
        EXPECT_EQ(card->findChild<MissionOpportunityChartView*>() != nullptr, c.opportunityShown);
        EXPECT_EQ(showsText(card.get(), QStringLiteral("Capability radar")), c.radarShown);
        EXPECT_EQ(showsText(card.get(), QStringLiteral("Opportunity quadrant")), c.opportunityShown);
    }
}

TEST(MissionRadarChartView, DrawsTheFirstRivalAndTheMVPWithTheirPercentages) {
    // With both shapes a row reads MVP first, then rival: 0.72 and 0.5 give "72 / 50". Values
    // outside 0 to 1 are not clamped in the text, so 1.3 reads 130 and -0.2 reads -20. A half is
    // rounded up: 0.125 is 12.5 percent and reads 13. With one series the row is a single number.
    const struct {
        MissionRadarChart chart;
        std::vector<QString> rows;
        bool rivalShape, mvpShape, mvpInLegend;
    } cases[] = {
        // Of several rivals only the first is drawn and listed.
        {radarOf(3, {series({0.5, 1.3, -0.2}), series({0.9, 0.9, 0.9})}, series({0.72, 0.4, 0.125})),
         {QStringLiteral("72 / 50"), QStringLiteral("40 / 130"), QStringLiteral("13 / -20")},
         true,
         true,
         true},
        {radarOf(3, {series({0.4, 0.5, 0.6})}, std::nullopt),
         {QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("60")},
         true,
         false,
         false},
        {radarOf(3, {}, series({0.4, 0.5, 0.6})),
         {QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("60")},
         false,
         true,
         true},
        // Fewer than three values draw no shape; the axes beyond them read 0.
        {radarOf(4, {series({0.4, 0.5})}, std::nullopt),
         {QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("0"), QStringLiteral("0")},
         false,
         false,
         false},
    };
    for (const auto& c : cases) {
        const auto view = shown(new MissionRadarChartView(c.chart), 480);
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(view->valueRowText(i), c.rows[i]) << i;
        // An empty corner list means that no shape is drawn, which is separate from the rows: two
        // values on four axes still fill four rows but give no corners.
        EXPECT_EQ(!view->rivalCorners().empty(), c.rivalShape);
        EXPECT_EQ(!view->mvpCorners().empty(), c.mvpShape);
        EXPECT_EQ(showsText(view.get(), QStringLiteral("Your MVP positioning")), c.mvpInLegend);
        // The rival's legend entry is expected in each case, even without a rival, whereas the MVP
        // entry depends on there being an MVP.
        EXPECT_TRUE(showsText(view.get(), QStringLiteral("Head subscription giant")));
    }
}

TEST(MissionRadarChartView, LabelsStayInsideTheDrawingAreaAtAnyWidth) {
    // The values include both ends of the scale, 1 and 0, and six axes put labels on all sides of
    // the drawing.
    const MissionRadarChart chart =
        radarOf(6, {series({0.9, 0.1, 0.5, 0.6, 1, 0})}, series({0.2, 0.9, 0.6, 0.4, 0.3, 0.8}));
    for (const int width : {700, 400, 300, 150}) {
        const auto view = shown(new MissionRadarChartView(chart), width);
        // The area has the width of the view and the fixed drawing height, starting at the origin,
        // so a label block that sticks out on any side fails.
        const QRectF area(0, 0, width, MissionRadarChartView::drawingHeight);
        for (std::size_t i = 0; i < chart.axes.size(); ++i)
            EXPECT_TRUE(area.contains(view->labelBlock(i))) << width << " axis " << i;
    }
    // Two axes: no rings or shapes, but both labels, at the top and the bottom.
    const auto two = shown(new MissionRadarChartView(radarOf(2, {series({0.5, 0.5})}, std::nullopt)), 480);
    // Coordinates grow downwards, so a bottom edge smaller than the centre's y puts the whole
    // first label above the centre. The second lies wholly below it.
    EXPECT_LT(two->labelBlock(0).bottom(), two->geometry().centre.y());
    EXPECT_GT(two->labelBlock(1).top(), two->geometry().centre.y());
    EXPECT_TRUE(two->rivalCorners().empty());
}

TEST(MissionOpportunityChartView, LabelsTheTwoHeaviestAndTheSelection) {
    const auto view = shown(new MissionOpportunityChartView(
                                opportunityOf({{0.1, 0.2, 7}, {0.5, 0.5, 3}, {0.9, 0.8, 7}, {0.3, 0.7, 1}})),
                            520);
    using Indices = std::vector<std::size_t>;
    // Points 0 and 2 tie at weight 7 and are listed in point order. The weights 3 and 1 get no
    // label until selected.
    EXPECT_EQ(view->labelledIndices(), (Indices{0, 2}));
    EXPECT_EQ(view->selectedID(), std::nullopt);

    // A click exactly 30 from a light topic selects it, grows it and labels it.
    const QPointF light = view->bubbleCentre(1);
    // The diameter has to be read before the tap, because selecting the bubble enlarges it by the
    // factor 1.12 checked below.
    const qreal before = view->bubbleDiameter(1);
    view->handleTap(light + QPointF(30, 0));
    EXPECT_EQ(view->selectedIndex(), 1u);
    EXPECT_EQ(view->selectedID(), QStringLiteral("topic 1"));
    EXPECT_DOUBLE_EQ(view->bubbleDiameter(1), before * 1.12);
    // The selected point is appended after the two heaviest rather than sorted in, hence 0, 2, 1.
    EXPECT_EQ(view->labelledIndices(), (Indices{0, 2, 1}));

    // Farther than 30 from every bubble keeps the selection; another click moves the extra label.
    view->handleTap(light + QPointF(0, 30.5));
    EXPECT_EQ(view->selectedIndex(), 1u);
    // This goes through the real mouse handling rather than handleTap. Rounding to whole pixels
    // shifts the position by less than one, far within the reach of 30.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, view->bubbleCentre(3).toPoint());
    EXPECT_EQ(view->labelledIndices(), (Indices{0, 2, 3}));
    view->handleTap(view->bubbleCentre(3));
    EXPECT_EQ(view->selectedIndex(), 3u) << "clicking the selected bubble keeps it";
    // Index 3 is the last of four points, so moving right wraps round to index 0.
    QTest::keyClick(view.get(), Qt::Key_Right);
    EXPECT_EQ(view->selectedIndex(), 0u) << "the arrow keys move along the points";

    // Equally near two bubbles, the earlier one wins.
    const auto twins =
        shown(new MissionOpportunityChartView(opportunityOf({{0.48, 0.5, 1}, {0.52, 0.5, 1}})), 520);
    twins->handleTap((twins->bubbleCentre(0) + twins->bubbleCentre(1)) / 2);
    EXPECT_EQ(twins->selectedIndex(), 0u);

    // Without points a click changes nothing.
    const auto empty = shown(new MissionOpportunityChartView({}), 520);
    empty->handleTap(empty->plotRect().center());
    EXPECT_EQ(empty->selectedIndex(), std::nullopt);
    EXPECT_TRUE(empty->labelledIndices().empty());
}

TEST(MissionOpportunityChartView, LabelsStayInsideThePlot) {
    // Point 0 sits in the top right corner, and point 1 has a demand below 0. Their weights of 50
    // and 40 get them labels without a selection.
    MissionOpportunityChart chart = opportunityOf({{1.0, 1.0, 50}, {-0.3, 0.02, 40}, {0.5, 0.99, 1}});
    chart.points[1].term =
        QStringLiteral("a very long topic term that the model wrote out in full, twice over");
    // This replaces the 0.5 given above. The point keeps its weight of 1, so it needs a selection
    // to get a label.
    chart.points[2].demand = std::numeric_limits<double>::quiet_NaN();
    for (const int width : {600, 320, 180}) {
        const auto view = shown(new MissionOpportunityChartView(chart), width);
        // Tapping the light point adds its label, so the loop below checks three labels at each
        // width, including the long term in a plot of a view just 180 wide.
        view->handleTap(view->bubbleCentre(2));
        ASSERT_EQ(view->selectedIndex(), 2u) << "a NaN demand is drawn at 0";
        const QRectF plot = view->plotRect();
        for (const std::size_t index : view->labelledIndices())
            EXPECT_TRUE(plot.contains(view->labelRect(index))) << width << " point " << index;
        // The top right bubble's label goes below it, the top edge being too near.
        EXPECT_GT(view->labelRect(0).center().y(), view->bubbleCentre(0).y());
    }
}

TEST(MissionOpportunityChartView, NoBubbleCoversALabel) {
    // A light topic drawn after a labelled one sits under the start of that topic's label, or far from it.
    auto chartWithLightTopicAt = [](double demand, double satisfaction) {
        // The weights 10 and 9 claim the two labels, so the third topic has a bubble but no label.
        // It comes last in the list and is therefore the one that could be painted over an earlier
        // label.
        return opportunityOf({{0.5, 0.4, 10}, {0.9, 0.1, 9}, {demand, satisfaction, 1}});
    };
    // This view is the reference picture: the light topic is far away, so the pixel at the chosen
    // spot shows the label alone.
    const auto far = shown(new MissionOpportunityChartView(chartWithLightTopicAt(0.05, 0.05)), 520);
    const QRectF label = far->labelRect(0);
    const QRectF plot = far->plotRect();
    // Inside the label's padding, before its text.
    const QPointF padding(label.left() + 5, label.center().y());
    // The next lines turn a pixel position back into chart values. A spot a quarter of the way
    // across the plot has demand low + 0.25 * span. Satisfaction is measured from the bottom edge,
    // because it grows upwards while pixel coordinates grow downwards.
    constexpr double low = OpportunityChartGeometry::domainLow;
    constexpr double span = OpportunityChartGeometry::domainHigh - low;
    const auto under = shown(new MissionOpportunityChartView(chartWithLightTopicAt(
                                 low + (padding.x() - plot.left()) / plot.width() * span,
                                 low + (plot.bottom() - padding.y()) / plot.height() * span)),
                             520);
    // Without this check the pixel comparison could pass merely because the bubble had landed
    // somewhere else.
    ASSERT_LT(QLineF(under->bubbleCentre(2), padding).length(), 1) << "the light topic is under the label";
    // The label must also be in the same place in both views, or the same pixel would show
    // different parts of it.
    ASSERT_EQ(under->labelRect(0), label);
    EXPECT_EQ(under->grab().toImage().pixel(padding.toPoint()),
              far->grab().toImage().pixel(padding.toPoint()));
}

TEST(MissionKanoCard, PanelsShareBarsAndTexts) {
    MissionKanoChart chart;
    chart.totalReviews = 0;
    // Reverse comes first so that the signal whose share is set to 0 below is also the first share
    // bar.
    const MissionKanoCategory categories[] = {MissionKanoCategory::reverse, MissionKanoCategory::performance,
                                              MissionKanoCategory::delighter, MissionKanoCategory::mustBe,
                                              MissionKanoCategory::indifferent};
    for (const MissionKanoCategory category : categories)
        chart.signals.push_back(
            {category, titleText(category) + QStringLiteral(" term"), 4, 0.5, 1, 2, false});
    chart.signals.front().share = 0;
    const auto card = shown(MissionKanoCard{chart}.build(), 700);
    EXPECT_TRUE(showsText(card.get(), QStringLiteral("0 reviews"))) << "the total is shown as given";

    const auto bars = card->findChildren<KanoShareBar*>();
    ASSERT_EQ(bars.size(), 5);
    // The stub is 3 wide, so a signal with no share still shows a bar. The other bars, at a share
    // of 0.5, fill half of their width.
    EXPECT_DOUBLE_EQ(bars[0]->filledWidth(), 3) << "a share of 0 leaves a stub";
    EXPECT_DOUBLE_EQ(bars[1]->filledWidth(), bars[1]->width() / 2.0);

    using Curves = std::vector<KanoCurve>;
    const Curves all{KanoCurve::mustBe, KanoCurve::performance, KanoCurve::delighter};
    // Reverse and indifferent are drawn against all three curves. Performance and must-be leave
    // out the curve of their own name, so it is not drawn as its own reference.
    const std::pair<MissionKanoCategory, Curves> references[] = {
        {MissionKanoCategory::reverse, all},
        {MissionKanoCategory::indifferent, all},
        {MissionKanoCategory::performance, {KanoCurve::mustBe, KanoCurve::delighter}},
        {MissionKanoCategory::mustBe, {KanoCurve::performance, KanoCurve::delighter}},
    };
    for (const auto& [category, curves] : references)
        EXPECT_EQ(KanoCurveCanvas(category).referenceCurves(), curves) << int(category);

    // A canvas narrower than 17 still draws.
    KanoCurveCanvas narrow(MissionKanoCategory::reverse);
    // The canvas is not shown; grab renders it off screen, which runs its painting code at this
    // small size.
    narrow.resize(12, KanoCurveCanvas::canvasHeight);
    EXPECT_FALSE(narrow.grab().isNull());
}

TEST(MissionKanoChartView, ColumnsFollowTheWidthAndPanelsStayAtMost300Wide) {
    MissionKanoChart chart;
    for (int i = 0; i < 4; ++i)
        chart.signals.push_back(
            {MissionKanoCategory::performance, QStringLiteral("t%1").arg(i), 1, 0.1, 1, 1, false});
    // The step from one column to two lies between 380 and 388. At 700 there are three columns, so
    // the fourth panel goes to a second row.
    const std::pair<int, int> widths[] = {{380, 1}, {388, 2}, {700, 3}};
    for (const auto& [width, columns] : widths) {
        const auto grid = shown(MissionKanoChartView{chart}.build(), width);
        const auto canvases = grid->findChildren<KanoCurveCanvas*>();
        ASSERT_EQ(canvases.size(), 4);
        int inFirstRow = 0;
        // Positions are mapped to the grid because each canvas's own position is relative to its
        // parent. Canvases with the same top as the first one are in the first row, and each adds
        // 1 to the count.
        const int firstTop = canvases[0]->mapTo(grid.get(), QPoint()).y();
        for (const auto* canvas : canvases)
            inFirstRow += canvas->mapTo(grid.get(), QPoint()).y() == firstTop;
        for (const auto* panel : grid->findChildren<QWidget*>(QStringLiteral("kanoPanel")))
            EXPECT_LE(panel->width(), 300);
        EXPECT_EQ(inFirstRow, columns) << width;
    }
    // One column would have 360 to fill, yet the panel stops at 300 instead of stretching.
    const auto single = shown(MissionKanoChartView{chart}.build(), 360);
    EXPECT_EQ(single->findChild<QWidget*>(QStringLiteral("kanoPanel"))->width(), 300)
        << "one column of at most 300";
}
