// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The geometry of the opportunity quadrant: demand across and satisfaction up on fixed scales, split at 0.5
// into four cells. On screen the scales run from −0.04 to 1.04, bubbles are sized by volume against the
// heaviest, and a label sits above its bubble unless that crowds the top edge; the printed report maps 0...1
// onto its card and sizes and labels its bubbles itself. Knows no widgets. Numbers from outside are taken as
// finite (NaN counts as 0) and are drawn at most one plot beyond the plot.
//
//   const OpportunityChartGeometry chart{plot};                  // the screen's scales
//   const OpportunityChartGeometry card{rect, 0, 1};             // the page's
//   const QPointF at = chart.position(point.demand, point.satisfaction);
//   const qreal across = opportunityBubbleDiameter(point.weight, heaviest, selected);

#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

struct OpportunityChartGeometry {
    // The screen's scales, a little wider than 0...1 so that a bubble at an end stays whole in the plot.
    static constexpr double domainLow = -0.04;
    static constexpr double domainHigh = 1.04;
    static constexpr double split = 0.5;
    static constexpr double tapRadius = 30;
    // The values with axis marks.
    static constexpr double marks[] = {0, 0.5, 1};

    QRectF plot;
    double low = domainLow;
    double high = domainHigh;

    QPointF position(double demand, double satisfaction) const;
    // The four cells, in drawing order: top left, top right, bottom left, bottom right.
    std::vector<QRectF> cells() const;
    // The centre of a label for a bubble at `centre` `diameter` across: 12 above it, or 12 below it when
    // above would come within 26 of the top edge, and never lower than 12 above the bottom edge.
    QPointF labelCentre(QPointF centre, qreal diameter) const;
};

// "Low" below 0.25, "High" above 0.75, "Mid" between, in the interface language.
QString opportunityAxisLabel(double value);

// The largest weight of all, 0 for none.
std::int64_t heaviestWeight(const std::vector<std::int64_t>& weights);
// weight ÷ the heaviest (1 when the heaviest is below 2) × 23 + 15, the share kept within 0...1; 1.12 times
// that when selected.
qreal opportunityBubbleDiameter(std::int64_t weight, std::int64_t heaviest, bool selected);
// The positions of the `count` largest weights, largest first; equal weights keep their order.
std::vector<std::size_t> heaviestIndices(const std::vector<std::int64_t>& weights, std::size_t count);

} // namespace tavlin
