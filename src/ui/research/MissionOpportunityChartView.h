// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The opportunity quadrant: review topics by demand (across) and satisfaction (up) on fixed scales, split
// into four tinted cells, each bubble coloured by its treasure quadrant and sized by its volume, the two
// heaviest labelled, and a legend of the quadrants below. A click within 30 pixels of a bubble selects the
// nearest one, which grows, deepens and is labelled too; the arrow keys move the selection along the
// points. Bubbles are known by their position, so topics of the same name stay apart; labels stay inside
// the plot however narrow it is.

#include "graphics/chart/OpportunityChartGeometry.h"
#include "research/model/MissionChartData.h"

#include <QWidget>
#include <optional>

namespace tavlin {

class MissionOpportunityChartView : public QWidget {
    Q_OBJECT
public:
    static constexpr int chartHeight = 280;

    explicit MissionOpportunityChartView(MissionOpportunityChart chart, QWidget* parent = nullptr);

    const MissionOpportunityChart& chart() const { return chart_; }
    // The selected point's position among the points, and its id.
    std::optional<std::size_t> selectedIndex() const { return selected_; }
    std::optional<QString> selectedID() const;
    // The positions of the points that carry a label: the two heaviest, then the selected one.
    std::vector<std::size_t> labelledIndices() const;

    // Where the bubbles are placed, in the view's coordinates.
    QRectF plotRect() const;
    OpportunityChartGeometry geometry() const { return {plotRect()}; }
    QPointF bubbleCentre(std::size_t index) const;
    qreal bubbleDiameter(std::size_t index) const;
    // The capsule of a point's label.
    QRectF labelRect(std::size_t index) const;

    // Selects the point nearest `location` when it lies within 30 pixels, as a click there does.
    void handleTap(QPointF location);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void select(std::size_t index);
    void paintFrame(QPainter& painter, const QRectF& plot) const;
    void paintCells(QPainter& painter, const OpportunityChartGeometry& geometry) const;
    void paintBubble(QPainter& painter, std::size_t index) const;
    void paintLabel(QPainter& painter, std::size_t index) const;

    MissionOpportunityChart chart_;
    std::vector<std::size_t> alwaysLabelled_;
    std::int64_t heaviest_ = 0;
    std::optional<std::size_t> selected_;
    bool showsFocus_ = false;
};

} // namespace tavlin
