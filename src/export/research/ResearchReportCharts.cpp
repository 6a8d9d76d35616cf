// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "export/research/ResearchReportCharts.h"

#include "core/NumberText.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "export/pdf/PdfInk.h"
#include "graphics/chart/ChartGeometry.h"
#include "graphics/chart/OpportunityChartGeometry.h"
#include "graphics/chart/RadarChartGeometry.h"
#include "language/Localized.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <optional>

namespace tavlin::ResearchReportPdf {

namespace {

using Flow = PdfPageFlow;
// Page coordinates of the text column. Several positions below are plain numbers in the same page
// space (44 to 551.28 across, 92, 172, 407.28), so they don't follow when these two change.
constexpr qreal left = Flow::left;
constexpr qreal width = Flow::contentWidth;

// finiteOr comes first because std::clamp hands a NaN straight back, and a NaN would then reach
// the width of a bar.
qreal fraction(double value) {
    return std::clamp(finiteOr(value), 0.0, 1.0);
}

// 100 × the value, rounded half away from zero; 0 outside the values.
QString readingText(const MissionRadarChart::Series* series, std::size_t index) {
    return series ? percent(*series, index) : QStringLiteral("0");
}

// The same reading as a share in the interface language's shape.
QString shareText(const MissionRadarChart::Series* series, std::size_t index) {
    return percentText(series ? double(percentValue(*series, index)) : 0.0, 0);
}

// The text on one line of the width, ending in "…" when it had to be shortened.
QString elidedToLine(const QString& text, const TextStyle& textStyle, qreal lineWidth) {
    // The font is sized in device units, ten to a point, so the width in points is scaled to
    // match: a column of 185.64 points is compared as 1856.4 units. Without the factor nearly all
    // text would be cut.
    const QFontMetricsF metrics(PdfText::font(textStyle));
    return metrics.elidedText(text, Qt::ElideRight, lineWidth * PdfText::unitsPerPoint);
}

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a category is added. The neutral category leaves the switch and shares the grey below with
// values outside the enum.
QColor kanoInk(MissionKanoCategory category) {
    switch (category) {
    case MissionKanoCategory::reverse:
        return PdfInk::danger();
    case MissionKanoCategory::performance:
        return PdfInk::warning();
    case MissionKanoCategory::delighter:
        return PdfInk::accentDeep();
    case MissionKanoCategory::mustBe:
        return PdfInk::cobalt();
    case MissionKanoCategory::indifferent:
        break;
    }
    return PdfInk::secondary();
}

// Shared by the ticks and the axis titles, and by the code that measures the ticks to place the
// title beside them. A style changed in one of those places alone would make the measured width
// wrong.
TextStyle opportunityAxisStyle() {
    return TextStyle::of(7, QFont::DemiBold, true, PdfInk::tertiary(), 0, TextAlign::centre);
}

// The quadrant of each cell, in the order of OpportunityChartGeometry::cells().
constexpr TreasureQuadrant opportunityCellOrder[] = {TreasureQuadrant::gem, TreasureQuadrant::moat,
                                                     TreasureQuadrant::noise, TreasureQuadrant::bleeding};

// Draws the charts of one report one below the other. The flow's cursor is the state the parts
// share: each chart asks for room, reads the cursor, paints on the canvas at fixed offsets from it
// and then moves it past what was painted. Painting on the canvas doesn't move the cursor, so a
// part that forgets to advance is painted over by the next. Plots are painted inside an Unmirrored
// piece, while headings, legends and tables follow the document's direction.
class ChartComposer {
public:
    ChartComposer(PdfCanvas& canvas, PdfPageFlow& flow)
        : canvas_(canvas)
        , flow_(flow) {}

    // A missing or empty chart leaves neither a heading nor a gap. The checks are also
    // preconditions: the radar takes the front of its series, and the KANO grid works out its
    // columns from at least one signal.
    void draw(const MissionChartData& charts) {
        if (charts.radar && !charts.radar->series.empty())
            drawCapabilityRadar(*charts.radar);
        if (charts.opportunity && !charts.opportunity->points.empty())
            drawOpportunityQuadrant(*charts.opportunity);
        if (charts.kano && !charts.kano->signals.empty())
            drawKanoQuadrant(*charts.kano);
    }

private:
    // Read afresh on each call, so its value changes after ensureRoom, a heading or an advance.
    // Code that places several things against one line keeps it in a local, taken after the last
    // of these.
    qreal y() const { return flow_.cursorY(); }

