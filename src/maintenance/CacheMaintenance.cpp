// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "maintenance/CacheMaintenance.h"

#include "core/BoundedGroup.h"
#include "core/Numbers.h"
#include "core/Offload.h"
#include "graphics/images/AppIconCache.h"
#include "graphics/images/ImageMemoryCache.h"
#include "launches/ProductHuntCache.h"
#include "platform/AppPaths.h"
#include "platform/Defaults.h"
#include "ranks/RankSnapshotStore.h"
#include "research/model/MissionHistoryStore.h"
#include "store/LookupMetadataStore.h"
#include "store/RankingCache.h"
#include "store/ReviewsCache.h"
#include "treasure/ReviewTreasureCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tavlin {

// Measures what each cache category holds and empties categories one at a time. A full measurement
// starts usage for all categories together and tells the caller of each result as it arrives;
// clear handles a single category. Both reach the data through CacheStores, a bundle of
// references, so the stores must outlive the tasks started here. Stores with plain measuring calls
// are read on a worker through offload, while the others are awaited directly. Exported reports
// are found by reportFiles for measuring and deleting alike, so the same rule decides what is
// counted and what is removed.
QString rawValue(CacheCategory category) {
    switch (category) {
    case CacheCategory::icons:
        return QStringLiteral("icons");
    case CacheCategory::descriptions:
        return QStringLiteral("descriptions");
    case CacheCategory::charts:
        return QStringLiteral("charts");
    case CacheCategory::history:
        return QStringLiteral("history");
    case CacheCategory::reviews:
        return QStringLiteral("reviews");
    case CacheCategory::treasure:
        return QStringLiteral("treasure");
    case CacheCategory::researchReports:
        return QStringLiteral("researchReports");
    case CacheCategory::launches:
        return QStringLiteral("launches");
    }
    // Reached only with a value outside the enum. Without a default label the compiler can still
    // warn about a category that has no name.
    return {};
}

