// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/research/MissionKanoChartView.h"

#include "graphics/chart/ChartGeometry.h"
#include "ui/kit/Dot.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace tavlin {

using namespace kit;

namespace {

// A grid cell that gives its panel at most the widest column, leading-aligned, and asks for the height
// the panel needs at that width.
class KanoPanelCell : public QWidget {
public:
    // The cell stands between the grid, which may stretch a column past 300, and the panel, which
    // must not grow with it. Width always passes through panelWidth() before a height is asked
    // for, so the height reported to the layout and the one used in resizeEvent() agree.
    explicit KanoPanelCell(QWidget* panel)
        : panel_(panel) {
        // As a child the panel is deleted with the cell. No layout manages it here, so only
        // resizeEvent() gives it a place and size.
        panel_->setParent(this);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    // The height is that of the clamped width: a cell 420 wide asks for what the panel needs at
    // 300.
    int heightForWidth(int width) const override { return panelHeight(panelWidth(width)); }
    QSize sizeHint() const override {
        return {MissionKanoChartView::maximumColumn, panelHeight(MissionKanoChartView::maximumColumn)};
    }
    // The width of 1 leaves the column width to the grid; the height is the one needed at 190, the
    // narrowest column the grid is asked for.
    QSize minimumSizeHint() const override { return {1, panelHeight(MissionKanoChartView::minimumColumn)}; }

protected:
    void resizeEvent(QResizeEvent*) override {
        // The panel takes the height it needs at its own width, not the cell's height, so a cell
        // made taller by its neighbours does not stretch its panel.
        const int width = panelWidth(this->width());
        panel_->setGeometry(LeadingEdge(*this).place(QRectF(0, 0, width, panelHeight(width))).toRect());
    }

private:
    // The lower bound of 1 keeps a zero or negative width from reaching the panel's height
    // calculation.
    static int panelWidth(int width) { return std::clamp(width, 1, MissionKanoChartView::maximumColumn); }
    int panelHeight(int width) const {
        // QWidget::heightForWidth() answers -1 for a widget whose height does not depend on its
        // width, so such a panel reports its size hint instead.
        return panel_->hasHeightForWidth() ? panel_->heightForWidth(width) : panel_->sizeHint().height();
    }
    QWidget* panel_;
};

// The dot and the share use kanoColor(), as does the canvas for its own curve, so the three match
// within a panel.
View panel(const MissionKanoSignal& signal) {
    const Color ink = kanoColor(signal.category);
    QWidget* built =
        Panel{{.cornerRadius = 12, .padding = Insets::all(8), .name = QStringLiteral("kanoPanel")},
              Column{{.spacing = 4},
                     Row{{.spacing = 2, .align = Align::center},
                         Dot{{.diameter = 6, .color = ink}},
                         Text{titleText(signal.category), Font::micro, Color::textSecondary}.lines(1),
                         Stretch{},
                         Text{signal.shareText(), Font::digit, ink}.lines(1)},
                     new KanoCurveCanvas(signal.category),
                     Text{detailText(signal.category), Font::caption, Color::textSecondary}}}
            .build();
    return new KanoPanelCell(built);
}

} // namespace

// There is no default case, so a compiler that checks switches can point out a newly added
// category. The indifferent category and any value outside the enumeration share the colour after
// the switch.
Color kanoColor(MissionKanoCategory category) {
    switch (category) {
    case MissionKanoCategory::reverse:
        return Color::danger;
    case MissionKanoCategory::performance:
        return Color::warning;
    case MissionKanoCategory::delighter:
        return Color::accent;
    case MissionKanoCategory::mustBe:
        return Color::newEntry;
    case MissionKanoCategory::indifferent:
        break;
    }
    return Color::textSecondary;
}

KanoCurveCanvas::KanoCurveCanvas(MissionKanoCategory category, QWidget* parent)
    : QWidget(parent)
    , category_(category) {
    // The fixed height equals the one in both size hints; only the width follows the panel.
    setFixedHeight(canvasHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Mouse events pass through to the widget beneath, so the canvas never takes a click meant for
    // the panel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Curves are compared, not categories: a category whose curve is not among the references gets all
// of them behind its own.
std::vector<KanoCurve> KanoCurveCanvas::referenceCurves() const {
    std::vector<KanoCurve> curves;
    for (const KanoCurve reference : kanoReferenceCurves)
        if (reference != kanoCurve(category_))
            curves.push_back(reference);
    return curves;
}

void KanoCurveCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The plot is worked out from the present size on every paint, so a resize leaves nothing
    // stale. The layers go from back to front: references, axes, then the category's own curve.
    const QRectF plot = kanoPlotRect(size());
    // Dash lengths are in pen widths.
    QPen dashed(color(this, Color::textTertiary, 0.26), 1, Qt::CustomDashLine, Qt::RoundCap, Qt::MiterJoin);
    dashed.setMiterLimit(10);
    // At a pen width of 1 this is 2.2 pixels on and 2.8 off. The round caps add half a pen width
    // at each end, so about 3.2 are inked and 1.8 stay open.
    dashed.setDashPattern({2.2, 2.8});
    for (const KanoCurve reference : referenceCurves())
        painter.strokePath(smoothOpenPath(kanoCurvePoints(reference, plot)), dashed);

    const QColor axisInk = color(this, Color::textTertiary, 0.34);
    QPen axisPen(axisInk, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    axisPen.setMiterLimit(10);
    painter.strokePath(kanoAxesPath(plot), axisPen);
    painter.fillPath(kanoAxisArrowsPath(plot), axisInk);

    const QColor ink = color(this, kanoColor(category_), 0.9);
    // The line and its arrowhead are built from the same points, which keeps the head at the end
    // of the line.
    const std::vector<QPointF> own = kanoCurvePoints(kanoCurve(category_), plot);
    painter.strokePath(smoothOpenPath(own), QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(kanoCurveArrowPath(own, 6.4), ink);
}

QWidget* MissionKanoChartView::build() const {
    std::vector<View> panels;
    panels.reserve(chart_.signals.size());
    for (const MissionKanoSignal& signal : chart_.signals)
        panels.push_back(panel(signal));
    // The grid is given only the narrowest column; the upper limit of 300 is kept by each
    // KanoPanelCell.
    QWidget* grid = AdaptiveGrid{{.minimumColumn = minimumColumn, .spacing = 8}, std::move(panels)}.build();
    grid->setObjectName(QStringLiteral("kanoPanels"));
    return grid;
}

} // namespace tavlin
