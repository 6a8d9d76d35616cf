// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/today/RadarMovementFilter.h"

#include "language/Localized.h"

namespace tavlin {

// Maps each filter to a fixed name and to a translated picker label. The fixed names are read back
// by comparing against rawValue() itself, so writing and reading share one set of names.
QString rawValue(RadarMovementFilter filter) {
    switch (filter) {
    case RadarMovementFilter::rising:
        return QStringLiteral("rising");
    case RadarMovementFilter::newEntries:
        return QStringLiteral("newEntries");
    case RadarMovementFilter::falling:
        // Falling leaves the switch for the last return, so the function has a value on each path.
        break;
    }
    return QStringLiteral("falling");
}

// The comparison is case-sensitive: "falling" matches on the third try, while "Falling" or an
// empty string gives nothing.
std::optional<RadarMovementFilter> radarMovementFilterFromRaw(const QString& raw) {
    for (const RadarMovementFilter filter : allRadarMovementFilters)
        if (rawValue(filter) == raw)
            return filter;
    return std::nullopt;
}

QString pickerLabel(RadarMovementFilter filter) {
    switch (filter) {
    case RadarMovementFilter::rising:
        return localized("Rising");
    case RadarMovementFilter::newEntries:
        return localized("New");
    case RadarMovementFilter::falling:
        break;
    }
    return localized("Dropping");
}

} // namespace tavlin
