// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The header of the main window: the sidebar toggle and the title at the leading side, the search field
// in the middle, and at the trailing side the home-region menu, the storefront menu, the appearance
// toggle, refresh and the inspector toggle. It keeps no state: it writes the two settings it shows and
// reports every other action.

#include "app/ShellSection.h"
#include "ui/shared/CountriesView.h"

#include <QWidget>

namespace tavlin {

class AppearanceSetting;
class HomeRegionSetting;

class GlobalToolbar : public QWidget {
    Q_OBJECT
public:
    // `storefronts` records and opens what the storefront menu and its region list pick.
    GlobalToolbar(AppearanceSetting& appearance, HomeRegionSetting& homeRegion,
                  CountriesView::Services storefronts, ShellOffers offers, QWidget* parent = nullptr);

Q_SIGNALS:
    void regionPickerRequested();
    void searchRequested();
    void refreshRequested();
    void sidebarToggleRequested();
    void inspectorToggleRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* titleCluster();
    QWidget* searchField();
    QWidget* trailingGroup();

    AppearanceSetting& appearance_;
    HomeRegionSetting& homeRegion_;
    CountriesView::Services storefronts_;
    ShellOffers offers_;
};

} // namespace tavlin
