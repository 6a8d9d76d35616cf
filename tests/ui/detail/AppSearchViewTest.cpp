#include "ui/detail/AppSearchView.h"

#include "favorites/FavoritesStore.h"
#include "platform/AppPaths.h"
#include "platform/Database.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/HostsFile.h"
#include "tests/support/standins/StandInServer.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;

TEST(AppSearchView, ASearchStoppedWithItsSheetTouchesNothing) {
    standins::StandInServer server;
    server.addRoute(QStringLiteral("/search"), [](const standins::ReceivedRequest&) {
        return standins::Reply{200, "application/json", R"({"resultCount":0,"results":[]})", {}, 300ms};
    });
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(standins::writeHostsFile(AppPaths::configDir() + QStringLiteral("/hosts.ini"), server,
                                         {{"storeAPI", ""}}));
    test::ScopedManualClock manual;
    QTemporaryDir folder;
    Database database(folder.path() + QStringLiteral("/tavlin.sqlite"));
    FavoritesStore favorites(database);

    auto* view = new AppSearchView(StoreRegion(QStringLiteral("us")), favorites);
    auto* field = view->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QStringLiteral("notes"));
    test::drainEvents();
    manual.clock.advance(1s); // past the pause after typing
    ASSERT_TRUE(test::spinUntil([&] { return !server.requests(QStringLiteral("/search")).empty(); }));
    delete view; // the sheet closes while the store is still answering
    test::drainEvents();
}