    void chartLegend(const std::vector<std::pair<QColor, QString>>& entries, int columns) {
        if (entries.empty())
            return;
        // At least one column, since the count is a divisor below. Entries fill row by row: with
        // four columns, index 4 goes to column 0 of the second row.
        const int c = std::max(columns, 1);
        const qreal w = width / c;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const qreal x = left + w * static_cast<qreal>(i % std::size_t(c));
            const qreal top = y() + 14 * static_cast<qreal>(i / std::size_t(c));
            canvas_.fillRounded(QRectF(x, top + 5.2, 12, 2.6), 1.3, entries[i].first);
            // The text starts 5 after the 12 wide swatch and ends 7 before the next column, as 17
            // + (w - 24) = w - 7.
            canvas_.draw(TextBlock(entries[i].second, TextStyle::of(8, QFont::Medium, false,
                                                                    PdfInk::secondary(), 0, TextAlign::left)),
                         x + 17, top, w - 24, 12);
        }
        // The division is in floating point so that ceil can count a part row: five entries in
        // four columns give 1.25, so two rows and 28 points. An integer division would give one
        // row, and what follows would cover the second.
        flow_.advance(14 * std::ceil(static_cast<qreal>(entries.size()) / c));
    }

    void porcelainCard(const QRectF& rect, qreal radius) {
        // A soft shadow under the card, drawn as a faint wider fill.
        canvas_.fillRounded(rect.translated(0, 1.5).adjusted(-1, -0.5, 1, 1.5), radius + 1,
                            PdfInk::rgb(0, 0, 0, 0.035));
        // Painted after the shadow, which it covers except for a rim: the shadow is moved down 1.5
        // and widened, so it shows 1 at either side and 3 below the card, and starts 1 below its
        // top.
        canvas_.fillRounded(rect, radius, PdfInk::white());
        canvas_.strokeRounded(rect, radius, PdfInk::withAlpha(PdfInk::hairline(), 0.5), 0.5);
    }

