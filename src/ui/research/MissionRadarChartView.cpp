// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/MissionRadarChartView.h"

#include "graphics/chart/ChartGeometry.h"
#include "language/Localized.h"
#include "ui/kit/Dot.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/shared/office/WrappedText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

namespace {

// Paints a radar chart by hand above a legend made of kit views. The geometry is worked out anew
// from the present width on each call, and corners, label blocks and painting all go through it,
// so the public queries give the places that paintEvent draws at. The first series of the chart is
// the rival and the optional MVP lies over it; either may be absent, and the drawing steps check
// for that. Labels are measured with the same two fonts that paint them.
constexpr int legendSpacing = 12;
constexpr qreal dotSize = 9;

QFont axisFont() {
    return toQFont(Font::system(11, QFont::Medium));
}

QFont valueFont() {
    return toQFont(Font::system(12, QFont::Bold).digits());
}

View legendItem(Color ink, const QString& title) {
    return Row{{.spacing = 8, .align = Align::center},
               Dot{{.diameter = 10, .color = ink, .fill = 0, .ring = 1, .ringWidth = 2}},
               Text{title, Font::system(12, QFont::Medium), Color::textPrimary}.lines(1)};
}

// Side by side and centred; one above the other when the width is too small for both.
QWidget* legend(bool hasMVP) {
    std::vector<View> items;
    if (hasMVP)
        items.push_back(legendItem(Color::cobalt, localized("Your MVP positioning")));
    items.push_back(legendItem(Color::tangerine, localized("Head subscription giant")));
    std::vector<View> row{Stretch{}};
    // Both arrangements below use the same entries. The row copies them here, before the column
    // takes them by move, so the order of the two steps matters.
    row.insert(row.end(), items.begin(), items.end());
    row.emplace_back(Stretch{});
    return FirstThatFits{Row{{.spacing = 24, .align = Align::center}, std::move(row)},
                         Column{{.spacing = 4, .align = Align::center}, std::move(items)}}
        .build();
}

struct Run {
    QString text;
    Color color;
};

} // namespace

