// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/AppDetailRouteDestination.h"

#include "graphics/images/ImageMemoryCache.h"
#include "language/Localized.h"
#include "store/TavlinOnlineAPIService.h"
#include "ui/detail/AppDetailScreen.h"
#include "ui/detail/AppReviewsView.h"
#include "ui/detail/DeveloperAppsView.h"
#include "ui/detail/FavoriteState.h"
#include "ui/detail/ScreenshotGalleryView.h"
#include "ui/kit/NavigationBar.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/Stack.h"

namespace tavlin {

// Turns detail routes into pages and keeps a list of the routes whose pages are on a navigation
// stack. One destination lives as a child of its stack; `push` finds the nearest one, lets
// `screenFor` build the page and records the route. The list shrinks as pages are popped, and
// `rebuildPages` uses it to create the same pages anew.
StoreRegion routeRegion(const QString& code) {
    return StoreRegion::orSystemDefault(code);
}

AppDetailRouteDestination::AppDetailRouteDestination(kit::NavigationStack& stack,
                                                     const AppDetailServices& services)
    : QObject(&stack)
    , stack_(stack)
    , services_(services) {
    setObjectName(QStringLiteral("appDetailRoutes"));
    // A page popped takes its route with it; pages pushed without a route are not the destination's.
    connect(&stack, &kit::NavigationStack::depthChanged, this, [this](int depth) {
        // With three routes and a depth falling to 2, the last route is dropped.
        if (std::ssize(routes_) > depth)
            routes_.resize(std::size_t(std::max(0, depth)));
    });
}

void AppDetailRouteDestination::rebuildPages() {
    // A copy is needed because each pop below trims `routes_` through the depth signal.
    const std::vector<AppDetailRoute> shown = routes_;
    // Unequal counts mean that some page has no recorded route and could not be recreated, so the
    // stack is left alone.
    if (shown.empty() || stack_.depth() != std::ssize(shown))
        return;
    while (stack_.depth() > 0)
        stack_.pop();
    // Popping has emptied `routes_` by now, so each route is recorded again, from the bottom page
    // up.
    for (const AppDetailRoute& route : shown) {
        stack_.push(screenFor(route));
        routes_.push_back(route);
    }
}

void AppDetailRouteDestination::registerOn(kit::NavigationStack& stack, const AppDetailServices& services) {
    // Registering twice is harmless: the existing destination stays, with the services it was
    // given first. The stack owns the new object as its parent.
    if (!registeredOn(stack))
        new AppDetailRouteDestination(stack, services);
}

AppDetailRouteDestination* AppDetailRouteDestination::registeredOn(const kit::NavigationStack& stack) {
    // Searching direct children alone keeps the destination of a nested stack from being taken for
    // this one's.
    return stack.findChild<AppDetailRouteDestination*>(QString(), Qt::FindDirectChildrenOnly);
}

bool AppDetailRouteDestination::push(QWidget* from, const AppDetailRoute& route) {
    // The walk goes outward, so a stack without a destination passes the request to the one around
    // it; false means none was found and no page was built.
    for (kit::NavigationStack* stack = kit::enclosingStack(from); stack; stack = kit::enclosingStack(stack))
        if (auto* destination = registeredOn(*stack)) {
            stack->push(destination->screenFor(route));
            destination->routes_.push_back(route);
            return true;
        }
    return false;
}

QWidget* AppDetailRouteDestination::screenFor(const AppDetailRoute& route) const {
    // The route's type picks the page at compile time, and the last branch takes whatever the
    // first three do not.
    return std::visit(
        [this](const auto& place) -> QWidget* {
            using Place = std::decay_t<decltype(place)>;
            if constexpr (std::is_same_v<Place, AppDetailRoute::Reviews>) {
                return new AppReviewsView(place.appId, place.regionCode, services_.storeClient,
                                          services_.translating);
            } else if constexpr (std::is_same_v<Place, AppDetailRoute::DeveloperApps>) {
                return new DeveloperAppsView(place.artistId, place.regionCode, place.currentAppId,
                                             services_.storeClient, services_.desktop.images);
            } else if constexpr (std::is_same_v<Place, AppDetailRoute::Screenshots>) {
                auto* gallery =
                    new ScreenshotGalleryView(place.urls, place.startIndex, services_.desktop.images);
                auto* page = kit::Column{{.spacing = 0},
                                         kit::NavigationBar{localized("Screenshots")},
                                         kit::View(gallery)}
                                 .build();
                // Focus given to the page passes on to the gallery inside it.
                page->setFocusProxy(gallery);
                return page;
            } else {
                // The resolved region serves both the favourite and the screen, so the two refer
                // to the same storefront.
                const StoreRegion region = routeRegion(place.regionCode);
                // The star shows and changes the app's real favourite in this storefront.
                auto* favorite = new FavoriteState(services_.favorites, place.app, region.code());
                return new AppDetailScreen(place.app, region, favorite, false, services_);
            }
        },
        route.destination);
}

} // namespace tavlin
