#include "tests/support/standins/StandInRoutes.h"

namespace tavlin::standins {

void addServiceRoutes(StandInServer& server) {
    addHealthRoute(server);
    addStoreApiRoute(server);
    addStoreWebRoute(server);
    addLaunchSiteRoute(server);
    addBackendRoute(server);
}

} // namespace tavlin::standins
