// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// An in-app purchase as an app's store page lists it: its name and its price as shown (maybe empty).

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace tavlin {

struct InAppPurchase {
    QString name;
    QString price;

    QString id() const { return name + QLatin1Char('|') + price; }
    friend bool operator==(const InAppPurchase&, const InAppPurchase&) = default;
};

// The purchases of the page data (store/StorePageData.h) in page order; empty when the page has no
// purchases section or the data is not JSON.
std::vector<InAppPurchase> parseInAppPurchases(QByteArrayView pageData);

} // namespace tavlin
