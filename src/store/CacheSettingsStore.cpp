// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/CacheSettingsStore.h"

namespace tavlin {

namespace {

// Maps the refresh choices to seconds and back, and accepts a number only if it belongs to a
// choice. The fallback supplies both the initial default and the answer for an unrecognised
// interval.
constexpr auto fallbackChoice = CacheSettingsStore::RefreshInterval::thirtyMinutes;

bool isChoice(const double& seconds) {
    return CacheSettingsStore::fromSeconds(seconds).has_value();
}

} // namespace

double CacheSettingsStore::seconds(RefreshInterval interval) {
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
    // Reached only by a value outside the enumeration; it equals the fallback choice's seconds.
    return 1800;
}

// Exact comparison works because these whole numbers are exact in a double: 1800 gives thirty
// minutes, 1801 nothing.
std::optional<CacheSettingsStore::RefreshInterval> CacheSettingsStore::fromSeconds(double value) {
    for (const RefreshInterval choice : allIntervals)
        if (seconds(choice) == value)
            return choice;
    return std::nullopt;
}

CacheSettingsStore::CacheSettingsStore(Defaults& defaults)
    : Setting(defaults, key, seconds(fallbackChoice), &isChoice) {}

CacheSettingsStore::RefreshInterval CacheSettingsStore::choice() const {
    return fromSeconds(interval()).value_or(fallbackChoice);
}

void CacheSettingsStore::select(RefreshInterval choice) {
    // Picking the current interval again stores nothing.
    if (seconds(choice) != interval())
        set(seconds(choice));
}

} // namespace tavlin
