// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarThemeMemory.h"

#include "core/JsonCodec.h"

#include <algorithm>
#include <limits>

namespace tavlin {

// Records delivered themes by key and keeps the memory bounded. registerKeys() adds or updates the
// records and then calls prune(), which drops the outdated ones first and the least recently seen
// ones after that, if too many remain.
void DailyRadarThemeMemory::registerKeys(const std::vector<QString>& keys, const QDateTime& date) {
    for (const QString& key : keys) {
        if (key.isEmpty())
            continue;
        const auto found = records.find(key);
        if (found == records.end()) {
            records.emplace(key, DailyRadarThemeRecord{date, date, 1});
            continue;
        }
        DailyRadarThemeRecord& record = found->second;
        // An older date arriving late does not move the last delivery back, though it still adds
        // to the count.
        record.lastSeenAt = std::max(record.lastSeenAt, date);
        record.pushCount = record.pushCount < std::numeric_limits<std::int64_t>::max() ? record.pushCount + 1
                                                                                       : record.pushCount;
    }
    prune(date.addSecs(-retentionSeconds), maximumRecords);
}

void DailyRadarThemeMemory::prune(const QDateTime& cutoff, std::size_t keeping) {
    // A record seen exactly at the cutoff stays.
    std::erase_if(records, [&](const auto& entry) { return entry.second.lastSeenAt < cutoff; });
    if (records.size() <= keeping)
        return;
    std::vector<std::pair<QString, DailyRadarThemeRecord>> newestFirst(records.begin(), records.end());
    // The map yields its entries in key order and the sort is stable, so among equal times at the
    // limit the smaller keys stay.
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [](const auto& a, const auto& b) { return a.second.lastSeenAt > b.second.lastSeenAt; });
    newestFirst.resize(keeping);
    records = {newestFirst.begin(), newestFirst.end()};
}

} // namespace tavlin

TAVLIN_JSON_INSTANTIATE(tavlin::DailyRadarThemeMemory);
