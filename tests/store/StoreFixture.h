// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A store client whose store API and store web are an in-process stand-in server, with its own lookup
// metadata (in memory), review pages cache and store page pacer, for the tests of the store's operations.

#include "platform/AppPaths.h"
#include "platform/FileWriter.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "platform/StorageStatus.h"
#include "store/LookupMetadataStore.h"
#include "store/ReviewsCache.h"
#include "store/StorePageGate.h"
#include "store/TavlinOnlineAPIService.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/HostsFile.h"
#include "tests/support/standins/StandInServer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace tavlin::test {

class StoreFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        useStandIn({{"storeAPI", ""}});
    }

    // Points the services of these lines at the stand-in server, and makes the store client anew over
    // them; the other services keep their defaults.
    void useStandIn(const std::vector<standins::HostLine>& lines) {
        const QString ini = AppPaths::configDir() + QStringLiteral("/store-hosts.ini");
        ASSERT_TRUE(standins::writeHostsFile(ini, server, lines));
        hosts = Hosts::fromFile(ini);
        service = std::make_unique<TavlinOnlineAPIService>(http, hosts, metadata, reviewsCache, pageGate);
    }

    // Answers every request below `path` with `body`.
    void answer(const QString& path, QByteArray body) {
        server.addRoute(path, [body = std::move(body)](const standins::ReceivedRequest&) {
            return standins::Reply{200, "application/json", body, {}};
        });
    }

    standins::StandInServer server;
    HttpClient http;
    Hosts hosts;
    QTemporaryDir folder;
    StorageStatus storage;
    FileWriter writer{storage};
    LookupMetadataStore metadata{std::nullopt, writer};
    ReviewsCache reviewsCache{folder.path() + QStringLiteral("/reviews"), writer};
    StorePageGate pageGate;
    std::unique_ptr<TavlinOnlineAPIService> service;
};

// The kind of store error a task ends with; fails the test when it ends otherwise.
template <class T>
std::optional<TavlinOnlineAPIError> storeErrorOf(Task<T> task) {
    try {
        runTask(std::move(task));
    } catch (const StoreError& error) {
        return error.kind();
    } catch (const std::exception& other) {
        ADD_FAILURE() << "unexpected " << other.what();
    }
    return std::nullopt;
}

} // namespace tavlin::test