MissionRadarChartView::MissionRadarChartView(MissionRadarChart chart, QWidget* parent)
    : QWidget(parent)
    , chart_(std::move(chart)) {
    setObjectName(QStringLiteral("capabilityRadar"));
    setAccessibleName(localized("Capability radar"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // The drawing area is plain empty space in the layout, 400 + 12 = 412 pixels high, which
    // paintEvent draws on. It has to use the same drawingHeight as geometry(), or the chart would
    // run into the legend.
    layout->addSpacing(drawingHeight + legendSpacing);
    layout->addWidget(legend(chart_.mvp.has_value()));
}

// Only the width varies, so a resize needs no stored geometry to be brought up to date.
RadarChartGeometry MissionRadarChartView::geometry() const {
    return RadarChartGeometry::fitting(QSizeF(width(), drawingHeight));
}

// Points into chart_, so it is good for as long as the view. Series after the first are not drawn.
const MissionRadarChart::Series* MissionRadarChartView::rival() const {
    return chart_.series.empty() ? nullptr : &chart_.series.front();
}

std::vector<QPointF> MissionRadarChartView::corners(const MissionRadarChart::Series* series) const {
    // Fewer than three corners make no polygon. The empty list also stands for a missing series,
    // and paintSeries takes it as the sign to draw nothing.
    if (!series || series->values.size() < 3)
        return {};
    return geometry().vertices(series->values);
}

std::vector<QPointF> MissionRadarChartView::rivalCorners() const {
    return corners(rival());
}

std::vector<QPointF> MissionRadarChartView::mvpCorners() const {
    return corners(chart_.mvp ? &*chart_.mvp : nullptr);
}

// `index` must be below the number of axes. The text wraps at labelWidth, the same width that
// labelBlock gives the block.
QStringList MissionRadarChartView::axisLines(std::size_t index) const {
    return wrappedLines(radarAxisTitle(chart_.axes[index]), axisFont(), labelWidth, 2);
}

// The slash is added only between two values: 72 and 40 give "72 / 40", while 72 without a rival
// gives "72".
QString MissionRadarChartView::valueRowText(std::size_t index) const {
    QStringList parts;
    if (chart_.mvp)
        parts << percent(*chart_.mvp, index);
    if (chart_.mvp && rival())
        parts << QStringLiteral("/");
    if (rival())
        parts << percent(*rival(), index);
    return parts.join(QLatin1Char(' '));
}

QRectF MissionRadarChartView::labelBlock(std::size_t index) const {
    // The height follows the wrapped text: two lines of 14, the gap of 2 and a value row of 15
    // make 45.
    const qreal textHeight = QFontMetricsF(axisFont()).height() * static_cast<qreal>(axisLines(index).size());
    const qreal height = textHeight + 2 + QFontMetricsF(valueFont()).height();
    const QPointF centre = geometry().labelCentre(index, chart_.axes.size(), 24, 59, 16);
    const QRectF block(centre.x() - labelWidth / 2, centre.y() - height / 2, labelWidth, height);
    // A block centred at x = 40 would start at 40 - 59 = -19, outside the widget, so it is moved
    // back into the drawing area last, once its size is known.
    return keptInside(block, QRectF(0, 0, width(), drawingHeight));
}

void MissionRadarChartView::paintSeries(QPainter& painter, const MissionRadarChart::Series& series,
                                        Color role, bool filled) const {
    const std::vector<QPointF> points = corners(&series);
    if (points.empty())
        return;
    const QPainterPath outline = smoothClosedPath(points);
    const QColor ink = color(this, role);
    if (filled)
        painter.fillPath(outline, color(this, role, 0.1));
    painter.strokePath(outline, QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QColor porcelain = color(this, Color::porcelain);
    for (const QPointF& point : points) {
        // Centred on the corner: a point at x = 100 gets a dot from 95.5 to 104.5.
        const QRectF dot(point.x() - dotSize / 2, point.y() - dotSize / 2, dotSize, dotSize);
        painter.setPen(Qt::NoPen);
        painter.setBrush(porcelain);
        painter.drawEllipse(dot);
        painter.setPen(QPen(ink, 2));
        painter.setBrush(Qt::NoBrush);
        // The pen reaches 1 pixel to either side of its path, so the path is drawn in by 1: a ring
        // 7 across at its middle ends just at the edge of the 9 wide disc.
        painter.drawEllipse(dot.adjusted(1, 1, -1, -1));
    }
}

void MissionRadarChartView::paintLabel(QPainter& painter, std::size_t index) const {
    const QRectF block = labelBlock(index);
    const QStringList lines = axisLines(index);
    const qreal textHeight = paintLines(&painter, lines, axisFont(), color(this, Color::textSecondary),
                                        block.left(), block.top(), block.width(), Qt::AlignHCenter);
    // The same parts in the same order as valueRowText, kept apart here because each has its own
    // colour. A change to one has to be made in the other.
    std::vector<Run> runs;
    if (chart_.mvp)
        runs.push_back({percent(*chart_.mvp, index), Color::cobalt});
    if (chart_.mvp && rival())
        runs.push_back({QStringLiteral("/"), Color::textTertiary});
    if (rival())
        runs.push_back({percent(*rival(), index), Color::tangerine});
    const QFont font = valueFont();
    const QFontMetricsF metrics(font);
    constexpr qreal spacing = 5;
    // Gaps lie only between the runs: three runs have two, 10 pixels in all. The empty case is
    // asked first because size() - 1 is unsigned and would wrap round.
    qreal total = spacing * static_cast<qreal>(runs.empty() ? 0 : runs.size() - 1);
    for (const Run& run : runs)
        total += metrics.horizontalAdvance(run.text);
    // Runs of 20, 5 and 20 with two gaps make 55, so the first starts 27.5 left of the centre.
    qreal x = block.center().x() - total / 2;
    // drawText at a point takes the baseline, not the top of the text, hence the ascent.
    const qreal baseline = block.top() + textHeight + 2 + metrics.ascent();
    painter.setFont(font);
    for (const Run& run : runs) {
        painter.setPen(color(this, run.color));
        painter.drawText(QPointF(x, baseline), run.text);
        x += metrics.horizontalAdvance(run.text) + spacing;
    }
}

void MissionRadarChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const RadarChartGeometry radar = geometry();
    const std::size_t axes = chart_.axes.size();
    const QPen ringPen(color(this, Color::textTertiary, 0.16), 1);
    for (const double fraction : {1.0, 0.75, 0.5, 0.25})
        painter.strokePath(radar.ring(fraction, axes), ringPen);
    painter.strokePath(radar.spokes(axes), QPen(color(this, Color::textTertiary, 0.14), 1));
    // The rival is painted first, so that the MVP's fill, at a tenth of full opacity, lies over
    // its outline and still lets it show. The labels come last, above both shapes.
    if (rival())
        paintSeries(painter, *rival(), Color::tangerine, false);
    if (chart_.mvp)
        paintSeries(painter, *chart_.mvp, Color::cobalt, true);
    for (std::size_t i = 0; i < axes; ++i)
        paintLabel(painter, i);
}

} // namespace tavlin
