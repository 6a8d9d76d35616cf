// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// How much the program keeps on this computer, in eight categories, and emptying them one at a time. It
// owns no data: each category stands for the stores of other parts, which it measures (file walks in the
// pool, all categories at once) and clears. Only the program's own files are ever deleted.

#include "core/Task.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>

namespace tavlin {

class AppIconCache;
class Defaults;
class ImageMemoryCache;
class LookupMetadataStore;
class MissionHistoryStore;
class ProductHuntCache;
class RankSnapshotStore;
class RankingCache;
class ReviewTreasureCache;
class ReviewsCache;

enum class CacheCategory {
    icons,
    descriptions,
    charts,
    history,
    reviews,
    treasure,
    researchReports,
    launches
};

inline constexpr std::array<CacheCategory, 8> allCacheCategories{
    CacheCategory::icons,           CacheCategory::descriptions, CacheCategory::charts,
    CacheCategory::history,         CacheCategory::reviews,      CacheCategory::treasure,
    CacheCategory::researchReports, CacheCategory::launches};

QString rawValue(CacheCategory category);

struct CacheUsage {
    std::int64_t bytes = 0;   // the files' own sizes
    std::int64_t entries = 0; // in the category's unit: files for folders, records for a single-file store
    friend bool operator==(const CacheUsage&, const CacheUsage&) = default;
};

inline size_t qHash(CacheCategory category, size_t seed = 0) {
    return ::qHash(int(category), seed);
}

// The stores behind the categories that are handed in: the saved missions, the review scans' cache, the
// launch lists, the app icons, the pictures held in memory, the user defaults the saved missions are kept in,
// the lookup metadata, the chart cache, the rank history and the review pages.
struct CacheStores {
    MissionHistoryStore& missions;
    ReviewTreasureCache& treasure;
    ProductHuntCache& launches;
    AppIconCache& icons;
    ImageMemoryCache& images;
    Defaults& defaults;
    LookupMetadataStore& descriptions;
    RankingCache& charts;
    RankSnapshotStore& history;
    ReviewsCache& reviews;
};

namespace CacheMaintenance {

// All eight categories, measured at once; `measured`, when given, hears of each as soon as it is done.
using CategoryMeasured = std::function<void(CacheCategory, const CacheUsage&)>;
Task<QHash<CacheCategory, CacheUsage>> categoryUsages(CacheStores stores, std::stop_token token = {},
                                                      CategoryMeasured measured = {});
Task<CacheUsage> usage(CacheCategory category, CacheStores stores, std::stop_token token = {});
// Returns once the category is empty. Clearing "descriptions" also empties the images held in memory;
// clearing the research reports empties the saved missions too.
Task<void> clear(CacheCategory category, CacheStores stores, std::stop_token token = {});

// What the user saved that a clearing deletes with the caches: the saved research missions, which go with
// "researchReports". The review scans' cache of "treasure" holds nothing the user saved; the saved review
// reports are kept apart and no clearing deletes them.
bool deletesSavedMissions(std::optional<CacheCategory> target); // every category when none
Task<std::int64_t> savedMissionCount(CacheStores stores, std::stop_token token = {});

// The exported research reports: the PDFs in "MissionReports" of the temporary folder, then the drafts
// "Tavlin-AI-Research-*" in the temporary folder itself; hidden files are left out.
QStringList reportFiles(const QString& temporaryFolder);

} // namespace CacheMaintenance

} // namespace tavlin
