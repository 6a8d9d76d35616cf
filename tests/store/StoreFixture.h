#pragma once
// A store client whose store API and store web are an in-process stand-in server, with its own lookup
// metadata (in memory), review pages cache and store page pacer, for the tests of the store's operations.

#include "platform/AppPaths.h"
#include "platform/FileWriter.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "store/LookupMetadataStore.h"
#include "store/ReviewsCache.h"
#include "store/StorePageGate.h"
#include "store/TavlinOnlineAPIService.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/StandInServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace tavlin::test {

class StoreFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        useStandIn(QByteArrayLiteral("storeAPI"));
    }

    // Points these hosts (keys of hosts.ini) at the stand-in server; the others keep their defaults.
    void useStandIn(const QByteArray& keys) {
        const QString ini = AppPaths::configDir() + QStringLiteral("/store-hosts.ini");
        AppPaths::ensureDir(AppPaths::configDir());
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[hosts]\n");
        for (const QByteArray& key : keys.split(' '))
            file.write(key + "=" + server.url().toString(QUrl::StripTrailingSlash).toUtf8() + "\n");
        file.close();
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
    LookupMetadataStore metadata{std::nullopt};
    QTemporaryDir folder;
    FileWriter writer;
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
