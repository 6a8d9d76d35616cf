// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/evidence/MissionLandscapeService.h"

#include "core/BoundedGroup.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "store/AppLookup.h"
#include "store/LookupMetadata.h"
#include "store/LookupMetadataStore.h"
#include "store/StoreRegion.h"
#include "store/TavlinOnlineAPIService.h"

#include <QHash>
#include <memory>

namespace tavlin {

// Builds one row of store facts per rival, from cached metadata where there is some and by lookup
// for the rest. landscapes() fills a table keyed by numeric id from the metadata store, hands the
// ids still absent to fetch(), and reads the table back in rival order. fetch() runs at least one
// lookup at a time and lets a failed one cost no more than its own row.
MissionLandscapeService::MissionLandscapeService(int maxConcurrent, TavlinOnlineAPIService& store,
                                                 LookupMetadataStore& metadata, Clock& clock, Random& random)
    : maxConcurrent_(std::max(maxConcurrent, 1))
    , store_(&store)
    , metadata_(&metadata)
    , clock_(&clock)
    , random_(&random) {}

Task<std::vector<MissionLandscape>> MissionLandscapeService::fetch(std::vector<std::int64_t> appIds,
                                                                   QString regionCode,
                                                                   std::stop_token token) const {
    const auto storefront = StoreRegion::of(regionCode);
    if (!storefront)
        co_return {}; // no lookup there could give a row
    // Every maxConcurrent-th finished lookup pauses before its permit lets the next one start.
    const auto rows = co_await boundedMap(
        std::move(appIds), maxConcurrent_, token,
        [this, region = *storefront](std::int64_t appId,
                                     std::stop_token stop) -> Task<std::optional<MissionLandscape>> {
            // Stays empty when the lookup fails or gives no usable row, and is dropped after the
            // map; only a cancellation ends the whole fetch.
            std::optional<MissionLandscape> row;
            try {
                row = MissionLandscape::from(co_await store_->lookup(appId, region, lookupTimeout, stop));
            } catch (const Cancelled&) {
                throw;
            } catch (...) {
            }
            co_return row;
        },
        [this](std::stop_token stop) {
            return clock_->sleep(std::chrono::milliseconds(static_cast<int>(random_->uniform(300, 800))),
                                 stop);
        });
    std::vector<MissionLandscape> result;
    for (const auto& row : rows)
        if (row)
            result.push_back(*row);
    co_return result;
}

Task<std::vector<MissionLandscape>>
MissionLandscapeService::landscapes(std::vector<MissionCompetitor> competitors, QString regionCode,
                                    std::stop_token token) const {
    const std::vector<std::int64_t> ids = numericAppIds(competitors);
    if (ids.empty())
        co_return std::vector<MissionLandscape>{};
    QHash<std::int64_t, MissionLandscape> table;
    for (const auto& metadata : co_await metadata_->metadata(ids, regionCode, token))
        if (auto row = MissionLandscape::from(metadata))
            table.emplace(metadata.appId, std::move(*row));
    // With ids 5, 9, 7 and cached rows for 5 and 7, only 9 is looked up, and the result still runs
    // 5, 9, 7. An id that occurs twice is looked up once.
    std::vector<std::int64_t> missing;
    for (const auto id : ids)
        if (!table.contains(id) && std::ranges::find(missing, id) == missing.end())
            missing.push_back(id);
    if (!missing.empty())
        for (auto& row : co_await fetch(std::move(missing), regionCode, token))
            if (const auto id = row.appId.toLongLong(); id != 0 || row.appId == u"0")
                table.emplace(id, std::move(row));
    std::vector<MissionLandscape> result;
    // Walks the ids and not the table, because a hash has no order of its own.
    for (const auto id : ids)
        if (const auto found = table.constFind(id); found != table.cend())
            result.push_back(*found);
    co_return result;
}

} // namespace tavlin
