// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The home storefront, the one whose data the program shows, stored under "tavlin.selectedRegionCode".
// Screens get it as a two-way binding: they read and write the stored text unchanged, and whoever needs a
// storefront asks for the resolved region.

#include "platform/Setting.h"
#include "store/RegionBinding.h"
#include "store/StoreRegion.h"

namespace tavlin {

class HomeRegionSetting final : public Setting<QString> {
public:
    static inline const QString key = QStringLiteral("tavlin.selectedRegionCode");

    explicit HomeRegionSetting(Defaults& defaults)
        : Setting(defaults, key, StoreRegionCatalog::systemDefaultCode()) {}

    // The stored text as it is, or the system's default storefront when nothing is stored.
    QString code() const { return value(); }
    void setCode(const QString& code) { set(code); }
    // The stored code in lower case when it is a storefront of the catalogue, else the system default.
    StoreRegion resolved() const { return StoreRegion::orSystemDefault(code()); }
    // The two-way binding that region pickers write through.
    RegionBinding binding() {
        return {[this] { return code(); }, [this](const QString& picked) { setCode(picked); }};
    }
};

} // namespace tavlin
