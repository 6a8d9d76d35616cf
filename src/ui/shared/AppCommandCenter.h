// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What the shell's commands ask of the screens: the section shown, and two counters. Each increase of the
// refresh counter asks the visible screens to reload; each increase of the search counter opens the app
// search. Only changes carry meaning, never the counters' values. GUI thread only.

#include "ui/shared/AppTab.h"

#include <QObject>

namespace tavlin {

class AppCommandCenter : public QObject {
    Q_OBJECT

public:
    explicit AppCommandCenter(QObject* parent = nullptr);

    AppTab selectedTab() const { return selectedTab_; }
    qint64 refreshToken() const { return refreshToken_; }
    qint64 searchToken() const { return searchToken_; }

    // Selecting the section already shown signals nothing.
    void setSelectedTab(AppTab tab);
    void requestRefresh();
    void requestSearch();

Q_SIGNALS:
    void selectedTabChanged(tavlin::AppTab tab);
    void refreshTokenChanged(qint64 token);
    void searchTokenChanged(qint64 token);

private:
    AppTab selectedTab_ = AppTab::radar;
    qint64 refreshToken_ = 0;
    qint64 searchToken_ = 0;
};

} // namespace tavlin
