// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The radar's schedule: the text keys of a local day and of a batch slot within it, and the rotation that
// walks all storefronts one per run in a shuffled order, skipping those already served today.

#include "core/Random.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

namespace tavlin {

namespace RadarSlot {

// "2026-03-05" in the given zone.
QString dayKey(const QDateTime& date, const QTimeZone& zone);
// "2026-03-05-12": the day and the first hour of the slot; an interval below 1 counts as 1.
QString slotKey(const QDateTime& date, std::int64_t intervalHours, const QTimeZone& zone);

} // namespace RadarSlot

struct RadarRegionRotation {
    std::vector<QString> order;
    std::int64_t cursor = 0;
    QString servedDayKey;
    std::vector<QString> servedToday;
    QDateTime cycleStartedAt;
    std::int64_t cycleCompletedCount = 0;

    static RadarRegionRotation empty(const QDateTime& now);

    // The next storefront not served today; fills, walks and reshuffles the order as needed.
    QString nextAvailable(const QDateTime& now, Random& random = Random::shared());

    friend bool operator==(const RadarRegionRotation&, const RadarRegionRotation&) = default;

private:
    void reshuffle(const QDateTime& now, Random& random);
    // The first unserved code from the cursor on, moving the cursor past it; empty when none is left.
    QString walk();
};
BOOST_DESCRIBE_STRUCT(RadarRegionRotation, (),
                      (order, cursor, servedDayKey, servedToday, cycleStartedAt, cycleCompletedCount))

} // namespace tavlin
