// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/MissionOpportunityChartView.h"

#include "graphics/chart/ChartGeometry.h"
#include "language/Localized.h"
#include "ui/kit/Dot.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/shared/treasure/TreasurePresentation.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

namespace tavlin {

using namespace kit;

namespace {

// Paints a chart of demand against satisfaction by hand in the top 280 pixels and leaves the
// legend below it to a layout. The constructor works out once, from the weights, which points are
// always labelled and which weight is the heaviest; the points do not change afterwards. Every
// position starts from plotRect(), and bubbles, labels and hit testing share the geometry made
// from it, so what is painted and what can be clicked agree at any width. Clicks and arrow keys
// both end in select(), which stores an index and asks for a repaint.
constexpr qreal titleGap = 8;
// Used on both axes: between the scale's labels and the plot, to its left and below it.
constexpr qreal markGap = 4;
constexpr qreal topRoom = 6;
constexpr qreal trailingRoom = 8;

// The cells of the plot in the order of OpportunityChartGeometry::cells().
constexpr TreasureQuadrant cellOrder[] = {TreasureQuadrant::gem, TreasureQuadrant::moat,
                                          TreasureQuadrant::noise, TreasureQuadrant::bleeding};

// plotRect() measures with this font and paintFrame() draws with it. A font changed in only one of
// them would move the labels out of the room kept for them.
QFont markFont() {
    return toQFont(Font::system(9, QFont::Medium));
}

// Also the font of the cell names, besides the two axis titles whose height plotRect() sets aside.
QFont titleFont() {
    return toQFont(Font::system(9, QFont::DemiBold));
}

// The label texts come from opportunityAxisLabel(), so the widest is measured rather than assumed.
// Rounding up keeps a fraction of a pixel from being lost.
qreal markLabelWidth() {
    const QFontMetricsF metrics(markFont());
    qreal widest = 0;
    for (const double mark : OpportunityChartGeometry::marks)
        widest = std::max(widest, metrics.horizontalAdvance(opportunityAxisLabel(mark)));
    return std::ceil(widest);
}

// A soft shadow under a shape: a few widening, fading copies of it, moved `offsetY` down.
void paintShadow(QPainter& painter, const QPainterPath& shape, const QColor& shadow, qreal offsetY) {
    QColor layer = shadow;
    // Three copies are laid over each other, so each takes a third of the opacity. For a shadow of
    // 0.3 each layer has 0.1, and together they reach about 0.27 inside the shape.
    layer.setAlphaF(shadow.alphaF() / 3);
    const QPainterPath moved = shape.translated(0, offsetY);
    painter.setBrush(layer);
    // The pens are 4.2, 2.8 and 1.4 wide, and half of each lies outside the shape, so the shadow
    // reaches 2.1, 1.4 and 0.7 past the edge. Pen and brush stay changed afterwards; callers set
    // both again before drawing on.
    for (int i = 3; i >= 1; --i) {
        painter.setPen(QPen(layer, i * 1.4));
        painter.drawPath(moved);
    }
}

QWidget* legend() {
    std::vector<View> items;
    for (const TreasureQuadrant quadrant : allQuadrants)
        items.emplace_back(
            Row{{.spacing = 4, .align = Align::center},
                Dot{{.diameter = 8, .color = quadrantColor(quadrant), .fill = 0.16, .ring = 0.7}},
                Text{titleText(quadrant), Font::micro, Color::textSecondary}.lines(1),
                Stretch{}});
    return AdaptiveGrid{{.minimumColumn = 110, .spacing = 4}, std::move(items)}.build();
}

} // namespace

MissionOpportunityChartView::MissionOpportunityChartView(MissionOpportunityChart chart, QWidget* parent)
    : QWidget(parent)
    , chart_(std::move(chart)) {
    setObjectName(QStringLiteral("opportunityChart"));
    setAccessibleName(localized("Opportunity quadrant"));
    // Focus comes by click as well as by Tab, so the arrow keys work right after a bubble has been
    // clicked.
    setFocusPolicy(Qt::StrongFocus);
    std::vector<std::int64_t> weights;
    weights.reserve(chart_.points.size());
    for (const auto& point : chart_.points)
        weights.push_back(point.weight);
    // The weights were gathered in the order of the points, so these indices are valid for
    // chart_.points too.
    alwaysLabelled_ = heaviestIndices(weights, 2);
    // One common reference for all bubble sizes, so the diameters can be compared with each other.
    heaviest_ = heaviestWeight(weights);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // The painted chart is no child widget, so the layout has to keep its room free: the legend
    // starts at 280 + 8 = 288. Without this spacing it would lie over the plot.
    layout->addSpacing(chartHeight + 8);
    layout->addWidget(legend());
}

std::optional<QString> MissionOpportunityChartView::selectedID() const {
    if (!selected_)
        return std::nullopt;
    // No range check is needed: select() is given only positions of existing points, and the
    // points stay the same for the life of the view.
    return chart_.points[*selected_].id;
}

// The selected point goes last, so paintEvent() draws its label over the others, and it is not
// added twice. With 4 and 1 always labelled, selecting 3 gives 4, 1, 3, while selecting 1 leaves
// 4, 1.
std::vector<std::size_t> MissionOpportunityChartView::labelledIndices() const {
    std::vector<std::size_t> labelled = alwaysLabelled_;
    if (selected_ && std::find(labelled.begin(), labelled.end(), *selected_) == labelled.end())
        labelled.push_back(*selected_);
    return labelled;
}

QRectF MissionOpportunityChartView::plotRect() const {
    const qreal titleHeight = QFontMetricsF(titleFont()).height();
    const qreal markHeight = QFontMetricsF(markFont()).height();
    // From the left edge inwards: the turned axis title, a gap, the scale's labels, a gap. With a
    // title 12 high and labels 20 wide the plot starts at 12 + 8 + 20 + 4 = 44.
    const qreal left = titleHeight + titleGap + markLabelWidth() + markGap;
    // The same stack from the bottom up: with a title 12 high and marks 11 high the plot ends at
    // 280 - 12 - 8 - 11 - 4 = 245. paintFrame() adds these parts up again, so both must change
    // together.
    const qreal bottom = chartHeight - titleHeight - titleGap - markHeight - markGap;
    // In a view narrower than its margins the size would turn negative; a plot at least 1 by 1
    // keeps the geometry from working on an inverted rectangle.
    return QRectF(left, topRoom, std::max<qreal>(width() - left - trailingRoom, 1),
                  std::max<qreal>(bottom - topRoom, 1));
}

QPointF MissionOpportunityChartView::bubbleCentre(std::size_t index) const {
    const auto& point = chart_.points[index];
    return geometry().position(point.demand, point.satisfaction);
}

qreal MissionOpportunityChartView::bubbleDiameter(std::size_t index) const {
    // An empty selection equals no index, so point 0 does not count as selected before the first
    // click or key.
    return opportunityBubbleDiameter(chart_.points[index].weight, heaviest_, selected_ == index);
}

QRectF MissionOpportunityChartView::labelRect(std::size_t index) const {
    const QFontMetricsF metrics(toQFont(Font::micro));
    const QRectF plot = plotRect();
    // The 16 is the room of 8 at each end that paintLabel() takes off again. A term 200 wide asks
    // for 216; in a plot 150 wide the capsule is cut to 150, which leaves 134 for the text.
    const qreal width = std::min(metrics.horizontalAdvance(chart_.points[index].term) + 16, plot.width());
    const qreal height = metrics.height() + 6;
    // The diameter goes into the position, so a label moves along when its bubble grows on
    // selection.
    const QPointF centre = geometry().labelCentre(bubbleCentre(index), bubbleDiameter(index));
    // The width was limited to the plot's first, so moving the capsule is enough to bring it
    // inside from left to right.
    return keptInside(QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height), plot);
}

