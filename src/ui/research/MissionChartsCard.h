// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The report's two market charts, each on a porcelain panel with its title and subtitle: the capability
// radar when the report has one, then the opportunity quadrant when it has one. Holds no state.
//
//   MissionChartsCard{*report.charts}.build()

#include "research/model/MissionChartData.h"

class QWidget;

namespace tavlin {

class MissionChartsCard {
public:
    explicit MissionChartsCard(MissionChartData charts)
        : charts_(std::move(charts)) {}
    QWidget* build() const;

private:
    MissionChartData charts_;
};

} // namespace tavlin
