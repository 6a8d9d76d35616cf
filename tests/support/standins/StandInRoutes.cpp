// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/StandInRoutes.h"

#include "tests/support/standins/StandInLlm.h"

namespace tavlin::standins {

// Registers the service routes on one server. Requests go to the longest matching prefix, so call
// order doesn't matter; addControlRoute has to be called separately.
void addServiceRoutes(StandInServer& server) {
    addHealthRoute(server);
    addStoreApiRoute(server);
    addStoreWebRoute(server);
    addLlmRoute(server);
    addLaunchSiteRoute(server);
    addNewsSearchRoute(server);
    addNewsSiteRoute(server);
    addBackendRoute(server);
}

} // namespace tavlin::standins
