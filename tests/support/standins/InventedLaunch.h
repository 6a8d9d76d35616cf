// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The products the stand-in launch site lists. Like the store's apps they are worked out from where they
// stand (a period and a place in its list), so the backend's lists and the public feed agree.

#include "tests/support/standins/StoreAddresses.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace tavlin::standins {

struct InventedLaunch {
    QString id;
    QString name;
    QString tagline;
    QString summary;
    QString discussionPath; // below the launch site, as "/posts/<id>"
    QString outboundPath;   // the site's redirect to the product, as "/r/p/<number>"
    qint64 votes = 0;
    qint64 comments = 0;
    QDateTime createdAt;
    QStringList topics;
    qint64 pictureAppId = 0; // the stand-in store app whose pictures stand for the product's
    qint64 reviews = 0;
    double rating = 0;
};

// "today" holds 8 launches, "week" 12, "month" 16, "year" 20; an unknown period none.
std::vector<InventedLaunch> inventedLaunches(const QString& period);

} // namespace tavlin::standins
