// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The score of a finding: four dimension values, each counted within 0...1, weighted by the user's radar
// preference into a total of 0 to 100 and a breakdown of points per dimension.

#include "radar/DailyRadarModels.h"

#include <map>
#include <optional>

namespace tavlin {

BOOST_DEFINE_ENUM_CLASS(DailyRadarScoreDimension, evidence, marketGap, deliverability, monetization)

namespace DailyRadarScoring {

using Values = std::map<DailyRadarScoreDimension, double>;

// The hardware words that the preference without the hardware ecosystem filters out.
const std::vector<QString>& hardwareKeywords();

Values weights(const RadarPreference& preference);
std::int64_t total(const Values& values, double consistency, const RadarPreference& preference);
std::map<QString, double> breakdown(const Values& values, std::int64_t sourceCount,
                                    const RadarPreference& preference);
// A value clamped to 0...1; missing or NaN counts as 0.
double clamped(const Values& values, DailyRadarScoreDimension dimension);

Values newEntryDimensions(std::int64_t rank);
Values risingDimensions(std::int64_t delta);
Values droppedDimensions(std::int64_t delta);
Values mediaDimensions(std::optional<std::int64_t> points, std::optional<std::int64_t> commentCount);

} // namespace DailyRadarScoring

} // namespace tavlin
