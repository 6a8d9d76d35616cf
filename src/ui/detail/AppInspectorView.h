// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The inspector column beside the workspace: the app the inspector selection names, in the selection's
// storefront, else the home storefront, on a navigation stack of its own that answers the app-detail
// routes. Another app or another storefront starts a fresh stack, stopping the work of the old one at
// once; the same app with new listed values keeps it. The selected tab stays across apps. A listed rank
// belongs to the storefront the app was picked in: when the home storefront changes under an app picked
// without one, the overview reads the rank in the new storefront again instead of showing the old one.

#include "ui/detail/AppDetailServices.h"
#include "ui/detail/AppDetailTabsView.h"
#include "ui/kit/NavigationStack.h"
#include "ui/shared/AppDetailTab.h"

#include <QPointer>
#include <QWidget>

namespace tavlin {

class HomeRegionSetting;
class InspectorStore;
class StoreRegion;

class AppInspectorView : public QWidget {
    Q_OBJECT
public:
    static constexpr int idealWidth = 328;

    AppInspectorView(InspectorStore& inspector, HomeRegionSetting& homeRegion,
                     const AppDetailServices& services, QWidget* parent = nullptr);

    // The storefront shown: the selection's, else the stored home code when it is a catalogue code, else
    // the system default.
    StoreRegion region() const;
    AppDetailTabsView* tabs() const { return tabs_; }
    kit::NavigationStack* stack() const { return stack_; }
    // Builds the column again in the language now chosen, keeping the selection and its tab.
    void retranslate();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void pick();
    // The selection as the overview is to show it: without a rank when that was listed elsewhere.
    RankingApp shownApp(const RankingApp& app) const;

    InspectorStore& inspector_;
    HomeRegionSetting& homeRegion_;
    AppDetailServices services_;
    AppDetailTab tab_ = AppDetailTab::storeOverview;
    QString shownKey_;
    QString pickedInCode_; // the storefront the selection was made in
    QPointer<QWidget> content_;
    QPointer<kit::NavigationStack> stack_;
    QPointer<AppDetailTabsView> tabs_;
};

} // namespace tavlin