void MissionOpportunityChartView::select(std::size_t index) {
    // Choosing the selected point again changes nothing and does not clear it; a selection can
    // only move to another point.
    if (selected_ == index)
        return;
    selected_ = index;
    update();
}

void MissionOpportunityChartView::handleTap(QPointF location) {
    // One centre per point, in the same order, so the position found in this list is the point's
    // index. Distance counts from the centre, whatever the size of the bubble, and a tap with no
    // centre in reach leaves the selection as it was.
    std::vector<QPointF> centres;
    centres.reserve(chart_.points.size());
    for (std::size_t i = 0; i < chart_.points.size(); ++i)
        centres.push_back(bubbleCentre(i));
    if (const auto nearest = nearestWithin(centres, location, OpportunityChartGeometry::tapRadius))
        select(*nearest);
}

void MissionOpportunityChartView::mouseReleaseEvent(QMouseEvent* event) {
    // The gap and the legend lie below chartHeight; without this limit a click there could select
    // a bubble near the lower edge.
    if (event->button() == Qt::LeftButton && event->position().y() < chartHeight)
        handleTap(event->position());
    QWidget::mouseReleaseEvent(event);
}

void MissionOpportunityChartView::keyPressEvent(QKeyEvent* event) {
    const std::size_t count = chart_.points.size();
    // Other keys go to the base class so that a parent can still handle them. Leaving early on an
    // empty chart also protects the count - 1 and the remainders below, which need at least one
    // point.
    if (count == 0 || (event->key() != Qt::Key_Right && event->key() != Qt::Key_Left)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The first key press enters at an end: Right at the first point, Left at the last. Later
    // steps wrap around. The count is added before 1 is taken off because the index is unsigned:
    // with 5 points, Left from 0 gives (0 + 5 - 1) % 5 = 4.
    if (!selected_)
        select(event->key() == Qt::Key_Right ? 0 : count - 1);
    else if (event->key() == Qt::Key_Right)
        select((*selected_ + 1) % count);
    else
        select((*selected_ + count - 1) % count);
    event->accept();
}

void MissionOpportunityChartView::focusInEvent(QFocusEvent* event) {
    // Only focus that came by the keyboard is shown; a click shows its selection instead.
    showsFocus_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void MissionOpportunityChartView::focusOutEvent(QFocusEvent* event) {
    showsFocus_ = false;
    update();
    QWidget::focusOutEvent(event);
}

void MissionOpportunityChartView::paintFrame(QPainter& painter, const QRectF& plot) const {
    const OpportunityChartGeometry geometry{plot};
    const QColor edge = color(this, Color::porcelainEdge);
    const QColor ink = color(this, Color::textTertiary);
    const QFont marks = markFont();
    const QFontMetricsF markMetrics(marks);
    painter.setFont(marks);
    for (const double mark : OpportunityChartGeometry::marks) {
        // Both scales have the same marks, so one position serves two lines: its x for demand and
        // its y for satisfaction.
        const QPointF at = geometry.position(mark, mark);
        painter.setPen(QPen(edge, 1));
        painter.drawLine(QPointF(at.x(), plot.top()), QPointF(at.x(), plot.bottom()));
        painter.drawLine(QPointF(plot.left(), at.y()), QPointF(plot.right(), at.y()));
        const QString label = opportunityAxisLabel(mark);
        painter.setPen(ink);
        // The box is 60 wide and centred on the line; a longer label runs past it evenly on both
        // sides.
        painter.drawText(QRectF(at.x() - 30, plot.bottom() + markGap, 60, markMetrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, label);
        // The chart reads left to right in every language: the scale stands against the plot's left edge.
        // A script taller than the font's own lines (Arabic, Thai) is drawn whole, not cut to them.
        painter.drawText(
            QRectF(plot.left() - markGap - 60, at.y() - markMetrics.height() / 2, 60, markMetrics.height()),
            Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextDontClip, label);
    }
    QPen rule(edge, 1);
    // Dash lengths count in pen widths, so at width 1 the split is drawn 4 pixels on and 5 off,
    // apart from the solid lines of the marks.
    rule.setDashPattern({4, 5});
    painter.setPen(rule);
    const QPointF split = geometry.position(OpportunityChartGeometry::split, OpportunityChartGeometry::split);
    painter.drawLine(QPointF(split.x(), plot.top()), QPointF(split.x(), plot.bottom()));
    painter.drawLine(QPointF(plot.left(), split.y()), QPointF(plot.right(), split.y()));

    const QFont titles = titleFont();
    const QFontMetricsF titleMetrics(titles);
    painter.setFont(titles);
    painter.setPen(ink);
    // Steps down through the rows plotRect() set aside. With the plot ending at 245 and marks 11
    // high this is 245 + 4 + 11 + 8 = 268, and a title 12 high ends exactly at 280.
    const qreal demandTop = plot.bottom() + markGap + markMetrics.height() + titleGap;
    painter.drawText(QRectF(plot.left(), demandTop, plot.width(), titleMetrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                     titleMetrics.elidedText(localized("Demand"), Qt::ElideRight, plot.width()));
    // The turn applies to the satisfaction title alone; without the restore everything painted
    // later would be rotated too.
    painter.save();
    painter.translate(0, plot.center().y());
    painter.rotate(-90);
    // After the turn x runs up the screen and y to the right. The text is therefore centred on the
    // plot's height, reads from bottom to top and fills the strip at the left edge. The room for
    // eliding is the plot's height, not its width.
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), titleMetrics.height()),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                     titleMetrics.elidedText(localized("Satisfaction"), Qt::ElideRight, plot.height()));
    painter.restore();
}

void MissionOpportunityChartView::paintCells(QPainter& painter,
                                             const OpportunityChartGeometry& geometry) const {
    // Cells and cellOrder are matched by index alone, so a change to the order in the geometry
    // must be made in cellOrder as well.
    const std::vector<QRectF> cells = geometry.cells();
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        painter.setBrush(color(this, quadrantColor(cellOrder[i]), 0.05));
        // Each tint is drawn in by 1.5 on every side, which leaves a gap of 3 where two cells
        // meet.
        painter.drawRoundedRect(cells[i].adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
    }
    const QFont font = titleFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const QRectF& cell = cells[i];
        // The first two names are centred 13 below the top of their cells, the last two 13 above
        // the bottom.
        const qreal middle = i < 2 ? cell.top() + 13 : cell.bottom() - 13;
        painter.setPen(color(this, quadrantColor(cellOrder[i]), 0.7));
        painter.drawText(QRectF(cell.left() + 3, middle - metrics.height() / 2,
                                std::max<qreal>(cell.width() - 6, 1), metrics.height()),
                         Qt::AlignCenter,
                         metrics.elidedText(titleText(cellOrder[i]), Qt::ElideRight,
                                            std::max<qreal>(cell.width() - 6, 1)));
    }
}