    void drawCapabilityRadar(const MissionRadarChart& chart) {
        // Room for the heading, the plot and its legend together: 368 of plot, 20 of legend and 10
        // after it leave 58 for the eyebrow and caption. The readings ask for their own room and
        // may go to another page.
        flow_.ensureRoom(456);
        eyebrow(flow_, textKey("Capability radar"));
        caption(flow_, "Where rivals are strong, and which axis nobody owns");
        const qreal top = y();
        // At least three directions, because fewer enclose no area. The rings, spokes and labels
        // all use this count, so a chart with two axes is drawn on a triangle whose third label
        // has no name.
        const std::size_t total = std::max<std::size_t>(chart.axes.size(), 3);
        const RadarChartGeometry radar{QPointF(297.64, top + 180), 134};
        // Held in an optional so that reset() can end the unmirrored piece in the middle of the
        // method: the legend after it is laid out in the document's direction, yet still needs the
        // series pointers declared here. A block would end those too.
        std::optional<PdfCanvas::Unmirrored> plot(std::in_place, canvas_, QRectF(left, top, width, 368));
        for (qreal f : {1.0, 0.75, 0.5, 0.25})
            canvas_.strokePath(radar.ring(f, total), QPen(PdfInk::withAlpha(PdfInk::tertiary(), 0.18), 0.6));
        canvas_.strokePath(radar.spokes(total), QPen(PdfInk::withAlpha(PdfInk::tertiary(), 0.14), 0.5));
        // The first series stands for the rivals; further ones are not drawn. Both pointers point
        // into the chart, and the helpers below take a null one as a series that isn't there.
        const MissionRadarChart::Series* rival = &chart.series.front();
        const MissionRadarChart::Series* mvp = chart.mvp ? &*chart.mvp : nullptr;
        auto drawSeries = [&](const MissionRadarChart::Series& series, const QColor& ink, bool filled) {
            const auto vertices = radar.vertices(series.values);
            const QPainterPath path = smoothClosedPath(vertices);
            if (filled)
                canvas_.fillPath(path, PdfInk::withAlpha(ink, 0.1));
            canvas_.strokePath(path, QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            for (const QPointF& v : vertices) {
                const QRectF dot(v.x() - 4, v.y() - 4, 8, 8);
                // White inside the dot hides the outline running through the vertex, so the dots
                // come after the path. The rival's series is drawn before the mvp's, whose line
                // and dots therefore lie on top where they meet.
                canvas_.fillEllipse(dot, PdfInk::white());
                canvas_.strokeEllipse(dot, ink, 1.8);
            }
        };
        drawSeries(*rival, PdfInk::tangerine(), false);
        if (mvp)
            drawSeries(*mvp, PdfInk::cobalt(), true);
        for (std::size_t i = 0; i < total; ++i) {
            const QPointF at = radar.labelCentre(i, total, 20, 54, 10);
            // Keeps the 108 wide label box inside the text column: 98 - 54 = 44 on the left and
            // 497.28 + 54 = 551.28 on the right. Name and reading share this x, so they stay
            // centred on each other.
            const qreal x = std::clamp<qreal>(at.x(), 98, 497.28);
            const qreal labelY = at.y();
            const QString name = i < chart.axes.size() ? radarAxisTitle(chart.axes[i]) : QString();
            // A name of two lines grows upwards, so it never covers the readings below it.
            const TextBlock label(
                name, TextStyle::of(8.4, QFont::Medium, false, PdfInk::secondary(), 0, TextAlign::centre));
            // Measured with the width and height limit it is drawn with, so the block can reuse
            // its last layout. The name ends 2 above labelY: a height of 20 starts it at labelY -
            // 22, and one below 10 counts as 10.
            const qreal h = label.height(108, 22);
            canvas_.draw(label, x - 54, labelY - std::max<qreal>(h, 10) - 2, 108, 22);
            canvas_.draw(radarValueText(mvp, rival, i), x - 54, labelY, 108);
        }
        plot.reset();
        // Nothing in the plot moved the cursor, so it is set past the 368 the plot takes before
        // the legend reads it.
        flow_.setCursorY(top + 368);
        drawRadarLegend(mvp, rival);
        flow_.advance(10);
        drawRadarReadings(chart);
    }

    // One block of up to three runs, so that the pair is centred as a whole, as in "72  /  64"
    // with the mvp first. Its runs are plain QStrings without letters, which read left to right in
    // a mirrored document too, so the order of the two numbers holds. With neither series the
    // block is empty.
    static TextBlock radarValueText(const MissionRadarChart::Series* mvp,
                                    const MissionRadarChart::Series* rival, std::size_t index) {
        auto part = [](const QColor& ink) {
            return TextStyle::of(10, QFont::Bold, false, ink, 0, TextAlign::centre);
        };
        if (mvp) {
            TextBlock text(readingText(mvp, index), part(PdfInk::cobalt()));
            if (rival) {
                text.append(QStringLiteral("  /  "), part(PdfInk::tertiary()));
                text.append(readingText(rival, index), part(PdfInk::tangerine()));
            }
            return text;
        }
        return rival ? TextBlock(readingText(rival, index), part(PdfInk::tangerine())) : TextBlock();
    }

    void drawRadarLegend(const MissionRadarChart::Series* mvp, const MissionRadarChart::Series* rival) {
        std::vector<std::pair<QColor, TextBlock>> entries;
        const TextStyle labelStyle =
            TextStyle::of(9, QFont::Medium, false, PdfInk::secondary(), 0, TextAlign::left);
        if (mvp)
            entries.emplace_back(PdfInk::cobalt(), TextBlock(localized("Your MVP positioning"), labelStyle));
        if (rival)
            entries.emplace_back(PdfInk::tangerine(),
                                 TextBlock(localized("Head subscription giant"), labelStyle));
        if (entries.empty())
            return;
        std::vector<qreal> widths;
        // The gaps between entries, 26 each. The return above for an empty list matters here:
        // size() is unsigned, and 0 - 1 would wrap round to a huge number.
        qreal total = 26 * static_cast<qreal>(entries.size() - 1);
        for (const auto& entry : entries) {
            // The text rounded up, plus 14 for the ring and the gap after it: a label 80.3 wide
            // takes 81 + 14 = 95. The limit of 240 keeps one long translation from pushing the
            // other entry out.
            widths.push_back(std::min<qreal>(std::ceil(entry.second.naturalSize().width()) + 14, 240));
            total += widths.back();
        }
        qreal x = left + std::max<qreal>(0, width - total) / 2;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            canvas_.strokeEllipse(QRectF(x, y() + 2.5, 8, 8), entries[i].first, 1.6);
            // The box is 4 wider than the text's share of the entry (widths[i] - 14), borrowed
            // from the gap of 26, so that rounding in the layout doesn't wrap a label that just
            // fits.
            canvas_.draw(entries[i].second, x + 14, y(), widths[i] - 12 + 2, 12);
            x += widths[i] + 26;
        }
        flow_.advance(20);
    }

