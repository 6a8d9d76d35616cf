// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A store client and chart service over an in-process stand-in store whose search results and charts a
// test sets, on a manual clock that a test moves on through the pauses between requests.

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
#include "tests/support/ManualClock.h"
#include "tests/support/PacedRun.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/HostsFile.h"
#include "tests/support/standins/StandInServer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tavlin::test {

// One app as a test describes it. A search reply carries all the fields, leaving out an unset
// rating, an unset count or a genre of 0, whereas a chart entry carries the id, name and summary
// alone. A chart app therefore arrives without ratings, whatever the row says.
struct StoreRow {
    int id;
    const char* name;
    const char* summary = "";
    std::optional<double> rating = std::nullopt;
    std::optional<int> ratings = std::nullopt;
    int genre = 0;
    const char* developer = "Dev";
};

// Tests put replies into searchResults and charts, and one route reads them when a request
// arrives, so they can be set at any time before the scan. The scan's pauses end because runPaced
// moves the manual clock, so no test has to wait in real time.
class DiscoveryStoreFixture : public testing::Test {
protected:
    // The server starts first because the hosts file is written from it, and hosts is loaded
    // before a test can send a request. A failed ASSERT here makes GoogleTest skip the test body.
    void SetUp() override {
        ASSERT_TRUE(server.start());
        const QString ini = dir.path() + QStringLiteral("/hosts.ini");
        ASSERT_TRUE(
            standins::writeHostsFile(ini, server, {{"storeAPI", ""}, {"storeWeb", "https://web.test"}}));
        hosts = Hosts::fromFile(ini);
        server.addRoute(QStringLiteral("/"), [this](const standins::ReceivedRequest& request) {
            if (request.path == QStringLiteral("/search")) {
                const QString term = request.query.queryItemValue(QStringLiteral("term"), QUrl::FullyDecoded);
                const QString country = request.query.queryItemValue(QStringLiteral("country"));
                // A storefront's own entry wins over the one for all storefronts: with country us,
                // the key "notes|us" is tried before "notes". A term with neither gets an empty
                // array, so it looks like a search that found nothing and not like a failure.
                return json(searchResults.value(term + u'|' + country, searchResults.value(term)));
            }
            const auto chart = charts.constFind(request.path);
            // Leaving a chart unserved is how a test makes that one chart fail.
            if (chart == charts.cend())
                return standins::Reply{404, "application/json", "{}", {}};
            return standins::Reply{200, "application/json", *chart, {}};
        });
    }
    // Runs while all members still exist, so pending requests and writes are dealt with before
    // http, writer and the temporary directory are destroyed.
    void TearDown() override { finishOutstandingWork(http, writer); }

    static standins::Reply json(const QJsonArray& results) {
        return {
            200,
            "application/json",
            QJsonDocument(QJsonObject{{QStringLiteral("results"), results}}).toJson(QJsonDocument::Compact),
            {}};
    }

    // Results for a term in every storefront; "term|us" serves one storefront only.
    void serveSearch(const QString& term, const std::vector<StoreRow>& rows) {
        QJsonArray results;
        for (const StoreRow& row : rows) {
            QJsonObject result{{QStringLiteral("trackId"), row.id},
                               {QStringLiteral("trackName"), QString::fromUtf8(row.name)},
                               {QStringLiteral("artistName"), QString::fromUtf8(row.developer)},
                               {QStringLiteral("description"), QString::fromUtf8(row.summary)}};
            if (row.rating)
                result.insert(QStringLiteral("averageUserRating"), *row.rating);
            if (row.ratings)
                result.insert(QStringLiteral("userRatingCount"), *row.ratings);
            if (row.genre != 0) {
                result.insert(QStringLiteral("primaryGenreId"), row.genre);
                // A nonzero genre must be one that AppGenre knows, because the looked-up value is
                // dereferenced directly.
                result.insert(QStringLiteral("primaryGenreName"), AppGenre::genre(row.genre)->englishName);
            }
            results.append(result);
        }
        searchResults.insert(term, results);
    }

