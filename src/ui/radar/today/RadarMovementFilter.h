// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Which of today's movers the movers card shows: the apps that climbed, the new entries or the apps that
// fell. Held in memory only.

#include <QString>
#include <array>
#include <optional>

namespace tavlin {

enum class RadarMovementFilter { rising, newEntries, falling };

inline constexpr std::array<RadarMovementFilter, 3> allRadarMovementFilters{
    RadarMovementFilter::rising, RadarMovementFilter::newEntries, RadarMovementFilter::falling};

// The case name.
QString rawValue(RadarMovementFilter filter);
// Exactly one of the three case names, or nothing.
std::optional<RadarMovementFilter> radarMovementFilterFromRaw(const QString& raw);
// The segment's label in the interface language.
QString pickerLabel(RadarMovementFilter filter);

} // namespace tavlin
