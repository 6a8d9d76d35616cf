// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One storefront in a region list: its flag, its name, its code and a trailing mark; the whole width
// chooses it.
//
//   RegionRow{region, RegionRowStyle::picker, isBound, [=] { select(region); }, "regionPicker.popular.us"}

#include "store/StoreRegion.h"

#include <functional>

class QWidget;

namespace tavlin {

enum class RegionRowStyle {
    picker, // the name on one line; a check mark on the bound region only
    portal, // the name over its English name; a check mark on the current region, else an outward arrow
};

struct RegionRow {
    StoreRegion region;
    RegionRowStyle style = RegionRowStyle::picker;
    bool current = false;
    std::function<void()> action;
    QString name = {};

    QWidget* build() const;
};

// The section caption above a group of rows.
QWidget* regionSectionHeader(const QString& title);

} // namespace tavlin
