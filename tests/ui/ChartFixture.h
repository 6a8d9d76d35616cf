// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The chart services of the program over an in-process stand-in store: charts are served by path, and a
// test can make a path slow or failing. The chart cache and the rank history live in a folder of the test.

#include "ranks/RankHistoryRetentionSetting.h"
#include "ranks/RankSnapshotStore.h"
#include "tests/store/ChartServiceFixture.h"

#include <QHash>

namespace tavlin::test {

class ChartFixture : public ChartServiceFixture {
protected:
    void SetUp() override {
        ChartServiceFixture::SetUp();
        server.addRoute(QStringLiteral("/"), [this](const standins::ReceivedRequest& request) {
            const auto body = bodies.constFind(request.path);
            if (body == bodies.cend())
                return standins::Reply{404, "application/json", "{}", {}};
            return standins::Reply{200, "application/json", *body, {}};
        });
    }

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

    QHash<QString, QByteArray> bodies;
    RankHistoryRetentionSetting retention{defaults};
    RankSnapshotStore history{database, retention};
};

} // namespace tavlin::test
