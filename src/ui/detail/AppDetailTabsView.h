// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What the detail screen and the inspector share for one app in one storefront: the tab picker, the two
// tabs and the action bar pinned below them, with toasts over it all. The store overview stays in place
// (hidden, still loading) while the other tab is shown.

#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "treasure/TreasureReport.h"
#include "ui/detail/AppDetailServices.h"
#include "ui/kit/Page.h"
#include "ui/shared/AppDetailTab.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <map>
#include <optional>

class QStackedLayout;
class QVBoxLayout;

namespace tavlin {

class AppInspectorStoreOverview;

namespace kit {
class SegmentedControl;
class ToastModifier;
} // namespace kit

class AppDetailTabsView : public kit::Page {
    Q_OBJECT
public:
    AppDetailTabsView(RankingApp app, StoreRegion region, AppDetailTab tab, QMargins pickerMargins,
                      const AppDetailServices& services, QWidget* parent = nullptr);

    AppDetailTab tab() const { return tab_; }
    void setTab(AppDetailTab tab);
    void setApp(const RankingApp& app);
    AppInspectorStoreOverview& overview() const { return *overview_; }

    // The texts in the interface language chosen now; the loaded records and the rank scan stay.
    void retranslate();

Q_SIGNALS:
    void tabChanged(tavlin::AppDetailTab tab);

private:
    void showTab();
    QWidget* insightsContent() const;

    RankingApp app_;
    StoreRegion region_;
    AppDetailTab tab_;
    AppDetailServices services_;
    kit::SegmentedControl* picker_;
    QStackedLayout* pages_;
    AppInspectorStoreOverview* overview_;
    QPointer<QWidget> insights_;
    QVBoxLayout* barSlot_;
    QPointer<QWidget> bar_;
};

} // namespace tavlin
