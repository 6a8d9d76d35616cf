// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/AppDetailTabsView.h"

#include "language/Localized.h"
#include "ui/detail/AppDetailActionBar.h"
#include "ui/detail/AppInspectorStoreOverview.h"
#include "ui/detail/InspectorSectionCard.h"
#include "ui/detail/QuadrantMiniMap.h"
#include "ui/kit/Bound.h"
#include "ui/kit/Page.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/SegmentedControl.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Text.h"
#include "ui/shared/treasure/AppAIInsightsContent.h"

#include <QStackedLayout>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

// Puts a tab picker above a stacked page area and an action bar below it, and keeps all three in
// step with one value, tab_. Picker clicks and outside calls both go through setTab, which moves
// the picker, calls showTab and signals the change. showTab makes the insights page and the action
// bar anew, while the store overview is made once here and lives as long as the view.
AppDetailTabsView::AppDetailTabsView(RankingApp app, StoreRegion region, AppDetailTab tab,
                                     QMargins pickerMargins, const AppDetailServices& services,
                                     QWidget* parent)
    : Page(parent)
    , app_(std::move(app))
    , region_(std::move(region))
    , tab_(tab)
    , services_(services) {
    QStringList titles;
    for (AppDetailTab each : allAppDetailTabs)
        titles.append(title(each));
    picker_ = new SegmentedControl(titles, int(tab_), localized("App detail tabs"));
    picker_->setObjectName(QStringLiteral("detailTabs"));
    // The index is clamped before it picks from the tab list, so a value outside 0 to 1 gives the
    // nearest tab instead of a read past the list.
    connect(picker_, &SegmentedControl::selectedChanged, this,
            [this](int index) { setTab(allAppDetailTabs[std::size_t(std::clamp(index, 0, 1))]); });

    auto* body = new QWidget;
    pages_ = new QStackedLayout(body);
    overview_ = new AppInspectorStoreOverview(app_, region_, 175, services_);
    pages_->addWidget(overview_);

    headerSlot(pickerMargins)->addWidget(picker_);
    setBody(body);
    barSlot_ = footerSlot();
    showTab();
}

void AppDetailTabsView::setTab(AppDetailTab tab) {
    if (tab == tab_)
        return;
    // tab_ changes before the picker does: should the picker report the new selection back, the
    // nested setTab finds the tabs equal and returns.
    tab_ = tab;
    picker_->setSelected(int(tab_));
    showTab();
    Q_EMIT tabChanged(tab_);
}

void AppDetailTabsView::setApp(const RankingApp& app) {
    if (app == app_)
        return;
    app_ = app;
    overview_->setApp(app);
    // The insights page was built with the previous app, so a visible one is made again.
    if (tab_ == AppDetailTab::aiTreasure)
        showTab();
}

// The insights follow the scan coordinator and the saved reports themselves; the mini map is this folder's.
QWidget* AppDetailTabsView::insightsContent() const {
    auto* insights = new AppAIInsightsContent(
        app_, region_, [](const QuadrantTerms& terms) -> QWidget* { return new QuadrantMiniMap(terms); },
        services_.treasureScans, services_.treasureHistory,
        TreasureReportServices{services_.treasureAnalyzer, services_.translating, services_.desktop,
                               services_.homeRegion});
    insights->setObjectName(QStringLiteral("aiInsights"));
    return insights;
}

void AppDetailTabsView::retranslate() {
    QStringList titles;
    for (AppDetailTab each : allAppDetailTabs)
        titles.append(title(each));
    picker_->setTitles(titles);
    // The overview's parts are rebuilt in place, while showTab replaces the insights page and the
    // action bar, whose texts are set when they are built.
    retranslateBoundParts(overview_);
    showTab();
}

void AppDetailTabsView::showTab() {
    const bool treasure = tab_ == AppDetailTab::aiTreasure;
    // The old page leaves the stack now but is deleted from the event loop, so a call that began
    // inside it can still return. The QPointer turns null once it is gone.
    if (insights_) {
        pages_->removeWidget(insights_);
        insights_->deleteLater();
    }
    if (treasure) {
        insights_ = insightsContent();
        pages_->addWidget(insights_);
        pages_->setCurrentWidget(insights_);
    } else {
        pages_->setCurrentWidget(overview_);
    }
    if (bar_)
        bar_->deleteLater();
    auto* bar =
        new AppDetailActionBar(app_, region_, treasure, services_.treasureScans, services_.desktop.share,
                               [this](const QString& message) { showToast(message); });
    barSlot_->addWidget(bar);
    bar_ = bar;
}

} // namespace tavlin