    void drawRadarReadings(const MissionRadarChart& chart) {
        struct Column {
            QString title;
            QColor ink;
            const MissionRadarChart::Series* series;
        };
        std::vector<Column> columns;
        if (chart.mvp)
            columns.push_back({localized("Your MVP positioning"), PdfInk::cobalt(), &*chart.mvp});
        if (!chart.series.empty())
            columns.push_back(
                {localized("Head subscription giant"), PdfInk::tangerine(), &chart.series.front()});
        const std::size_t rows = chart.axes.size();
        if (rows == 0 || columns.empty())
            return;
        // An estimate with one line per axis: eight axes ask for 8 × 17 + 50 = 186. Names that
        // wrap need more, which the loop requests row by row.
        flow_.ensureRoom(pageNeed(static_cast<qreal>(rows) * 17 + 20 + 30));
        eyebrow(flow_, textKey("Per-axis readings"));
        // A lambda, because the column titles are drawn again whenever a row starts a new page. It
        // leaves the cursor below the hairline, where the next row begins.
        auto header = [&] {
            const qreal top = y();
            canvas_.draw(
                TextBlock(localized("Axis").toUpper(),
                          TextStyle::of(7, QFont::DemiBold, true, PdfInk::tertiary(), 0.8, TextAlign::left)),
                left, top, 128, 10);
            // The columns share the space from 172 to 551.28: two of them are 189.64 wide and
            // start at 172 and 361.64. The rows below repeat this division and must keep to it, or
            // the readings no longer end under their titles.
            const qreal cw = 379.28 / static_cast<qreal>(columns.size());
            for (std::size_t k = 0; k < columns.size(); ++k) {
                // Cut only where the column is too narrow for the title in its language.
                const TextStyle style =
                    TextStyle::of(7, QFont::DemiBold, true, columns[k].ink, 0, TextAlign::right);
                canvas_.draw(TextBlock(elidedToLine(columns[k].title, style, cw - 4), style),
                             172 + cw * static_cast<qreal>(k), top, cw - 4, 10);
            }
            flow_.setCursorY(top + 16);
            canvas_.fill(QRectF(left, y(), width, 0.6), PdfInk::hairline());
            flow_.advance(6);
        };
        header();
        const qreal cw = 379.28 / static_cast<qreal>(columns.size());
        for (std::size_t i = 0; i < rows; ++i) {
            const TextBlock name(
                radarAxisTitle(chart.axes[i]),
                TextStyle::of(8.4, QFont::Medium, false, PdfInk::secondary(), 0, TextAlign::left));
            // Height of the name's lines after the first. It goes into both the room asked for and
            // the advance, so a wrapped name pushes the next row down and isn't split from its
            // readings by a page break.
            const qreal extra = Flow::extraLinesHeight(name, 128);
            if (flow_.ensureRoom(17 + extra))
                header();
            // Read after ensureRoom and header(), both of which can move the cursor.
            const qreal top = y();
            canvas_.draw(name, left, top, 128);
            for (std::size_t k = 0; k < columns.size(); ++k)
                canvas_.draw(TextBlock(shareText(columns[k].series, i),
                                       TextStyle::of(8.4, QFont::DemiBold, false, columns[k].ink, 0,
                                                     TextAlign::right)),
                             172 + cw * static_cast<qreal>(k), top, cw - 4);
            flow_.advance(17 + extra);
        }
        flow_.advance(8);
    }

    // The opportunity quadrant with the screen's cells and marks, 0...1 across its card.
    void drawOpportunityQuadrant(const MissionOpportunityChart& chart) {
        // Covers the whole chart: 8 above the card, 520 of card, 32 below it, one legend row of 14
        // and 16 after it make 590, which leaves 38 for the heading. A taller card or a second
        // legend row needs a larger number.
        flow_.ensureRoom(628);
        eyebrow(flow_, textKey("Opportunity quadrant"));
        caption(flow_, "Bubble size = volume · color = treasure quadrant");
        // The card runs from 92 to 551.28; the strip left of it holds the ticks and the turned
        // title. It is built after the heading, since y() has to be the cursor below that.
        const OpportunityChartGeometry geometry{QRectF(92, y() + 8, 459.28, 520), 0, 1};
        const QRectF& card = geometry.plot;
        {
            // The piece reaches 40 below the card to take in the ticks (4 to 14 below it) and the
            // "Demand" title (17 to 27). The block ends it before the legend. Inside, the order is
            // the stacking: tiles and guides lie under the bubbles.
            const PdfCanvas::Unmirrored plot(canvas_, QRectF(left, card.top(), width, card.height() + 40));
            porcelainCard(card, 10);
            drawOpportunityTiles(geometry);
            drawOpportunityGuides(geometry);
            drawOpportunityAxisTitles(geometry);
            drawOpportunityBubbles(chart, geometry);
            drawOpportunityTicks(geometry);
        }
        // Past the "Demand" title, which ends 27 below the card.
        flow_.setCursorY(card.bottom() + 32);
        std::vector<std::pair<QColor, QString>> legend;
        for (TreasureQuadrant q : {TreasureQuadrant::moat, TreasureQuadrant::bleeding, TreasureQuadrant::gem,
                                   TreasureQuadrant::noise})
            legend.emplace_back(PdfInk::quadrant(q), titleText(q));
        chartLegend(legend, 4);
        flow_.advance(16);
    }

