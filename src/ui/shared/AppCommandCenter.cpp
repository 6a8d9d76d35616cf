// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/AppCommandCenter.h"

#include <limits>

namespace tavlin {

namespace {

// A counter that has reached its end stays there; in practice it never does.
qint64 next(qint64 value) {
    return value == std::numeric_limits<qint64>::max() ? value : value + 1;
}

} // namespace

AppCommandCenter::AppCommandCenter(QObject* parent)
    : QObject(parent) {}

void AppCommandCenter::setSelectedTab(AppTab tab) {
    if (tab == selectedTab_)
        return;
    selectedTab_ = tab;
    Q_EMIT selectedTabChanged(tab);
}

void AppCommandCenter::requestRefresh() {
    refreshToken_ = next(refreshToken_);
    Q_EMIT refreshTokenChanged(refreshToken_);
}

void AppCommandCenter::requestSearch() {
    searchToken_ = next(searchToken_);
    Q_EMIT searchTokenChanged(searchToken_);
}

} // namespace tavlin
