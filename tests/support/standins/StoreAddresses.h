// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Where the stand-in store's pictures and pages live. They point back at the stand-ins, so the product
// loads every icon, screenshot and page from them; the web route serves what these name.

#include "tests/support/standins/InventedApp.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <utility>

namespace tavlin::standins {

class StoreAddresses {
public:
    explicit StoreAddresses(QString base) // "http://127.0.0.1:port", without a closing slash
        : base_(std::move(base)) {}

    QString icon(const InventedApp& app, int side) const;
    QStringList screenshots(const InventedApp& app) const;
    QString appPage(const InventedApp& app, const QString& storefront) const;
    QString developerPage(const InventedApp& app, const QString& storefront) const;
    QString genrePage(int genreId, const QString& storefront) const;
    QString web(const QString& path) const { return base_ + QStringLiteral("/web") + path; }

private:
    QString base_;
};

// iPhone screenshots are portrait, iPad ones landscape.
QSize screenshotSize(const InventedApp& app);

} // namespace tavlin::standins
