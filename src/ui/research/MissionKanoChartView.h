// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The Kano view's panels, one per signal in the order given: the category with its share, a small canvas
// with the category's curve over dashed reference curves on crossed axes, and the category's description.
// As many columns as fit, each 190 to 300 wide. Holds no state.
//
//   MissionKanoChartView{chart}.build()

#include "graphics/Palette.h"
#include "research/model/MissionKanoChart.h"

#include <QWidget>

namespace tavlin {

// A category's colour on every Kano panel and card.
Color kanoColor(MissionKanoCategory category);

// The curve canvas of one category: its own curve with an arrowhead at its end, the reference curves of the
// other categories dashed behind it, and the axes.
class KanoCurveCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int canvasHeight = 148;

    explicit KanoCurveCanvas(MissionKanoCategory category, QWidget* parent = nullptr);
    MissionKanoCategory category() const { return category_; }
    // The reference curves drawn behind the category's own.
    std::vector<KanoCurve> referenceCurves() const;

    QSize sizeHint() const override { return {200, canvasHeight}; }
    QSize minimumSizeHint() const override { return {1, canvasHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MissionKanoCategory category_;
};

class MissionKanoChartView {
public:
    static constexpr int minimumColumn = 190;
    static constexpr int maximumColumn = 300;

    explicit MissionKanoChartView(MissionKanoChart chart)
        : chart_(std::move(chart)) {}
    QWidget* build() const;

private:
    MissionKanoChart chart_;
};

} // namespace tavlin
