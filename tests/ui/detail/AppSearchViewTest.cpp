// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/AppSearchView.h"

#include "favorites/FavoritesStore.h"
#include "platform/AppPaths.h"
#include "platform/Database.h"
#include "platform/ReviewPromptService.h"
#include "platform/StorageStatus.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/HostsFile.h"
#include "tests/support/standins/StandInServer.h"
#include "tests/ui/DetailServicesFixture.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/Sheet.h"
#include "ui/shared/AppSearchViewModel.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

// The detail's services over the store that the hosts file of the test home points at.
struct SearchServices : test::StoreServicesFixture {
    // The database comes from the base, which is built before these members and destroyed after
    // them, so the favourites have it for their whole life.
    FavoritesStore favorites{database};
    test::DetailServicesFixture parts{defaults, files, http, store, charts};

    AppDetailServices detail() { return parts.detail(favorites); }
};

} // namespace

// The test has no closing expectation: it passes when the events left over from the deleted view
// run without harm. The assertions only make sure that the search was really under way.
TEST(AppSearchView, ASearchStoppedWithItsSheetTouchesNothing) {
    standins::StandInServer server;
    server.addRoute(QStringLiteral("/search"), [](const standins::ReceivedRequest&) {
        // The 300 ms keep the request open long enough for the view to be deleted before the
        // answer arrives.
        return standins::Reply{200, "application/json", R"({"resultCount":0,"results":[]})", {}, 300ms};
    });
    ASSERT_TRUE(server.start());
    // Written before the services are built, because their store is the one this file points at.
    ASSERT_TRUE(standins::writeHostsFile(AppPaths::configDir() + QStringLiteral("/hosts.ini"), server,
                                         {{"storeAPI", ""}}));
    // Installed before the services and the view, so the pause after typing follows this clock and
    // not real time.
    test::ScopedManualClock manual;
    SearchServices services;
    const AppDetailServices detail = services.detail();

    // The view has no parent, so the test owns it and can end its life at the chosen moment.
    auto* view = new AppSearchView(*StoreRegion::of(QStringLiteral("us")), detail);
    auto* field = view->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field, QStringLiteral("notes"));
    // Events from the typing run first; a pause that began only after the jump of the clock would
    // never elapse.
    test::drainEvents();
    manual.clock.advance(1s); // past the pause after typing
    // Waiting for the server to see the request proves that the search is past its pause. Deleting
    // earlier would only test a search that had not started.
    ASSERT_TRUE(test::spinUntil([&] { return !server.requests(QStringLiteral("/search")).empty(); }));
    delete view; // the sheet closes while the store is still answering
    test::drainEvents();
}

TEST(AppSearchView, OneSheetAtATimeAndTheKeyboardWalksFromTheFieldIntoTheResults) {
    standins::StandInServer server;
    server.addRoute(QStringLiteral("/search"), [](const standins::ReceivedRequest&) {
        return standins::Reply{
            200,
            "application/json",
            R"({"resultCount":2,"results":[{"trackId":11,"trackName":"Notes One",)"
            R"("artistName":"Maker"},{"trackId":12,"trackName":"Notes Two","artistName":"Maker"}]})",
            {}};
    });
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(standins::writeHostsFile(AppPaths::configDir() + QStringLiteral("/hosts.ini"), server,
                                         {{"storeAPI", ""}}));
    test::ScopedManualClock manual;
    SearchServices services;
    const AppDetailServices detail = services.detail();
    QWidget window;
    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    kit::Sheet* sheet = AppSearchView::present(&window, *StoreRegion::of(QStringLiteral("us")), detail);
    // A second call for the same window hands back the open sheet instead of stacking another over
    // it.
    EXPECT_EQ(AppSearchView::present(&window, *StoreRegion::of(QStringLiteral("us")), detail), sheet);
    EXPECT_EQ(window.findChildren<kit::Sheet*>().size(), 1);

    auto* view = sheet->findChild<AppSearchView*>();
    auto* field = view->findChild<QLineEdit*>(QStringLiteral("searchField"));
    auto* results = view->findChild<QAbstractItemView*>(QStringLiteral("searchResults"));
    // Attached before the first search, so the change from no rows to two is checked as well.
    QAbstractItemModelTester modelRules(results->model(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    QTest::keyClicks(field, QStringLiteral("notes"));
    test::drainEvents();
    manual.clock.advance(1s);
    // The answer travels in real time, so it is waited for; the manual clock only ends the typing
    // pause.
    ASSERT_TRUE(test::spinUntil([&] { return view->model().results().size() == 2; }));
    test::drainEvents();
    // A search that found apps asks for a rating a moment later.
    const QString lastPrompt = QString::fromLatin1(ReviewPromptService::lastPromptKey);
    // However long the wait above took, the manual clock stood still, so no date may exist until
    // the next step of 1 s.
    EXPECT_FALSE(services.defaults.date(lastPrompt));
    manual.clock.advance(1s);
    EXPECT_TRUE(test::spinUntil([&] { return services.defaults.date(lastPrompt).has_value(); }));
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_TRUE(results->hasFocus());
    EXPECT_EQ(results->currentIndex().row(), 0);
    // Row 0 has no row above it, so Up gives the focus back to the field.
    QTest::keyClick(results, Qt::Key_Up);
    EXPECT_TRUE(field->hasFocus());
    // The key goes to the field, so the first result opens without the list having the focus.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(test::spinUntil([&] { return view->stack().depth() == 1; }, 3000))
        << "Return opens the first result";
}

// In the 620 high window a view of 560 leaves at most 60 for everything around it.
TEST(AppSearchView, TheSheetIsAtLeast520WideAnd560HighInTheSmallestWindow) {
    SearchServices services;
    const AppDetailServices detail = services.detail();
    for (const QSize size : {QSize(960, 620), QSize(1180, 800)}) {
        QWidget window;
        window.resize(size);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        kit::Sheet* sheet = AppSearchView::present(&window, *StoreRegion::of(QStringLiteral("us")), detail);
        test::drainEvents();
        const auto* view = sheet->findChild<AppSearchView*>();
        EXPECT_GE(view->width(), 520) << size.width();
        EXPECT_GE(view->height(), 560) << size.width();
        // geometry() is relative to the panel's parent, so this comparison relies on the sheet
        // starting at the window's top left corner.
        EXPECT_TRUE(window.rect().contains(sheet->panel()->geometry())) << size.width();
        sheet->close();
    }
}