void MissionOpportunityChartView::paintBubble(QPainter& painter, std::size_t index) const {
    const auto& point = chart_.points[index];
    const bool selected = selected_ == index;
    const Color ink = quadrantColor(point.quadrant);
    const qreal diameter = bubbleDiameter(index);
    const QPointF centre = bubbleCentre(index);
    const QRectF circle(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    QPainterPath shape;
    shape.addEllipse(circle);
    paintShadow(painter, shape, color(this, Color::porcelainShadow), 1);
    painter.setPen(Qt::NoPen);
    // An opaque ground comes first: the tint of 0.1 or 0.2 alone would let the shadow and the grid
    // lines show through the bubble.
    painter.setBrush(color(this, Color::porcelain));
    painter.drawEllipse(circle);
    painter.setBrush(color(this, ink, selected ? 0.2 : 0.1));
    painter.drawEllipse(circle);
    painter.setPen(QPen(color(this, ink, selected ? 0.85 : 0.45), 1));
    painter.setBrush(Qt::NoBrush);
    // Half the pen's width is taken off each side, so the outline ends at the circle's edge and
    // the bubble keeps the diameter it was given.
    painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
}

void MissionOpportunityChartView::paintLabel(QPainter& painter, std::size_t index) const {
    const QRectF capsule = labelRect(index);
    const qreal radius = capsule.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(capsule, radius, radius);
    paintShadow(painter, shape, color(this, Color::porcelainShadow), 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color(this, Color::porcelain));
    painter.drawPath(shape);
    painter.setPen(QPen(color(this, Color::porcelainEdge), 0.8));
    painter.setBrush(Qt::NoBrush);
    // The pen is 0.8 wide, so the outline moves in by 0.4; the radius shrinks by the same amount
    // to keep the two curves parallel.
    painter.drawRoundedRect(capsule.adjusted(0.4, 0.4, -0.4, -0.4), radius - 0.4, radius - 0.4);
    const QFont font = toQFont(Font::micro);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(color(this, Color::textPrimary));
    // Takes back the 16 that labelRect() added, so a term in an uncapped capsule has its full
    // width and is shortened only when the plot was too narrow.
    const QRectF text = capsule.adjusted(8, 0, -8, 0);
    painter.drawText(text, Qt::AlignCenter,
                     metrics.elidedText(chart_.points[index].term, Qt::ElideRight, text.width()));
}

void MissionOpportunityChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = plotRect();
    paintFrame(painter, plot);
    // The tints go over the grid lines, and both are painted before the clip is set, so it limits
    // only what follows.
    paintCells(painter, OpportunityChartGeometry{plot});
    // Bubbles at the ends of the scales may reach past the plot, never past the chart.
    painter.setClipRect(QRectF(0, 0, width(), chartHeight));
    const std::vector<std::size_t> labelled = labelledIndices();
    // Every label over every bubble: a bubble drawn later would cover a neighbour's label.
    for (std::size_t i = 0; i < chart_.points.size(); ++i)
        paintBubble(painter, i);
    for (const std::size_t i : labelled)
        paintLabel(painter, i);
    // Drawn last, 2 outside the plot, so that neither a bubble nor a label covers the focus ring.
    if (showsFocus_ && hasFocus()) {
        painter.setPen(QPen(color(this, Color::accent, 0.6), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(plot.adjusted(-2, -2, 2, 2), 6, 6);
    }
}

} // namespace tavlin
