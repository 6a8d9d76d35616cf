// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/StandInRoutes.h"
#include "tests/support/standins/StandInServer.h"

namespace tavlin::standins {

// Answers as soon as the server listens, so a script can tell "up" from "still starting".
void addHealthRoute(StandInServer& server) {
    server.addRoute(QStringLiteral("/health"), [](const ReceivedRequest&) {
        return Reply{200, "application/json", R"({"status":"ok"})", {}};
    });
}

} // namespace tavlin::standins
