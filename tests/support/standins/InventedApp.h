// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The apps the stand-in store sells. Nothing is kept in a table: names, developers, prices and dates are
// worked out from an app's id, so any id can be turned back into its app, and the charts, search, lookup,
// reviews and pages all tell of the same apps.

#include "tests/support/standins/Storefront.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tavlin::standins {

struct InventedApp {
    qint64 id = 0;
    int genreId = 0;
    QString genreName;
    int index = 0; // place in its genre's pool: lower is more popular; the newest apps come last
    QString name;
    QString subtitle;
    QString slug; // the name as it appears in store page addresses
    QString developer;
    qint64 artistId = 0;
    QString description;
    QString releaseNotes; // of the current version
    double priceUsd = 0;
    QString version;
    QDateTime releaseDate;
    QDateTime currentVersionReleaseDate;
    double averageRating = 0;
    qint64 ratingCount = 0;
    qint64 fileSizeBytes = 0;
    QString minimumOsVersion;
    QString ageRating;
    int screenshotCount = 0;
    bool iPadOnly = false; // its screenshots are iPad ones only

    static std::optional<InventedApp> withId(qint64 id);

    bool isSoldIn(const Storefront& storefront) const;
    // The versions before the current one, newest first; reviews are written against them.
    QString olderVersion(int stepsBack) const;
};

struct InventedDeveloper {
    qint64 artistId = 0;
    QString name;
    int genreId = 0;
};

enum class ChartKind { topFree, topPaid, topGrossing, newAll, newFree, newPaid };

// The chart's apps in chart order, at most `limit`. `round` counts the requests for this chart: each round
// moves the apps a few places, so two requests in a row differ and the same round always looks the same.
// An unknown genre gives an empty chart.
std::vector<InventedApp> inventedChart(const Storefront& storefront, ChartKind kind, int genreId, int limit,
                                       int round);

// Apps whose name, subtitle, developer or category holds every word of the term, best matches first.
std::vector<InventedApp> inventedSearch(const QString& term, const Storefront& storefront,
                                        std::optional<int> genreId, int limit);

std::optional<InventedDeveloper> inventedDeveloper(qint64 artistId);
std::vector<InventedApp> appsOfDeveloper(const InventedDeveloper& developer, const Storefront& storefront);

QString genreName(int genreId); // empty for a genre the store does not have

// Midnight UTC of the current day: new releases and reviews are dated back from it.
QDateTime startOfTodayUtc();

} // namespace tavlin::standins
