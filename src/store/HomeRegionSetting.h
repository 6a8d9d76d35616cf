// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The home storefront, the one whose data the program shows, stored under "tavlin.selectedRegionCode".
// Screens get it as a two-way binding: they read and write the stored text unchanged, and whoever needs a
// storefront asks for the resolved region. GUI thread only; signals only on a real change.

#include "store/RegionBinding.h"
#include "store/StoreRegion.h"

#include <QObject>

namespace tavlin {

class Defaults;

class HomeRegionSetting : public QObject {
    Q_OBJECT
public:
    static inline const QString key = QStringLiteral("tavlin.selectedRegionCode");

    explicit HomeRegionSetting(Defaults& defaults, QObject* parent = nullptr);

    // The stored text as it is, or the system's default storefront when nothing is stored.
    QString code() const;
    void setCode(const QString& code);
    // The stored code in lower case when it is a storefront of the catalogue, else the system default.
    StoreRegion resolved() const;
    // The two-way binding that region pickers write through.
    RegionBinding binding();

Q_SIGNALS:
    void codeChanged(const QString& code);

private:
    Defaults& defaults_;
};

// The storefront `code` stands for: lower-cased when it is in the catalogue, else the system default.
StoreRegion resolvedHomeRegion(const QString& code);

} // namespace tavlin