namespace CacheMaintenance {

namespace {

// When there is no temporary folder the result is an empty string, which the functions below take
// as "no files".
QString temporaryFolder() {
    const auto folder = AppPaths::temporaryDir();
    return folder ? *folder : QString();
}

QFileInfoList visibleItems(const QString& folder) {
    // An empty path must stop here, because QDir reads it as the current working directory and
    // would list whatever lies there.
    if (folder.isEmpty())
        return {};
    // QDir::Hidden is not among the filters, so hidden files are left out. The listing covers one
    // level and does not descend into folders.
    return QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
}

CacheUsage reportFileUsage(const QString& folder) {
    CacheUsage usage;
    // The size is asked anew for each path, so a file that vanished after the listing still counts
    // as an entry, but with 0 bytes.
    for (const QString& path : reportFiles(folder)) {
        usage.bytes = saturatingAdd<std::int64_t>(usage.bytes, std::max<qint64>(QFileInfo(path).size(), 0));
        ++usage.entries;
    }
    return usage;
}

// The launch folder's visible items by size; its entry count comes from the launch cache itself.
std::int64_t launchFolderBytes() {
    std::int64_t total = 0;
    for (const QFileInfo& item : visibleItems(ProductHuntCache::defaultDirectory()))
        total = saturatingAdd<std::int64_t>(total, std::max<qint64>(item.size(), 0));
    return total;
}

// Brings whatever number types the stores report to the two 64-bit fields, such as the int entry
// count and the 64-bit byte total of the launches.
template <class Bytes, class Entries>
CacheUsage usageOf(Bytes bytes, Entries entries) {
    return {saturatingCast<std::int64_t>(bytes), saturatingCast<std::int64_t>(entries)};
}

Task<CacheUsage> measureAndTell(CacheCategory category, CacheStores stores, CategoryMeasured measured,
                                std::stop_token token) {
    const CacheUsage measuredUsage = co_await usage(category, stores, std::move(token));
    // An empty std::function throws when called, hence the test. If measuring throws, this point
    // is not reached and the callback hears nothing of that category.
    if (measured)
        measured(category, measuredUsage);
    co_return measuredUsage;
}

} // namespace

QStringList reportFiles(const QString& temporaryFolder) {
    // Without this check an empty folder name would turn into "/MissionReports", a path at the
    // root of the file system.
    if (temporaryFolder.isEmpty())
        return {};
    QStringList files;
    // The suffix is compared in lower case, so "a.PDF" counts while "a.txt" does not. The drafts
    // in the second loop are known by the start of their name alone, whatever their suffix, and
    // folders are passed over in both.
    for (const QFileInfo& item : visibleItems(temporaryFolder + QStringLiteral("/MissionReports")))
        if (item.isFile() && item.suffix().toLower() == u"pdf")
            files << item.filePath();
    for (const QFileInfo& item : visibleItems(temporaryFolder))
        if (item.isFile() && item.fileName().startsWith(QStringLiteral("Tavlin-AI-Research-")))
            files << item.filePath();
    return files;
}

Task<QHash<CacheCategory, CacheUsage>> categoryUsages(CacheStores stores, std::stop_token token,
                                                      CategoryMeasured measured) {
    std::vector<CacheCategory> categories(allCacheCategories.begin(), allCacheCategories.end());
    // The limit equals the number of categories, so none has to wait for another to finish.
    const std::vector<CacheUsage> usages =
        co_await boundedMap(categories, int(categories.size()), token,
                            [stores, measured](CacheCategory category, std::stop_token stop) {
                                // This lambda is no coroutine; it hands copies of stores and
                                // measured to measureAndTell, whose frame keeps them, so the task
                                // does not depend on the lambda's captures.
                                return measureAndTell(category, stores, measured, std::move(stop));
                            });
    QHash<CacheCategory, CacheUsage> byCategory;
    // Pairs by position, which relies on the results standing in the order of the categories
    // passed in.
    for (std::size_t i = 0; i < categories.size(); ++i)
        byCategory.insert(categories[i], usages[i]);
    co_return byCategory;
}

Task<CacheUsage> usage(CacheCategory category, CacheStores stores, std::stop_token token) {
    switch (category) {
    case CacheCategory::icons: {
        AppIconCache& icons = stores.icons;
        co_return co_await offload(token, [&icons] { return usageOf(icons.byteSize(), icons.entryCount()); });
    }
    case CacheCategory::descriptions: {
        auto& store = stores.descriptions;
        // Size and count are two awaited calls, one after the other, so a change to the store in
        // between can show in only one of them.
        const qint64 bytes = co_await store.byteSize(token);
        co_return usageOf(bytes, co_await store.entryCount(token));
    }
    case CacheCategory::charts: {
        auto& cache = stores.charts;
        const qint64 bytes = co_await cache.byteSize(token);
        co_return usageOf(bytes, co_await cache.entryCount(token));
    }
    case CacheCategory::history: {
        auto& history = stores.history;
        const qint64 bytes = co_await history.byteSize(token);
        co_return usageOf(bytes, co_await history.entryCount(token));
    }
    case CacheCategory::reviews: {
        auto& reviews = stores.reviews;
        co_return co_await offload(token,
                                   [&reviews] { return usageOf(reviews.byteSize(), reviews.entryCount()); });
    }
    case CacheCategory::treasure: {
        ReviewTreasureCache& treasure = stores.treasure;
        co_return co_await offload(
            token, [&treasure] { return usageOf(treasure.byteSize(), treasure.entryCount()); });
    }
    case CacheCategory::researchReports: {
        // The saved missions are decoded to be counted: on the worker pool, not the GUI thread.
        const std::optional<QByteArray> missions = MissionHistoryStore::storedBytes(stores.defaults);
        co_return co_await offload(token, [folder = temporaryFolder(), missions] {
            CacheUsage files = reportFileUsage(folder);
            // The stored missions are added to the exported files: two reports of 1000 and 500
            // bytes and 300 stored bytes holding 4 missions give 1800 bytes and 6 entries.
            if (missions) {
                files.bytes = saturatingAdd<std::int64_t>(files.bytes, missions->size());
                files.entries = saturatingAdd<std::int64_t>(files.entries,
                                                            MissionHistoryStore::storedEntryCount(*missions));
            }
            return files;
        });
    }
    case CacheCategory::launches: {
        const int entries = co_await stores.launches.entryCount(token);
        co_return usageOf(co_await offload(token, [] { return launchFolderBytes(); }), entries);
    }
    }
    // Reached only with a value outside the enum, which then measures as nothing.
    co_return CacheUsage{};
}

bool deletesSavedMissions(std::optional<CacheCategory> target) {
    return !target || *target == CacheCategory::researchReports;
}

Task<std::int64_t> savedMissionCount(CacheStores stores, std::stop_token token) {
    const auto missions = MissionHistoryStore::storedBytes(stores.defaults);
    // Nothing stored means no missions, and no worker is needed to find that out.
    if (!missions)
        co_return 0;
    co_return co_await offload(
        token, [missions = *missions] { return MissionHistoryStore::storedEntryCount(missions); });
}

Task<void> clear(CacheCategory category, CacheStores stores, std::stop_token token) {
    switch (category) {
    case CacheCategory::icons:
        co_await offload(token, [&icons = stores.icons] { icons.clear(); });
        break;
    case CacheCategory::descriptions:
        // The pictures in memory are dropped only after the descriptions are cleared, so an
        // exception there leaves them in place.
        co_await stores.descriptions.clear(token);
        stores.images.clear();
        break;
    case CacheCategory::charts:
        co_await stores.charts.clear(token);
        break;
    case CacheCategory::history:
        co_await stores.history.clear(token);
        break;
    case CacheCategory::reviews:
        // This call and the one for the treasure take no token, so a stop request is not passed on
        // to them.
        co_await stores.reviews.clear();
        break;
    case CacheCategory::treasure:
        co_await stores.treasure.clearAll();
        break;
    case CacheCategory::researchReports:
        // The saved missions are cleared directly on the calling side; only the deletion of files
        // goes to a worker.
        stores.missions.clearAll();
        co_await offload(token, [folder = temporaryFolder()] {
            // The list is made afresh, so reports written since the last measurement go too. Only
            // files are removed; the folder "MissionReports" itself stays.
            for (const QString& path : reportFiles(folder))
                QFile::remove(path);
        });
        break;
    case CacheCategory::launches:
        co_await stores.launches.clear(token);
        break;
    }
}

} // namespace CacheMaintenance

} // namespace tavlin
