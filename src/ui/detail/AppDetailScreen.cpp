// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/AppDetailScreen.h"

#include "language/Localized.h"
#include "store/AppNameFormatter.h"
#include "ui/detail/AppDetailRouteDestination.h"
#include "ui/detail/AppDetailTabsView.h"
#include "ui/detail/FavoriteState.h"
#include "ui/kit/Layouts.h"
#include "ui/kit/NavigationBar.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/SymbolView.h"

#include <QAbstractButton>
#include <QVBoxLayout>

namespace tavlin {

using namespace kit;

// Builds an app's page and ties its star to the favourite state. A click on the star asks
// FavoriteState to toggle and draws nothing itself; the drawing follows from the state's changed
// signal, so the star shows what the state holds rather than what was clicked. A failure reaches
// the tabs view as a toast. When the page is shown with its routes on, it registers the app-detail
// routes on the stack around it.
AppDetailScreen::AppDetailScreen(RankingApp app, StoreRegion region, FavoriteState* favorite,
                                 bool registersRoutes, const AppDetailServices& services, QWidget* parent)
    : QWidget(parent)
    , app_(std::move(app))
    , region_(std::move(region))
    , favorite_(favorite)
    , registersRoutes_(registersRoutes)
    , services_(services) {
    setObjectName(QStringLiteral("appDetail"));
    // As a child of the page, the favourite state is deleted together with it.
    favorite_->setParent(this);
    tabs_ =
        new AppDetailTabsView(app_, region_, AppDetailTab::storeOverview, QMargins(16, 12, 16, 8), services_);

    auto* star = new SymbolView("star", 16, Color::textSecondary);
    auto* starButton = new PressableArea(star, localized("Add Favorite"));
    starButton->setObjectName(QStringLiteral("detailFavorite"));
    starButton->setFixedSize(28, 28);
    const auto showStar = [star, starButton, this] {
        const bool on = favorite_->isFavorite();
        star->setSymbol(on ? Symbol("star.fill") : Symbol("star"));
        star->setColor(on ? Color::accentBright : Color::textSecondary);
        starButton->setAccessibleName(on ? localized("Remove Favorite") : localized("Add Favorite"));
        starButton->setChecked(on);
    };
    starButton->setCheckable(false);
    connect(starButton, &QAbstractButton::clicked, favorite_, &FavoriteState::toggle);
    connect(favorite_, &FavoriteState::changed, this, showStar);
    // A favourite that could not be saved says so with a warning sign, never with the check mark.
    connect(favorite_, &FavoriteState::failed, tabs_,
            [this](const QString& message) { tabs_->showToast(message, ToastKind::failure); });
    // The changed signal reports later changes, so the first state is drawn by hand; without this
    // an app that is already a favourite would open with an outlined star.
    showStar();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(NavigationBar{AppNameFormatter::displayName(app_.name), {View(starButton)}}.build());
    layout->addWidget(ContentWidth{720, View(tabs_)}.build(), 1);
    setFocusProxy(tabs_);
}

void AppDetailScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Registration waits for the show event because the page can be built before it sits in a
    // stack, when there is none to find around it. Later shows come through here again, which
    // registerOn allows.
    if (registersRoutes_)
        if (NavigationStack* stack = enclosingStack(this))
            AppDetailRouteDestination::registerOn(*stack, services_);
}

} // namespace tavlin
