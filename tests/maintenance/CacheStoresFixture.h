// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The stores the cache categories stand for, built as the program builds them over a database of the
// test's own and the cache folders of the test home, all writing through one file writer.

#include "graphics/images/AppIconCache.h"
#include "graphics/images/ImageMemoryCache.h"
#include "launches/ProductHuntCache.h"
#include "maintenance/CacheMaintenance.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/FileWriter.h"
#include "platform/HttpClient.h"
#include "platform/StorageStatus.h"
#include "ranks/RankHistoryRetentionSetting.h"
#include "ranks/RankSnapshotStore.h"
#include "research/model/MissionHistoryStore.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "store/LookupMetadataStore.h"
#include "store/RankingCache.h"
#include "store/ReviewsCache.h"
#include "treasure/ReviewTreasureCache.h"

#include <QTemporaryDir>

namespace tavlin::test {

struct CacheStoresFixture {
    QTemporaryDir folder;
    StorageStatus storage;
    Database database{folder.path() + QStringLiteral("/tavlin.sqlite"), storage};
    Defaults defaults{database};
    FileWriter files{storage};
    MissionHistoryStore missions{defaults};
    ReviewTreasureCache treasure{ReviewTreasureCache::defaultFolder(), files};
    ProductHuntCache launches{ProductHuntCache::defaultDirectory(), files};
    HttpClient http;
    AppIconCache icons{AppIconCache::defaultFolder(), files};
    ImageMemoryCache images{http, icons};
    LookupMetadataStore descriptions{LookupMetadataStore::defaultFilePath(), files};
    ChartRefreshIntervalSetting refresh{defaults};
    RankingCache charts{RankingCache::defaultDirectory(), refresh, files};
    RankHistoryRetentionSetting retention{defaults};
    RankSnapshotStore history{database, retention};
    ReviewsCache reviews{ReviewsCache::defaultFolder(), files};

    CacheStores stores() {
        return {missions, treasure,     launches, icons,   images,
                defaults, descriptions, charts,   history, reviews};
    }
};

} // namespace tavlin::test
