#pragma once
// A store client whose store API is an in-process stand-in server, with its own in-memory lookup
// metadata, for the tests of the store's operations.

#include "platform/AppPaths.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "store/LookupMetadataStore.h"
#include "store/TavlinOnlineAPIService.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/StandInServer.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace tavlin::test {

class StoreFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        const QString ini = AppPaths::configDir() + QStringLiteral("/store-hosts.ini");
        AppPaths::ensureDir(AppPaths::configDir());
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[hosts]\nstoreAPI=" + server.url().toString(QUrl::StripTrailingSlash).toUtf8() + "\n");
        file.close();
        hosts = Hosts::fromFile(ini);
        service = std::make_unique<TavlinOnlineAPIService>(http, hosts, metadata);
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
