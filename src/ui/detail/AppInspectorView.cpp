// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/AppInspectorView.h"

#include "language/Localized.h"
#include "store/HomeRegionSetting.h"
#include "ui/detail/AppDetailRouteDestination.h"
#include "ui/detail/AppDetailTabsView.h"
#include "ui/kit/LeadingEdge.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Theme.h"
#include "ui/shared/InspectorStore.h"

#include <QPainter>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

// Keeps one child widget in step with the selected app and the storefront, with rebuild() as the
// one place that replaces it. Selection signals go through pick(), which notes the storefront code
// before rebuilding, while a home storefront change goes to rebuild() directly. That difference is
// what lets shownApp() see that a listed rank belongs elsewhere. rebuild() compares an app and
// storefront key with the last one: the same key updates the tabs in place, another deletes the
// child and builds anew.
AppInspectorView::AppInspectorView(InspectorStore& inspector, HomeRegionSetting& homeRegion,
                                   const AppDetailServices& services, QWidget* parent)
    : QWidget(parent)
    , inspector_(inspector)
    , homeRegion_(homeRegion)
    , services_(services) {
    setObjectName(QStringLiteral("inspector"));
    setFixedWidth(idealWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    connect(&inspector_, &InspectorStore::selectionChanged, this, &AppInspectorView::pick);
    connect(&inspector_, &InspectorStore::selectionRegionChanged, this, &AppInspectorView::pick);
    connect(&homeRegion_, &HomeRegionSetting::changed, this, &AppInspectorView::rebuild);
    // The signals tell only of later changes, so the first content is built here.
    pick();
}

void AppInspectorView::pick() {
    pickedInCode_ = region().code();
    rebuild();
}

// For an app picked while the home code was "us", a change of home to "de" makes the codes differ
// and the rank 0. A selection with its own storefront keeps its rank, since region() then ignores
// the home setting.
RankingApp AppInspectorView::shownApp(const RankingApp& app) const {
    RankingApp shown = app;
    if (pickedInCode_ != region().code())
        shown.rank = 0;
    return shown;
}

StoreRegion AppInspectorView::region() const {
    if (inspector_.selectionRegion())
        return *inspector_.selectionRegion();
    return homeRegion_.resolved();
}

// In place: the loaded records, the rank scan and the tab stay; the pages pushed on the inspector are made
// again from their routes, so the screen the reader was on is still shown.
void AppInspectorView::retranslate() {
    // Without tabs there is no loaded state to keep, so the empty state is simply made again with
    // fresh texts.
    if (!tabs_ || !stack_) {
        shownKey_.clear();
        rebuild();
        return;
    }
    tabs_->retranslate();
    if (auto* destination = AppDetailRouteDestination::registeredOn(*stack_))
        destination->rebuildPages();
}

void AppInspectorView::rebuild() {
    const auto& app = inspector_.selection();
    const QString key = app ? app->appId + u'-' + region().code() : QString();
    if (app && key == shownKey_ && tabs_) {
        tabs_->setApp(shownApp(*app));
        return;
    }
    shownKey_ = key;
    if (content_) {
        layout()->removeWidget(content_);
        // The old app's loads and rank scan stop now, not when the deferred delete comes round.
        content_->hide();
        // The QPointers to the deleted widgets become null by themselves, so retranslate() and the
        // test above never follow a dead one.
        delete content_;
    }
    if (!app) {
        content_ = EmptyStateView{localized("App Inspector"),
                                  localized("Select an app in the workspace to inspect ranking signals."),
                                  "sidebar.right"}
                       .build();
        layout()->addWidget(content_);
        return;
    }
    auto* tabs = new AppDetailTabsView(shownApp(*app), region(), tab_, QMargins(12, 8, 12, 8), services_);
    // Remembered here because the tabs widget goes with its app; the next one is constructed with
    // tab_.
    connect(tabs, &AppDetailTabsView::tabChanged, this, [this](AppDetailTab tab) { tab_ = tab; });
    auto* stack = new NavigationStack(tabs);
    stack->setObjectName(QStringLiteral("inspectorStack"));
    AppDetailRouteDestination::registerOn(*stack, services_);
    tabs_ = tabs;
    stack_ = stack;
    content_ = stack;
    layout()->addWidget(stack);
}

void AppInspectorView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background is filled first, as it would otherwise cover the line.
    painter.fillRect(rect(), color(this, Color::inspector));
    painter.setPen(color(this, Color::cardStroke));
    // The hairline along the leading edge, beside the page.
    const qreal edge = LeadingEdge(*this).x(0.5);
    painter.drawLine(QPointF(edge, 0), QPointF(edge, height()));
}

} // namespace tavlin
