#pragma once
// The chart services of the program over an in-process stand-in store: charts are served by path, and a
// test can make a path slow or failing. The chart cache and the rank history live in a folder of the test.

#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/FileWriter.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "ranks/RankSnapshotStore.h"
#include "store/ChartService.h"
#include "store/RankingCache.h"
#include "store/TavlinOnlineAPIService.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/HostsFile.h"
#include "tests/support/standins/StandInServer.h"

#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlin::test {

class ChartFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        const QString ini = dir.path() + QStringLiteral("/hosts.ini");
        ASSERT_TRUE(
            standins::writeHostsFile(ini, server, {{"storeAPI", ""}, {"storeWeb", "https://web.test"}}));
        hosts = Hosts::fromFile(ini);
        server.addRoute(QStringLiteral("/"), [this](const standins::ReceivedRequest& request) {
            const auto body = bodies.constFind(request.path);
            if (body == bodies.cend())
                return standins::Reply{404, "application/json", "{}", {}};
            return standins::Reply{200, "application/json", *body, {}};
        });
    }
    void TearDown() override { finishOutstandingWork(http, writer); }

    // "/us/rss/topfreeapplications/limit=200/json", with "/genre=6014" before "/json" for a genre.
    static QString chartPath(const QString& region, const char* feedPath, int genre = 0) {
        QString path = QLatin1Char('/') + region + QStringLiteral("/rss/") + QLatin1String(feedPath) +
                       QStringLiteral("/limit=200");
        if (genre != 0)
            path += QStringLiteral("/genre=") + QString::number(genre);
        return path + QStringLiteral("/json");
    }

    // A chart of these app ids, ranked in this order.
    void serveChart(const QString& path, const QList<int>& appIds) {
        QByteArrayList entries;
        for (int id : appIds) {
            const QByteArray number = QByteArray::number(id);
            entries.append("{\"im:name\":{\"label\":\"App " + number +
                           "\"},\"id\":{\"label\":\"https://x/id" + number +
                           "\",\"attributes\":{\"im:id\":\"" + number + "\"}}}");
        }
        bodies.insert(path, "{\"feed\":{\"entry\":[" + entries.join(',') + "]}}");
    }

    static QStringList idsOf(const std::vector<RankingApp>& apps) {
        QStringList ids;
        for (const RankingApp& app : apps)
            ids.append(app.appId);
        return ids;
    }

    QTemporaryDir dir;
    standins::StandInServer server;
    QHash<QString, QByteArray> bodies;
    Hosts hosts;
    HttpClient http;
    TavlinOnlineAPIService api{http, hosts};
    Database database{dir.path() + QStringLiteral("/tavlin.sqlite")};
    Defaults defaults{database};
    FileWriter writer;
    RankingCache cache{dir.path() + QStringLiteral("/charts"), defaults, writer};
    ChartService charts{api, cache};
    RankSnapshotStore history{dir.path() + QStringLiteral("/history"), defaults, writer};
};

} // namespace tavlin::test
