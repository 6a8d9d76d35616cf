// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A storefront code owned by someone else (the home region, the favourites' add region, the radar's
// region), read and written by the region pickers without knowing whose it is.

#include <QString>
#include <functional>

namespace tavlin {

struct RegionBinding {
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

} // namespace tavlin
