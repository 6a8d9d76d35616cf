// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A store client and chart service on the hosts file of the test home, with a database of their own, for
// the page tests that build by hand what a page uses.

#include "platform/AppPaths.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/FileWriter.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "platform/StorageStatus.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "store/ChartService.h"
#include "store/LookupMetadataStore.h"
#include "store/RankingCache.h"
#include "store/ReviewsCache.h"
#include "store/StorePageGate.h"
#include "store/TavlinOnlineAPIService.h"

#include <QTemporaryDir>

namespace tavlin::test {

struct StoreServicesFixture {
    QTemporaryDir folder;
    StorageStatus storage;
    Database database{folder.path() + QStringLiteral("/tavlin.sqlite"), storage};
    Defaults defaults{database};
    FileWriter files{storage};
    HttpClient http;
    const Hosts hosts = Hosts::fromFile(AppPaths::configDir() + QStringLiteral("/hosts.ini"));
    LookupMetadataStore lookups{std::nullopt, files};
    ReviewsCache reviews{std::nullopt, files};
    StorePageGate pageGate;
    TavlinOnlineAPIService store{http, hosts, lookups, reviews, pageGate};
    ChartRefreshIntervalSetting refresh{defaults};
    RankingCache chartCache{QString(), refresh, files};
    ChartService charts{store, chartCache};
};

} // namespace tavlin::test
