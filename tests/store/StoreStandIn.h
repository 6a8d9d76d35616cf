/*
 * Starts the server, writes its address into an ini file as both the API and the web host, and
 * loads that file to build the service under test. Requests for either host therefore reach the
 * same server, where a test can set the answers.
 */
#pragma once
// A store client talking to an in-process stand-in server, with caches and a pacer of its own.

#include "platform/FileWriter.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "store/ReviewsCache.h"
#include "store/StorePageGate.h"
#include "store/TavlinOnlineAPIService.h"
#include "tests/support/standins/StandInServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace tavlin::test {

using namespace Qt::Literals::StringLiterals;

class StoreStandIn : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        const QString ini = folder.path() + u"/hosts.ini"_s;
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray base = server.url().toString().toUtf8();
        file.write("[hosts]\nstoreAPI=" + base + "\nstoreWeb=" + base + "\n");
        // Closing flushes the text to disk. `Hosts::fromFile` opens the file by name and could
        // otherwise find it empty.
        file.close();
        hosts = Hosts::fromFile(ini);
        service = std::make_unique<TavlinOnlineAPIService>(http, hosts, reviewsCache, gate);
    }

    standins::StandInServer server;
    QTemporaryDir folder;
    Hosts hosts;
    HttpClient http;
    FileWriter writer;
    // Built from `folder` and `writer`, so both must be declared above it.
    ReviewsCache reviewsCache{folder.path() + u"/reviews"_s, writer};
    StorePageGate gate;
    // Declared last so that it is destroyed first, before the client, cache and gate it was built
    // with.
    std::unique_ptr<TavlinOnlineAPIService> service;
};

} // namespace tavlin::test
