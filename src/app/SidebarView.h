// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The sidebar: the shown sections in their titled groups, the selection in the accent fill, and a footer
// with the logo and the version. The favourites and reports rows count what their stores hold, at once. It
// keeps no state: the command centre's section is the selection.

#include "ui/shared/AppTab.h"

#include <QWidget>
#include <vector>

namespace tavlin {

class AppCommandCenter;
class FavoritesStore;
class MissionHistoryStore;
class TreasureHistoryStore;

// What the rows count: the saved favourites, and the saved reports of both kinds.
struct SidebarStores {
    FavoritesStore& favorites;
    TreasureHistoryStore& treasures;
    MissionHistoryStore& missions;
};

class SidebarView : public QWidget {
    Q_OBJECT
public:
    SidebarView(std::vector<AppTab> tabs, AppCommandCenter& commands, SidebarStores stores,
                QWidget* parent = nullptr);

    QSize sizeHint() const override;

Q_SIGNALS:
    // "Support": the tip jar opens over the window; the shown section stays.
    void supportRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showSelection();
    void showCounts();
    QWidget* supportEntry();

    AppCommandCenter& commands_;
    SidebarStores stores_;
};

} // namespace tavlin
