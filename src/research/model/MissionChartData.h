// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The charts a finished report carries: the capability radar, the opportunity map and the Kano view.
// Numbers only; the chart data service computes them.

#include "language/Localized.h"
#include "research/model/MissionKanoChart.h"
#include "treasure/TreasureReport.h"

#include <QString>
#include <array>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

// The capability radar's axes in drawing order; a chart stores them by these English names.
inline constexpr std::array<TextKey, 5> radarAxisNames{
    textKey("Feature coverage"), textKey("Lightweight footprint"), textKey("Low commercial pressure"),
    textKey("Update cadence"), textKey("Reputation moat")};

// A stored axis name in the interface language; a name of no known axis as it is.
QString radarAxisTitle(const QString& axis);

struct MissionRadarChart {
    struct Series {
        QString id; // a rival's store id, "mvp" for the planned product
        QString name;
        std::vector<double> values; // one score per axis, 0 to 1, stored as given
        std::int64_t weight = 0;    // the rival's rating count

        friend bool operator==(const Series&, const Series&) = default;
    };

    std::vector<QString> axes; // English keys, in drawing order
    std::vector<Series> series;
    std::optional<Series> mvp;

    friend bool operator==(const MissionRadarChart&, const MissionRadarChart&) = default;
};

struct MissionOpportunityChart {
    struct Point {
        QString id; // the topic term
        QString term;
        TreasureQuadrant quadrant = TreasureQuadrant::noise;
        double demand = 0;       // mention rate relative to the chart's highest, 0 to 1
        double satisfaction = 0; // 0 unhappy, 0.5 neutral, 1 happy
        std::int64_t weight = 0; // review count

        friend bool operator==(const Point&, const Point&) = default;
    };

    std::vector<Point> points;

    friend bool operator==(const MissionOpportunityChart&, const MissionOpportunityChart&) = default;
};

// A series' value on axis `index` as a whole percentage without a sign: 100 × the value rounded half away
// from zero, not clamped ("120" for 1.2, "13" for 0.125); "0" beyond its values or for a value that is not
// finite.
QString percent(const MissionRadarChart::Series& series, std::size_t index);
// The same whole percentage as a number.
qint64 percentValue(const MissionRadarChart::Series& series, std::size_t index);

struct MissionChartData {
    std::optional<MissionRadarChart> radar;
    std::optional<MissionOpportunityChart> opportunity;
    std::optional<MissionKanoChart> kano;

    friend bool operator==(const MissionChartData&, const MissionChartData&) = default;
};

BOOST_DESCRIBE_STRUCT(MissionRadarChart::Series, (), (id, name, values, weight))
BOOST_DESCRIBE_STRUCT(MissionRadarChart, (), (axes, series, mvp))
BOOST_DESCRIBE_STRUCT(MissionOpportunityChart::Point, (), (id, term, quadrant, demand, satisfaction, weight))
BOOST_DESCRIBE_STRUCT(MissionOpportunityChart, (), (points))
BOOST_DESCRIBE_STRUCT(MissionChartData, (), (radar, opportunity, kano))

} // namespace tavlin
