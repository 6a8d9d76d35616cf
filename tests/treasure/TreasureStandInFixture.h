// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The Treasure pipeline against the stand-in store on the manual clock: a store client whose store API is
// the stand-in server, a Treasure cache in a temporary folder, a history in a temporary database, and a
// way to run the event loop until a condition holds, moving the clock whenever everything waits on it.

#include "core/Offload.h"
#include "core/Random.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/standins/InventedApp.h"
#include "tests/support/standins/StandInRoutes.h"
#include "tests/support/standins/Storefront.h"
#include "treasure/ReviewTreasureCache.h"
#include "treasure/TreasureHistoryStore.h"

#include <QDeadlineTimer>
#include <QThreadPool>
#include <chrono>

namespace tavlin::test {

class TreasureStandInFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        standins::addServiceRoutes(server);
        // The stand-ins serve the store's JSON endpoints under /store.
        useStandIn({{"storeAPI", "/store"}});
    }

    // The most popular free game of a storefront, whose reviews are in the storefront's language.
    static standins::InventedApp topGame(const QString& code) {
        return standins::inventedChart(*standins::Storefront::named(code), standins::ChartKind::topFree, 6014,
                                       1, 0)
            .front();
    }
    static TreasureApp treasureApp(const standins::InventedApp& app) {
        return {app.id, app.name, app.developer, {}, app.genreName, {}};
    }

    std::vector<standins::ReceivedRequest> reviewRequests() const {
        std::vector<standins::ReceivedRequest> found;
        for (const auto& request : server.requests())
            if (request.path.contains(QStringLiteral("/rss/customerreviews")))
                found.push_back(request);
        return found;
    }

    // Runs the event loop until `done()`; requests in flight and work on the pool come first, the clock
    // moves only when nothing else is left to wait for. `step` is asked each round and may intervene.
    template <class Done, class Step>
    bool driveUntil(Done done, Step step) {
        using namespace std::chrono_literals;
        const QDeadlineTimer guard(60000);
        while (!done() && !guard.hasExpired()) {
            drainEvents();
            step();
            spinUntil([&] { return done(); }, 25);
            if (done())
                break;
            if (manual.clock.sleepers() > 0 && workerPool().activeThreadCount() == 0)
                manual.clock.advance(50ms);
            else
                spinUntil([&] { return done() || manual.clock.sleepers() > 0; }, 2000);
        }
        return done();
    }
    template <class Done>
    bool driveUntil(Done done) {
        return driveUntil(done, [] {});
    }

    ScopedManualClock manual;
    Random random{7};
    QTemporaryDir home;
    ReviewTreasureCache cache{home.path() + QStringLiteral("/treasure"), writer};
    StorageStatus storage;
    Database database{home.path() + QStringLiteral("/defaults.sqlite"), storage};
    Defaults defaults{database};
    TreasureHistoryStore history{defaults};
};

} // namespace tavlin::test
