// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/DeveloperAppsView.h"

#include "graphics/images/ImageMemoryCache.h"
#include "language/Localized.h"
#include "ui/detail/AppDetailRouteDestination.h"
#include "ui/detail/AppRowList.h"
#include "ui/detail/DeveloperAppsViewModel.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/NavigationBar.h"
#include "ui/kit/Stack.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/Text.h"

#include <QStackedLayout>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

// The constructor builds the list page once, connects the model's `changed` to refresh(), draws
// the idle state and only then starts the load, so no change goes unseen. refresh() reads state
// and apps back from the model and shows a loading, error or empty page, or else the list. A
// chosen row pushes that app's detail with this page's region code, and a retry on the error page
// goes through reload() to the model.
DeveloperAppsView::DeveloperAppsView(std::int64_t artistId, QString regionCode, QString currentAppId,
                                     TavlinOnlineAPIService& service, ImageMemoryCache& images,
                                     QWidget* parent)
    : QWidget(parent)
    , artistId_(artistId)
    , regionCode_(std::move(regionCode))
    , region_(routeRegion(regionCode_))
    , currentAppId_(std::move(currentAppId))
    , model_(std::make_unique<DeveloperAppsViewModel>(service))
    , list_(new AppRowList(images)) {
    setObjectName(QStringLiteral("developerAppsPage"));
    list_->setObjectName(QStringLiteral("developerApps"));
    connect(list_, &AppRowList::chosen, this, [this](const RankingApp& app) {
        AppDetailRouteDestination::push(this, {AppDetailRoute::App{app, regionCode_}});
    });
    auto* listPage = Column{{.spacing = 4, .padding = Insets::all(16)},
                            Row{{.spacing = 4, .align = Align::center},
                                Text{region_.flag(), Font::caption, Color::textPrimary}.lines(1),
                                Text{region_.localizedName(), Font::caption, Color::textTertiary}.lines(1),
                                Text{region_.code().toUpper(), Font::digit, Color::textTertiary}.lines(1),
                                Stretch{}},
                            View(list_)}
                         .build();
    auto* body = new QWidget;
    pages_ = new QStackedLayout(body);
    // Added first, so the list page keeps index 0, which refresh() uses to bring it back.
    pages_->addWidget(ContentWidth{720, View(listPage)}.build());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(NavigationBar{localized("More by This Developer")}.build());
    layout->addWidget(body, 1);
    connect(model_.get(), &DeveloperAppsViewModel::changed, this, &DeveloperAppsView::refresh);
    refresh();
    model_->start(artistId_, region_, currentAppId_);
}

// Defined here, where DeveloperAppsViewModel is a complete type: the header only forward-declares
// it, and the unique_ptr needs the full type to delete it.
DeveloperAppsView::~DeveloperAppsView() = default;

void DeveloperAppsView::reload() {
    model_->retry(artistId_, region_, currentAppId_);
}

void DeveloperAppsView::refresh() {
    // At most one state page exists at a time; the list page is never removed. The old page goes
    // through deleteLater() because the error page's own retry callback can lead here while that
    // page is still handling the click.
    if (state_) {
        pages_->removeWidget(state_);
        state_->deleteLater();
        state_ = nullptr;
    }
    const kit::LoadState& state = model_->state();
    switch (state.kind()) {
    case kit::LoadState::Kind::idle:
    case kit::LoadState::Kind::loading:
        state_ = LoadingStateView{localized("Loading apps…")}.build();
        break;
    case kit::LoadState::Kind::failed:
        state_ = ErrorStateView{state.message(), [this] { reload(); }}.build();
        break;
    case kit::LoadState::Kind::loaded:
        // Loaded with at least one app leaves state_ null, which selects the list page below.
        if (model_->apps().empty())
            state_ = EmptyStateView{localized("No Other Apps"),
                                    localized("This developer has no other apps in this region."),
                                    "square.grid.2x2"}
                         .build();
        break;
    }
    list_->rows().setApps(model_->apps());
    if (state_) {
        pages_->addWidget(state_);
        pages_->setCurrentWidget(state_);
    } else {
        pages_->setCurrentIndex(0);
    }
}

} // namespace tavlin
