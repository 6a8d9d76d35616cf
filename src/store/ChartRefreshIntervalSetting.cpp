// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/ChartRefreshIntervalSetting.h"

namespace tavlin {

namespace {

// Converts between the five refresh choices and their seconds, and supplies the Setting base with
// its key, its default and a check on values. That check and the reverse conversion share one
// search, so a number is valid exactly when it names a choice.
constexpr auto fallbackChoice = ChartRefreshIntervalSetting::RefreshInterval::thirtyMinutes;

bool isChoice(const double& seconds) {
    return ChartRefreshIntervalSetting::fromSeconds(seconds).has_value();
}

} // namespace

double ChartRefreshIntervalSetting::seconds(RefreshInterval interval) {
    switch (interval) {
    case RefreshInterval::tenMinutes:
        return 600;
    case RefreshInterval::thirtyMinutes:
        return 1800;
    case RefreshInterval::oneHour:
        return 3600;
    case RefreshInterval::sixHours:
        return 21600;
    case RefreshInterval::oneDay:
        return 86400;
    }
    // Only a value outside the enumeration gets here; keep it equal to the fallback's seconds.
    return 1800;
}

std::optional<ChartRefreshIntervalSetting::RefreshInterval>
ChartRefreshIntervalSetting::fromSeconds(double value) {
    // A choice missing from allIntervals would be rejected by the check even if seconds() knew it.
    for (const RefreshInterval choice : allIntervals)
        if (seconds(choice) == value)
            return choice;
    return std::nullopt;
}

ChartRefreshIntervalSetting::ChartRefreshIntervalSetting(Defaults& defaults)
    : Setting(defaults, key, seconds(fallbackChoice), &isChoice) {}

void ChartRefreshIntervalSetting::select(RefreshInterval choice) {
    // With 3600 in effect, choosing one hour does nothing, while choosing one day sets 86400.
    if (seconds(choice) != interval())
        set(seconds(choice));
}

} // namespace tavlin