    // A faint tile in each cell, titled at its outer corner.
    void drawOpportunityTiles(const OpportunityChartGeometry& geometry) {
        const std::vector<QRectF> cells = geometry.cells();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const QRectF tile = cells[i].adjusted(3, 3, -3, -3);
            // Relies on cells() giving the top row first and the left cell before the right one,
            // the order opportunityCellOrder is written in: gem and moat above, noise and bleeding
            // below. Changing either order alone gives tiles the wrong colour and title.
            const bool top = i < 2;
            const bool right = i % 2 == 1;
            const QColor ink = PdfInk::quadrant(opportunityCellOrder[i]);
            canvas_.fillRounded(tile, 6, PdfInk::withAlpha(ink, 0.05));
            const TextBlock title(titleText(opportunityCellOrder[i]),
                                  TextStyle::of(8, QFont::DemiBold, true, PdfInk::withAlpha(ink, 0.72), 0,
                                                right ? TextAlign::right : TextAlign::left));
            // The box is 8 narrower than the tile and starts at its left edge for a right-aligned
            // title, or 8 further in for a left-aligned one, so both kinds keep 8 from their outer
            // side.
            canvas_.draw(title, right ? tile.left() : tile.left() + 8,
                         top ? tile.top() + 6 : tile.bottom() - 16, tile.width() - 8, 12);
        }
    }

    void drawOpportunityGuides(const OpportunityChartGeometry& geometry) {
        const QRectF& card = geometry.plot;
        const QPointF split =
            geometry.position(OpportunityChartGeometry::split, OpportunityChartGeometry::split);
        QPainterPath guides;
        guides.moveTo(split.x(), card.top() + 6);
        guides.lineTo(split.x(), card.bottom() - 6);
        guides.moveTo(card.left() + 6, split.y());
        guides.lineTo(card.right() - 6, split.y());
        QPen guide(PdfInk::guide(), 0.8);
        // QPen counts dashes in pen widths, not in points. Dividing by the width of 0.8 gives 3.75
        // and 5 widths, which are dashes of 3 points and gaps of 4. A new pen width has to be
        // changed in the divisors too.
        guide.setDashPattern({3 / 0.8, 4 / 0.8});
        canvas_.strokePath(guides, guide);
    }

    void drawOpportunityAxisTitles(const OpportunityChartGeometry& geometry) {
        const QRectF& card = geometry.plot;
        canvas_.draw(TextBlock(localized("Demand"), opportunityAxisStyle()), card.center().x() - 40,
                     card.bottom() + 17, 80, 10);
        const TextBlock satisfaction(localized("Satisfaction"), opportunityAxisStyle());
        const QSizeF size = satisfaction.naturalSize();
        // Left of the widest tick beside it, which some languages write longer than "High".
        qreal widestTick = 0;
        for (const double p : OpportunityChartGeometry::marks)
            widestTick = std::max(
                widestTick, TextBlock(opportunityAxisLabel(p), opportunityAxisStyle()).naturalSize().width());
        // The title is turned, so half its height reaches towards the ticks, which end at left +
        // 26. With a tick 28 wide and a title 9 high the centre is at most left + 26 - 28 - 2 -
        // 4.5 = left - 8.5; narrow ticks leave it at 50.
        const qreal titleX = std::min<qreal>(50, left + 26 - widestTick - 2 - size.height() / 2);
        QPainter& painter = canvas_.painter();
        // The origin moves to the title's centre before the turn, so drawing from minus half its
        // size centres it there, reading upwards. Without the restore, everything painted later
        // would be turned as well.
        painter.save();
        painter.translate(titleX, card.center().y());
        painter.rotate(-90);
        canvas_.draw(satisfaction, -size.width() / 2, -size.height() / 2, std::ceil(size.width()) + 2);
        painter.restore();
    }

    // A bubble's area grows with its volume: a radius from 4.2 for none to 14.6 for the heaviest.
    static qreal bubbleRadius(std::int64_t weight, std::int64_t heaviest) {
        // The divisor is at least 1, so a chart without volume doesn't divide by zero, and the
        // clamp keeps a negative weight away from the square root. A quarter of the heaviest
        // volume gives √0.25 = 0.5 and a radius of 4.2 + 5.2 = 9.4.
        const double share = std::clamp(
            static_cast<double>(weight) / static_cast<double>(std::max<std::int64_t>(heaviest, 1)), 0.0, 1.0);
        return 4.2 + 10.4 * std::sqrt(share);
    }

