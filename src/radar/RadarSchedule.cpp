// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/RadarSchedule.h"

#include "core/JsonCodec.h"
#include "core/Numbers.h"
#include "store/StoreRegion.h"

#include <algorithm>

namespace tavlin {

namespace RadarSlot {

// Builds day and slot keys from local time and picks the next storefront from a shuffled order.
// nextAvailable() fills the order when it is empty, walk() advances the cursor past served codes,
// and reshuffle() starts a new cycle. servedToday is read here but not updated, so the caller has
// to maintain it.
QString dayKey(const QDateTime& date, const QTimeZone& zone) {
    const QDate day = date.toTimeZone(zone).date();
    return QString::asprintf("%04d-%02d-%02d", day.year(), day.month(), day.day());
}

QString slotKey(const QDateTime& date, std::int64_t intervalHours, const QTimeZone& zone) {
    const std::int64_t interval = std::max<std::int64_t>(intervalHours, 1);
    const std::int64_t hour = date.toTimeZone(zone).time().hour();
    // Integer division rounds down to the start of the slot: hour 14 with an interval of 6 gives
    // 12. Slots count from midnight, so an interval of 24 or more gives 00 all day.
    const std::int64_t slotHour = hour / interval * interval;
    return dayKey(date, zone) + QString::asprintf("-%02d", static_cast<int>(slotHour));
}

} // namespace RadarSlot

RadarRegionRotation RadarRegionRotation::empty(const QDateTime& now) {
    RadarRegionRotation rotation;
    rotation.cycleStartedAt = now;
    return rotation;
}

void RadarRegionRotation::reshuffle(const QDateTime& now, Random& random) {
    for (std::size_t index = order.size(); index > 1; --index) {
        const auto other =
            static_cast<std::size_t>(random.uniformInt(0, static_cast<std::int64_t>(index) - 1));
        // Swaps the last open place with a random one at or before it; the min keeps the index
        // inside that part.
        std::swap(order[index - 1], order[std::min(other, index - 1)]);
    }
    cursor = 0;
    cycleStartedAt = now;
}

QString RadarRegionRotation::walk() {
    // The cursor must not be negative here, as the cast would turn it into a huge index;
    // nextAvailable() makes sure of that first.
    for (auto index = static_cast<std::size_t>(cursor); index < order.size(); ++index) {
        if (std::find(servedToday.begin(), servedToday.end(), order[index]) == servedToday.end()) {
            cursor = static_cast<std::int64_t>(index) + 1;
            return order[index];
        }
    }
    return {};
}

QString RadarRegionRotation::nextAvailable(const QDateTime& now, Random& random) {
    if (order.empty()) {
        const auto codes = StoreRegionCatalog::allCodes();
        order.assign(codes.begin(), codes.end());
        reshuffle(now, random);
    }
    if (order.empty())
        return StoreRegionCatalog::systemDefaultCode();
    const auto size = static_cast<std::int64_t>(order.size());
    // A stored cursor outside the order (negative or past the end) starts a new cycle.
    if (cursor < 0 || cursor >= size) {
        reshuffle(now, random);
        cycleCompletedCount = saturatingAdd<std::int64_t>(cycleCompletedCount, 1);
    }
    if (QString code = walk(); !code.isEmpty())
        return code;
    // Unserved codes may lie before the cursor, so a second walk covers the whole order again.
    reshuffle(now, random);
    cycleCompletedCount = saturatingAdd<std::int64_t>(cycleCompletedCount, 1);
    if (QString code = walk(); !code.isEmpty())
        return code;
    // All codes were served today: one is repeated, and the cursor at the end makes the next call
    // start a new cycle.
    cursor = size;
    return order.front();
}

} // namespace tavlin

TAVLIN_JSON_INSTANTIATE(tavlin::RadarRegionRotation);
