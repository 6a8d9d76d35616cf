#pragma once
// The header of the main window: the sidebar toggle and the title at the leading side, the search field
// in the middle, and at the trailing side the home-region menu, the storefront menu, the appearance
// toggle, refresh and the inspector toggle. It keeps no state: it writes the two settings it shows and
// reports every other action.

#include "app/ShellSection.h"

#include <QWidget>

namespace tavlin {

class AppearanceSetting;
class HomeRegionSetting;
class LinkOpener;

class GlobalToolbar : public QWidget {
    Q_OBJECT
public:
    GlobalToolbar(AppearanceSetting& appearance, HomeRegionSetting& homeRegion, const LinkOpener& links,
                  ShellOffers offers, QWidget* parent = nullptr);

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
    const LinkOpener& links_;
    ShellOffers offers_;
};

} // namespace tavlin