    // "/us/rss/topfreeapplications/limit=200/genre=6007/json"
    static QString chartPath(const char* region, const char* feed, int genre) {
        return QStringLiteral("/%1/rss/%2/limit=200/genre=%3/json")
            .arg(QLatin1String(region), QLatin1String(feed), QString::number(genre));
    }

    // A chart of these apps in this order; `gaps` filler apps (ids from 900000) come first.
    void serveChart(const QString& path, const std::vector<StoreRow>& rows, int gaps = 0) {
        QJsonArray entries;
        const auto entry = [&](int id, const QString& name, const QString& summary) {
            entries.append(
                QJsonObject{{QStringLiteral("im:name"), QJsonObject{{QStringLiteral("label"), name}}},
                            {QStringLiteral("summary"), QJsonObject{{QStringLiteral("label"), summary}}},
                            {QStringLiteral("id"),
                             QJsonObject{{QStringLiteral("label"), QStringLiteral("https://x/id%1").arg(id)},
                                         {QStringLiteral("attributes"),
                                          QJsonObject{{QStringLiteral("im:id"), QString::number(id)}}}}}});
        };
        // The place in the entries array is the rank, so 150 fillers put the first row at 151.
        for (int i = 0; i < gaps; ++i)
            entry(900000 + i, QStringLiteral("Filler %1").arg(i), QString());
        for (const StoreRow& row : rows)
            entry(row.id, QString::fromUtf8(row.name), QString::fromUtf8(row.summary));
        charts.insert(path, QJsonDocument(QJsonObject{{QStringLiteral("feed"),
                                                       QJsonObject{{QStringLiteral("entry"), entries}}}})
                                .toJson(QJsonDocument::Compact));
    }

    // Runs the task, moving the clock on through every pause; returns the result and counts the pauses.
    template <class T>
    T runPaced(Task<T> task) {
        // The test:: prefix is needed, as the unqualified name would find this member and not the
        // free function.
        return test::runPaced(std::move(task), clock.clock, std::chrono::milliseconds(800), &pauses);
    }

    template <class T>
    std::optional<TavlinOnlineAPIError> pacedStoreError(Task<T> task) {
        // A StoreError gives its kind. Success gives nullopt, and so does another standard
        // exception after its text is recorded as a failure, so a comparison with an expected kind
        // fails in both cases.
        try {
            runPaced(std::move(task));
        } catch (const StoreError& error) {
            return error.kind();
        } catch (const std::exception& other) {
            ADD_FAILURE() << "unexpected " << other.what();
        }
        return std::nullopt;
    }

    std::vector<standins::ReceivedRequest> searches() const {
        return server.requests(QStringLiteral("/search"));
    }

    // Members are built in this order and destroyed in reverse. The directory comes first because
    // the database and the chart cache take paths inside it, and it is removed after they are
    // gone; each service follows the objects passed to it.
    QTemporaryDir dir;
    ScopedManualClock clock;
    standins::StandInServer server;
    QHash<QString, QJsonArray> searchResults;
    QHash<QString, QByteArray> charts;
    Hosts hosts;
    HttpClient http;
    StorageStatus storage;
    Database database{dir.path() + QStringLiteral("/tavlin.sqlite"), storage};
    Defaults defaults{database};
    FileWriter writer{storage};
    LookupMetadataStore metadata{std::nullopt, writer};
    ReviewsCache reviews{std::nullopt, writer};
    StorePageGate pageGate;
    TavlinOnlineAPIService api{http, hosts, metadata, reviews, pageGate};
    ChartRefreshIntervalSetting refresh{defaults};
    // Each test has its own temporary directory, so no chart cached by an earlier test can take
    // the place of a request.
    RankingCache cache{dir.path() + QStringLiteral("/charts"), refresh, writer};
    ChartService chartService{api, cache};
    int pauses = 0;
};

} // namespace tavlin::test
