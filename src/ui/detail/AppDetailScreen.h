// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One app's detail page, pushed on a navigation stack: a bar with the back button, the app's short name
// and its favourite star, then the two tabs with the action bar, at most 720 wide. With its routes on, it
// lets the stack it is shown on answer the app-detail routes of its entries.

#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "ui/detail/AppDetailServices.h"

#include <QWidget>

namespace tavlin {

class AppDetailTabsView;
class FavoriteState;

class AppDetailScreen : public QWidget {
    Q_OBJECT
public:
    // Takes `favorite` over.
    AppDetailScreen(RankingApp app, StoreRegion region, FavoriteState* favorite, bool registersRoutes,
                    const AppDetailServices& services, QWidget* parent = nullptr);

    const StoreRegion& region() const { return region_; }
    AppDetailTabsView& tabs() const { return *tabs_; }
    FavoriteState& favorite() const { return *favorite_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    RankingApp app_;
    StoreRegion region_;
    FavoriteState* favorite_;
    bool registersRoutes_;
    AppDetailServices services_;
    AppDetailTabsView* tabs_;
};

} // namespace tavlin
