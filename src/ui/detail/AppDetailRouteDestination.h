// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Turns an app-detail route into its screen and pushes it on the navigation stack the route was chosen
// on. A stack answers routes once a destination is registered on it: the inspector's stack, and every
// stack that shows a detail screen opened with its routes on.

#include "store/StoreRegion.h"
#include "ui/detail/AppDetailServices.h"
#include "ui/shared/AppDetailRoute.h"

#include <QObject>
#include <vector>

namespace tavlin {

namespace kit {
class NavigationStack;
}

// A route's storefront: the one its code names, else the system default.
StoreRegion routeRegion(const QString& code);

class AppDetailRouteDestination : public QObject {
    Q_OBJECT
public:
    // Once per stack; a second registration changes nothing.
    static void registerOn(kit::NavigationStack& stack, const AppDetailServices& services);
    static AppDetailRouteDestination* registeredOn(const kit::NavigationStack& stack);
    // Pushes the route's screen on the nearest stack around `from` that answers routes; false when none.
    static bool push(QWidget* from, const AppDetailRoute& route);

    QWidget* screenFor(const AppDetailRoute& route) const;
    // The routes of the pages pushed on the stack, bottom first.
    const std::vector<AppDetailRoute>& routes() const { return routes_; }
    // Makes every pushed page again from its route, as when the interface language changed.
    void rebuildPages();

private:
    AppDetailRouteDestination(kit::NavigationStack& stack, const AppDetailServices& services);
    kit::NavigationStack& stack_;
    AppDetailServices services_;
    std::vector<AppDetailRoute> routes_;
};

} // namespace tavlin
