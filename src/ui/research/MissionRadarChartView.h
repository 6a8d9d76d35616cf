// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The capability radar: polygon rings and spokes, the leading rival's outline and the MVP's filled shape,
// each smoothed through its corners, a label with both percentages at every axis and a legend below. Draws
// the chart as given and holds no state; the labels stay inside the drawing area however narrow it is.

#include "graphics/Palette.h"
#include "graphics/chart/RadarChartGeometry.h"
#include "research/model/MissionChartData.h"

#include <QWidget>

namespace tavlin {

class MissionRadarChartView : public QWidget {
    Q_OBJECT
public:
    static constexpr int drawingHeight = 400;
    static constexpr qreal labelWidth = 118;

    explicit MissionRadarChartView(MissionRadarChart chart, QWidget* parent = nullptr);

    const MissionRadarChart& chart() const { return chart_; }
    // The centre and radius of the drawing area at the present width.
    RadarChartGeometry geometry() const;
    // The corners of the rival's and the MVP's shapes; none for a series of fewer than three values.
    std::vector<QPointF> rivalCorners() const;
    std::vector<QPointF> mvpCorners() const;
    // Where the label block of an axis is drawn.
    QRectF labelBlock(std::size_t index) const;
    // "72 / 40": the MVP's then the rival's percentage, each only when present.
    QString valueRowText(std::size_t index) const;
    // The axis name in the interface language, wrapped in at most two lines; the second is cut when more
    // is left.
    QStringList axisLines(std::size_t index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const MissionRadarChart::Series* rival() const;
    std::vector<QPointF> corners(const MissionRadarChart::Series* series) const;
    void paintSeries(QPainter& painter, const MissionRadarChart::Series& series, Color role,
                     bool filled) const;
    void paintLabel(QPainter& painter, std::size_t index) const;

    MissionRadarChart chart_;
};

} // namespace tavlin
