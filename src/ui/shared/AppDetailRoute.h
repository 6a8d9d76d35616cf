// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Where a list inside the app screens leads: an app's reviews, its developer's other apps, the screenshot
// gallery, or another app's detail screen. Two routes are equal when they lead to the same place with the
// same values; the whole app record of an `app` route takes part.

#include "store/RankingApp.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <variant>

namespace tavlin {

struct AppDetailRoute {
    struct Reviews {
        QString appId;
        QString regionCode;
        friend bool operator==(const Reviews&, const Reviews&) = default;
    };
    struct DeveloperApps {
        std::int64_t artistId = 0;
        QString regionCode;
        QString currentAppId; // the app the user came from
        friend bool operator==(const DeveloperApps&, const DeveloperApps&) = default;
    };
    struct Screenshots {
        QStringList urls;
        std::int64_t startIndex = 0;
        friend bool operator==(const Screenshots&, const Screenshots&) = default;
    };
    struct App {
        RankingApp app;
        QString regionCode;
        friend bool operator==(const App&, const App&) = default;
    };

    std::variant<Reviews, DeveloperApps, Screenshots, App> destination;

    friend bool operator==(const AppDetailRoute&, const AppDetailRoute&) = default;
};

// The case index, then every value in order.
std::size_t qHash(const AppDetailRoute& route, std::size_t seed = 0);

} // namespace tavlin

template <>
struct std::hash<tavlin::AppDetailRoute> {
    std::size_t operator()(const tavlin::AppDetailRoute& route) const { return tavlin::qHash(route); }
};
