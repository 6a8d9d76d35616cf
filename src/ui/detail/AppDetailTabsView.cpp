#include "ui/detail/AppDetailTabsView.h"

#include "language/Localized.h"
#include "treasure/TreasureHistoryStore.h"
#include "treasure/TreasureScanCoordinator.h"
#include "ui/detail/AppDetailActionBar.h"
#include "ui/detail/AppInspectorStoreOverview.h"
#include "ui/detail/InspectorSectionCard.h"
#include "ui/detail/QuadrantMiniMap.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/SegmentedControl.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Text.h"
#include "ui/kit/Toast.h"

#include <QStackedLayout>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

std::optional<TreasureReport> latestTreasureReport(const RankingApp& app) {
    const auto id = app.numericAppId();
    if (!id)
        return std::nullopt;
    const auto& last = TreasureScanCoordinator::shared().lastReport();
    if (last && last->app.appId == *id)
        return last;
    for (const auto& entry : TreasureHistoryStore::shared().entries())
        if (entry.report.app.appId == *id)
            return entry.report;
    return std::nullopt;
}

std::map<TreasureQuadrant, QString> quadrantTerms(const TreasureReport& report) {
    std::map<TreasureQuadrant, QString> terms;
    std::map<TreasureQuadrant, double> best;
    for (const TreasureTag& tag : report.tags) {
        const auto found = best.find(tag.quadrant);
        if (found == best.end() || tag.mentionRate > found->second) {
            best[tag.quadrant] = tag.mentionRate;
            terms[tag.quadrant] = tag.displayTerm;
        }
    }
    return terms;
}

AppDetailTabsView::AppDetailTabsView(RankingApp app, StoreRegion region, AppDetailTab tab,
                                     QMargins pickerMargins, QWidget* parent)
    : QWidget(parent)
    , app_(std::move(app))
    , region_(std::move(region))
    , tab_(tab) {
    QStringList titles;
    for (AppDetailTab each : allAppDetailTabs)
        titles.append(title(each));
    picker_ = new SegmentedControl(titles, int(tab_), localized("App detail tabs"));
    picker_->setObjectName(QStringLiteral("detailTabs"));
    connect(picker_, &SegmentedControl::selectedChanged, this,
            [this](int index) { setTab(allAppDetailTabs[std::size_t(std::clamp(index, 0, 1))]); });

    auto* body = new QWidget;
    pages_ = new QStackedLayout(body);
    overview_ = new AppInspectorStoreOverview(app_, region_, 175);
    pages_->addWidget(overview_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    auto* pickerRow = new QVBoxLayout;
    pickerRow->setContentsMargins(pickerMargins);
    pickerRow->addWidget(picker_);
    column->addLayout(pickerRow);
    column->addWidget(body, 1);
    barSlot_ = new QVBoxLayout;
    barSlot_->setContentsMargins({});
    column->addLayout(barSlot_);

    toastView_ = new ToastModifier(body, [this] { toast_.reset(); });
    const auto reportsChanged = [this] {
        if (tab_ == AppDetailTab::aiTreasure)
            showTab();
    };
    connect(&TreasureScanCoordinator::shared(), &TreasureScanCoordinator::lastReportChanged, this,
            reportsChanged);
    connect(&TreasureHistoryStore::shared(), &TreasureHistoryStore::entriesChanged, this, reportsChanged);
    showTab();
}

void AppDetailTabsView::setTab(AppDetailTab tab) {
    if (tab == tab_)
        return;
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
}

void AppDetailTabsView::showToast(const QString& message) {
    toast_ = message;
    toastView_->setMessage(toast_);
}

QWidget* AppDetailTabsView::insightsContent() const {
    const std::optional<TreasureReport> report = latestTreasureReport(app_);
    std::vector<View> parts{
        Text{localized("Review Treasure"), Typography::sectionTitle, Color::textPrimary}.lines(1),
        View(new QuadrantMiniMap(report ? quadrantTerms(*report) : std::map<TreasureQuadrant, QString>{}))};
    if (!report)
        parts.push_back(Text{localized("Run a scan from the menu below to map this app's reviews."),
                             Typography::caption, Color::textTertiary});
    return ScrollPage{
        {.maxWidth = 720, .padding = Insets::all(12), .spacing = 16, .name = QStringLiteral("aiInsights")},
        std::move(parts)}
        .build();
}

void AppDetailTabsView::showTab() {
    const bool treasure = tab_ == AppDetailTab::aiTreasure;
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
    auto* bar = new AppDetailActionBar(app_, region_, treasure,
                                       [this](const QString& message) { showToast(message); });
    barSlot_->addWidget(bar);
    bar_ = bar;
}

} // namespace tavlin
