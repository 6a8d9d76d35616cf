// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// How long a fetched top chart counts as fresh: the user's choice of five, observed by the screens and read
// by the chart cache on every store. A stored number that is not one of the five reads as thirty minutes
// and stays as it was until the user picks.

#include "platform/Setting.h"

#include <array>
#include <optional>

namespace tavlin {

class ChartRefreshIntervalSetting final : public Setting<double> {
public:
    static inline const QString key = QStringLiteral("tavlin.cacheRefreshInterval");

    enum class RefreshInterval { tenMinutes, thirtyMinutes, oneHour, sixHours, oneDay };
    static constexpr std::array<RefreshInterval, 5> allIntervals{
        RefreshInterval::tenMinutes, RefreshInterval::thirtyMinutes, RefreshInterval::oneHour,
        RefreshInterval::sixHours, RefreshInterval::oneDay};

    static double seconds(RefreshInterval interval);
    // Only exactly one of the five numbers of seconds names a choice.
    static std::optional<RefreshInterval> fromSeconds(double seconds);

    explicit ChartRefreshIntervalSetting(Defaults& defaults);

    double interval() const { return value(); }
    // Stores the choice when it differs from the current interval.
    void select(RefreshInterval choice);
};

} // namespace tavlin