    // Every bubble in the stored order, then the names of the three heaviest over all of them, so that no
    // later bubble covers one.
    void drawOpportunityBubbles(const MissionOpportunityChart& chart,
                                const OpportunityChartGeometry& geometry) {
        std::vector<std::int64_t> weights;
        weights.reserve(chart.points.size());
        for (const auto& point : chart.points)
            weights.push_back(point.weight);
        const std::int64_t heaviest = heaviestWeight(weights);
        // Runs parallel to the points and to weights, so one index finds a point, its weight and
        // its oval. The ovals hold the positions after keptOnCard, and the labels follow the
        // bubbles to where they were really drawn.
        std::vector<QRectF> ovals;
        for (const auto& point : chart.points) {
            const qreal r = bubbleRadius(point.weight, heaviest);
            const QPointF centre =
                keptOnCard(geometry.plot, geometry.position(point.demand, point.satisfaction), r);
            ovals.emplace_back(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
            drawOpportunityBubble(ovals.back(), PdfInk::quadrant(point.quadrant));
        }
        const std::vector<std::size_t> labelled = heaviestIndices(weights, 3);
        for (std::size_t index = 0; index < chart.points.size(); ++index)
            if (std::find(labelled.begin(), labelled.end(), index) != labelled.end())
                drawOpportunityLabel(chart.points[index].term, ovals[index], geometry);
    }

    // A bubble stays whole on the card and clear of the tile titles along its top and bottom.
    static QPointF keptOnCard(const QRectF& card, QPointF centre, qreal r) {
        const qreal x = std::min(std::max(centre.x(), card.left() + r + 2), card.right() - r - 2);
        // A tile title ends 21 below the top of its cell (3 of inset, 6 of gap, 12 of height), so
        // 22 clears it. On the card of 520 a bubble of radius 14.6 has its centre between 36.6 and
        // 483.4 below the top. Were the card too low for both limits, the centre would be its
        // middle.
        const qreal upper = card.top() + 22 + r;
        const qreal lower = card.bottom() - 22 - r;
        const qreal y = upper <= lower ? std::min(std::max(centre.y(), upper), lower) : card.center().y();
        return {x, y};
    }

    void drawOpportunityBubble(const QRectF& oval, const QColor& ink) {
        canvas_.fillEllipse(oval.translated(0, 1).adjusted(-0.5, -0.5, 0.5, 0.5), PdfInk::rgb(0, 0, 0, 0.05));
        // White goes under the thin tint, so the guides and earlier bubbles don't show through and
        // the colours of overlapping bubbles don't mix.
        canvas_.fillEllipse(oval, PdfInk::white());
        canvas_.fillEllipse(oval, PdfInk::withAlpha(ink, 0.12));
        canvas_.strokeEllipse(oval, PdfInk::withAlpha(ink, 0.6), 0.9);
    }

    // A pill 3 above its bubble, or below it where above would reach into the tile titles along the top;
    // on the card and clear of the titles along the bottom.
    void drawOpportunityLabel(const QString& term, const QRectF& oval,
                              const OpportunityChartGeometry& geometry) {
        constexpr qreal pillHeight = 12.5;
        const QRectF& card = geometry.plot;
        const TextBlock label(
            cutWithEllipsis(term, 18, 17),
            TextStyle::of(7.2, QFont::DemiBold, true, PdfInk::primary(), 0, TextAlign::centre));
        const QSizeF size = label.naturalSize();
        // The text with 7 on either side, up to 132. The width is settled before the pill is
        // placed, because px needs it to keep the pill 2 inside the card's sides.
        const qreal pw = std::min<qreal>(std::ceil(size.width()) + 14, 132);
        const qreal px =
            std::min(std::max(oval.center().x() - pw / 2, card.left() + 2), card.right() - pw - 2);
        // For a bubble from 30 to 48.8 below the card's top, above is 30 - 3 - 12.5 = 14.5, less
        // than 22, so the pill goes below at 51.8. Near the bottom, below is held at 32.5 above
        // the card's edge, where the pill may overlap its own bubble.
        const qreal above = oval.top() - 3 - pillHeight;
        const qreal below = std::min(oval.bottom() + 3, card.bottom() - 20 - pillHeight);
        const qreal py = std::min(std::max(above >= card.top() + 22 ? above : below, card.top() + 22),
                                  card.bottom() - 20 - pillHeight);
        const QRectF pill(px, py, pw, pillHeight);
        canvas_.fillRounded(pill, 6.25, PdfInk::rgb(255, 255, 255, 0.96));
        canvas_.strokeRounded(pill, 6.25, PdfInk::hairline(), 0.6);
        // Shortens the text only when the pill met its limit of 132, leaving 126 for it; a
        // narrower pill has at least 14 to spare around its text.
        const TextBlock shown(elidedToLine(label.text(), label.paragraphStyle(), pw - 6),
                              label.paragraphStyle());
        canvas_.draw(shown, px, py + (pillHeight - std::min<qreal>(size.height(), pillHeight)) / 2, pw,
                     pillHeight);
    }

    // "Low", "Mid" and "High" under the card and left of it, at the values they mark.
    void drawOpportunityTicks(const OpportunityChartGeometry& geometry) {
        TextStyle rightStyle = opportunityAxisStyle();
        rightStyle.align = TextAlign::right;
        for (const double p : OpportunityChartGeometry::marks) {
            const QString text = opportunityAxisLabel(p);
            // One call serves both axes: x places the tick under the card and y the one beside it.
            const QPointF at = geometry.position(p, p);
            canvas_.draw(TextBlock(text, opportunityAxisStyle()), at.x() - 20, geometry.plot.bottom() + 4, 40,
                         10);
            // Ending at the card, as wide as the language writes it ("Высокий"); the title keeps left of it.
            const TextBlock tick(text, rightStyle);
            // The box grows to the left while its right edge stays at left + 26: text 34.2 wide
            // gets a box of 36, starting at left - 10. This edge and the 26 in
            // drawOpportunityAxisTitles must stay the same.
            const qreal tickWidth = std::max<qreal>(26, std::ceil(tick.naturalSize().width()) + 1);
            canvas_.draw(tick, left + 26 - tickWidth, at.y() - 4, tickWidth, 10);
        }
    }

    void drawKanoAxes(const QRectF& rect) {
        const QColor ink = PdfInk::withAlpha(PdfInk::tertiary(), 0.34);
        canvas_.strokePath(kanoAxesPath(rect), QPen(ink, 0.8));
        canvas_.fillPath(kanoAxisArrowsPath(rect), ink);
    }

    void drawKanoCell(const MissionKanoSignal& signal, const QRectF& rect) {
        // The whole cell is unmirrored, so the title stays on the left and the share on the right,
        // as the curve between them does. The description is aligned by its own direction even so.
        const PdfCanvas::Unmirrored cell(canvas_, rect);
        const QColor ink = kanoInk(signal.category);
        porcelainCard(rect, 9);
        canvas_.fillEllipse(QRectF(rect.left() + 9, rect.top() + 10, 4, 4), ink);
        canvas_.draw(TextBlock(titleText(signal.category),
                               TextStyle::of(6.9, QFont::DemiBold, true, ink, 0.3, TextAlign::left)),
                     rect.left() + 17, rect.top() + 5.5, rect.width() - 59, 10);
        canvas_.draw(TextBlock(signal.shareText(),
                               TextStyle::of(7.6, QFont::DemiBold, true, ink, 0, TextAlign::right)),
                     rect.right() - 47, rect.top() + 5, 38);
        const QRectF plot(rect.left() + 9, rect.top() + 19, rect.width() - 18, 104);
        // The height is fixed at 104, so in effect this tests the width. A cell too narrow for a
        // plot still gets its title, share and description.
        if (plot.width() > 20 && plot.height() > 20) {
            drawKanoAxes(plot);
            QPen dashed(PdfInk::withAlpha(PdfInk::tertiary(), 0.26), 1, Qt::CustomDashLine, Qt::RoundCap);
            // The pen is 1 wide, so these are points. The round caps add half a width at either
            // end, which makes a dash look 3.2 long and a gap 1.8.
            dashed.setDashPattern({2.2, 2.8});
            const KanoCurve curve = kanoCurve(signal.category);
            // The category's own curve is left out of the dashed ones and drawn solid after them,
            // so no dashes show along its edge. Its points are kept, as the arrowhead is built
            // from the same ones.
            for (KanoCurve reference : kanoReferenceCurves) {
                if (reference != curve)
                    canvas_.strokePath(smoothOpenPath(kanoCurvePoints(reference, plot)), dashed);
            }
            const auto own = kanoCurvePoints(curve, plot);
            canvas_.strokePath(smoothOpenPath(own), QPen(PdfInk::withAlpha(ink, 0.9), 1.8, Qt::SolidLine,
                                                         Qt::RoundCap, Qt::RoundJoin));
            canvas_.fillPath(kanoCurveArrowPath(own, 5.2), PdfInk::withAlpha(ink, 0.9));
        }
        canvas_.draw(TextBlock(detailText(signal.category),
                               TextStyle::of(6.4, QFont::Normal, false, PdfInk::secondary(), 0,
                                             TextAlign::natural, 1.3)),
                     rect.left() + 9, rect.top() + 128, rect.width() - 18, rect.height() - 8 - 128);
    }

    void drawKanoQuadrant(const MissionKanoChart& chart) {
        const std::size_t n = chart.signals.size();
        // Four signals make two rows of two rather than three and one; from five on there are
        // three columns. The rows are rounded up: five signals give (5 + 2) / 3 = 2, and the last
        // row is then one cell short.
        const std::size_t columns = n == 1 ? 1 : (n == 2 || n == 4) ? 2 : 3;
        const std::size_t rows = (n + columns - 1) / columns;
        flow_.ensureRoom(pageNeed(static_cast<qreal>(rows) * 176 + 24));
        eyebrow(flow_, textKey("KANO requirement quadrants"));
        caption(flow_,
                "Cross-competitor criticism clusters after bilingual merge · fulfillment vs. satisfaction");
        flow_.advance(8);
        const qreal w = (width - static_cast<qreal>(columns - 1) * 8) / static_cast<qreal>(columns);
        for (std::size_t row = 0; row < rows; ++row) {
            // Asked per row, so a grid longer than its page breaks between rows and not through a
            // cell. The cells of a row share one y(), as the cursor moves by 168 and a gap of 8
            // only once the row is done.
            flow_.ensureRoom(168);
            for (std::size_t j = 0; j < columns && row * columns + j < n; ++j)
                drawKanoCell(chart.signals[row * columns + j],
                             QRectF(left + static_cast<qreal>(j) * (w + 8), y(), w, 168));
            flow_.advance(176);
        }
        flow_.advance(4);
        flow_.ensureRoom(pageNeed(static_cast<qreal>(n) * 44));
        for (const MissionKanoSignal& signal : chart.signals) {
            flow_.ensureRoom(44);
            const qreal top = y();
            const QColor ink = kanoInk(signal.category);
            porcelainCard(QRectF(left, top, width, 38), 9);
            canvas_.fillRounded(QRectF(45, top + 8, 2.4, 22), 1.2, PdfInk::withAlpha(ink, 0.6));
            // The texts split the card at 407.28: the left ones run from 56 to there, the right
            // ones on to 539.28, which is also where the bar ends (56 + 483.28). These numbers
            // change together.
            canvas_.draw(TextBlock(titleText(signal.category),
                                   TextStyle::of(7.4, QFont::DemiBold, true, ink, 0.6, TextAlign::left)),
                         56, top + 6, 351.28, 10);
            canvas_.draw(TextBlock(signal.volumeText(),
                                   TextStyle::of(9.2, QFont::DemiBold, true, ink, 0, TextAlign::right)),
                         407.28, top + 6, 132, 12);
            // Cut at the stated length, then kept to one line: wide characters would wrap over the bar.
            const TextStyle termStyle = TextStyle::of(9, QFont::DemiBold, true, PdfInk::primary());
            canvas_.draw(TextBlock(elidedToLine(cutWithEllipsis(signal.term, 52, 51), termStyle, 351.28 - 2),
                                   termStyle),
                         56, top + 17, 351.28, 13);
            canvas_.draw(
                TextBlock(signal.coverageText(),
                          TextStyle::of(7, QFont::Medium, false, PdfInk::tertiary(), 0, TextAlign::right)),
                407.28, top + 18, 132, 10);
            canvas_.fillRounded(QRectF(56, top + 30, 483.28, 3), 1.5, PdfInk::withAlpha(ink, 0.1));
            // At least 3 wide, as wide as the bar is high, so that its round ends keep their shape
            // and a share of 0 shows as a dot. A share of 0.25 fills 120.82.
            canvas_.fillRounded(QRectF(56, top + 30, std::max<qreal>(fraction(signal.share) * 483.28, 3), 3),
                                1.5, PdfInk::withAlpha(ink, 0.6));
            flow_.advance(44);
        }
        flow_.advance(8);
    }

    // Both belong to the caller of drawCharts and have to outlive the composer, which is made for
    // a single call.
    PdfCanvas& canvas_;
    PdfPageFlow& flow_;
};

} // namespace

// Leaves the cursor below the last chart drawn, ready for the next section; when there is no chart
// to draw, the cursor stays where it was.
void drawCharts(PdfCanvas& canvas, PdfPageFlow& flow, const MissionChartData& charts) {
    ChartComposer(canvas, flow).draw(charts);
}

} // namespace tavlin::ResearchReportPdf
