// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The scatter chart of a Treasure report: one bubble per tag by mention share and rating delta, dashed
// rules at the median share and at zero, the selected tag labelled and the others dimmed. A click picks
// the nearest bubble within 30 pixels; Ctrl with the wheel (or a pinch) zooms the share axis between 1×
// and 3×. Holds no selection itself: it reports a pick and is told what is selected.

#include "graphics/chart/QuadrantChartGeometry.h"
#include "treasure/TreasureReport.h"

#include <QWidget>
#include <functional>
#include <optional>

namespace tavlin {

class TreasureQuadrantChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int chartHeight = 240;

    TreasureQuadrantChart(std::function<void(const TreasureTag&)> onSelect, QWidget* parent = nullptr);

    void setTags(std::vector<TreasureTag> tags, double medianMentionPercent);
    void setSelectedTagID(std::optional<QString> id);
    const std::vector<TreasureTag>& tags() const { return tags_; }
    double zoom() const { return zoom_; }
    // The committed zoom times `factor`, kept within 1...3.
    void zoomBy(double factor);
    QuadrantChartScale scale() const;
    // Where the bubbles are drawn, in the widget's coordinates.
    QRectF plotRect() const;
    // Picks the tag nearest `point`, as a click there does.
    void tapAt(QPointF point);

    QSize sizeHint() const override { return {480, chartHeight}; }
    QSize minimumSizeHint() const override { return {200, chartHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    void paintAxes(QPainter& painter, const QRectF& plot, const QuadrantChartScale& scale) const;
    void paintLabel(QPainter& painter, const QPointF& bubbleTop, const QString& text) const;

    std::function<void(const TreasureTag&)> onSelect_;
    std::vector<TreasureTag> tags_;
    double medianMentionPercent_ = 0;
    std::optional<QString> selectedTagID_;
    double zoom_ = 1;
    double pinch_ = 1;
};

} // namespace tavlin
