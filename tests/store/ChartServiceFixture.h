// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The chart service of the program over an in-process stand-in store, which a test gives its routes; the
// chart cache lives in a folder of the test.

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
#include "tests/support/RunTask.h"
#include "tests/support/standins/HostsFile.h"
#include "tests/support/standins/StandInServer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlin::test {

// Builds the chart service with its real collaborators, while SetUp starts the server and points
// the hosts at it before a test body runs. Members are built from top to bottom and destroyed in
// reverse, and many take earlier ones in their initialisers, so their order must be kept: the
// folder, for one, outlives the database inside it.
class ChartServiceFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        const QString ini = dir.path() + QStringLiteral("/hosts.ini");
        // The web host is only used to build links, so a name that no server answers to will do.
        ASSERT_TRUE(
            standins::writeHostsFile(ini, server, {{"storeAPI", ""}, {"storeWeb", "https://web.test"}}));
        // This assigns to the member that api was already given when the fixture was built.
        hosts = Hosts::fromFile(ini);
    }
    void TearDown() override { finishOutstandingWork(http, writer); }

    QTemporaryDir dir;
    standins::StandInServer server;
    Hosts hosts;
    HttpClient http;
    StorageStatus storage;
    Database database{dir.path() + QStringLiteral("/tavlin.sqlite"), storage};
    Defaults defaults{database};
    FileWriter writer{storage};
    // Without a path the metadata stays in memory and leaves no file.
    LookupMetadataStore metadata{std::nullopt, writer};
    ReviewsCache reviews{std::nullopt, writer};
    StorePageGate pageGate;
    TavlinOnlineAPIService api{http, hosts, metadata, reviews, pageGate};
    ChartRefreshIntervalSetting refresh{defaults};
    RankingCache cache{dir.path() + QStringLiteral("/charts"), refresh, writer};
    ChartService charts{api, cache};
};

} // namespace tavlin::test
