// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The launch services (the site's feed and the lists that prefer the backend) over the stand-in services,
// on the test clock.

#include "launches/ProductHuntFeedService.h"
#include "launches/ProductHuntLaunchService.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"
#include "tests/support/ManualClock.h"
#include "tests/support/standins/HostsFile.h"
#include "tests/support/standins/StandInRoutes.h"
#include "tests/support/standins/StandInServer.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace tavlin::test {

class LaunchServicesFixture : public testing::Test {
protected:
    void SetUp() override {
        standins::addServiceRoutes(server);
        ASSERT_TRUE(server.start());
    }

    // Points the services of these lines at the stand-in server; the others keep their defaults.
    void pointAt(const std::vector<standins::HostLine>& lines) {
        const QString ini = folder.path() + QStringLiteral("/hosts.ini");
        ASSERT_TRUE(standins::writeHostsFile(ini, server, lines));
        hosts = Hosts::fromFile(ini);
    }

    ScopedManualClock manual;
    standins::StandInServer server;
    QTemporaryDir folder;
    Hosts hosts;
    HttpClient http;
    ProductHuntFeedService feed{http, hosts};
    ProductHuntLaunchService launches{http, hosts, feed};
};

} // namespace tavlin::test
