// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/AppVersion.h"
#include "app/RootView.h"
#include "app/ShellSection.h"
#include "app/StillRunningWindow.h"
#include "app/StorageNotices.h"
#include "graphics/appearance/AppearanceSetting.h"
#include "language/LanguageBundle.h"
#include "language/Localized.h"
#include "platform/AppPaths.h"
#include "store/HomeRegionSetting.h"
#include "tests/journeys/Journey.h"
#include "tests/support/DamagedBulk.h"
#include "tests/support/RefusingTable.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Text.h"
#include "ui/kit/Toast.h"
#include "ui/shared/InspectorStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest/QTest>

using namespace tavlin;
using tavlin::test::Journey;

namespace {

// Puts one look and one size on the window and drains the events, so that the new layout and
// colours are in place before the caller measures or takes a picture. The stored appearance stays
// changed afterwards: both tests that call this set it back to "system" at their end.
void showIn(Journey& journey, const QString& appearance, QSize size) {
    journey.appServices().appearance.setRaw(appearance);
    journey.window().resize(size);
    tavlin::test::drainEvents();
}

// Qt holds objects given to deleteLater until control returns to the event loop, and a plain pass
// over posted events can leave them waiting. Naming the event type with a null receiver destroys
// them now, for every object. A raw pointer to a replaced widget dangles after this call, so such
// widgets have to be looked up again.
void runDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(MainWindowJourney, ShowsSidebarToolbarAndTopChartsInBothLooksAndSizes) {
    Journey journey;
    auto& window = journey.window();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tavlin Online"));
    // The size a window takes with no remembered place. OpensWhereItWasClosedAndMaximisedWhenItWas
    // shows that a remembered geometry would be used instead, so this test has to start without
    // one.
    EXPECT_EQ(window.size(), QSize(1180, 800));
    EXPECT_TRUE(journey.find(QStringLiteral("toolbar")));
    EXPECT_TRUE(journey.find(QStringLiteral("sidebar")));
    EXPECT_EQ(journey.commands().selectedTab(), AppTab::radar) << "the program opens on Today's Radar";
    EXPECT_NE(window.findChild<QWidget*>(QStringLiteral("radarPage")), nullptr);
    // Choosing a section puts its page up before the call returns, which is why the page is
    // checked at once. Its cards come later and have to be waited for.
    journey.commands().setSelectedTab(AppTab::rankings);
    ASSERT_NE(window.root().page(), nullptr) << "the Top Charts page";
    ASSERT_TRUE(
        test::spinUntil([&] { return window.findChild<QWidget*>(QStringLiteral("heroCard1")) != nullptr; }));
    journey.settle(); // rows and icons from the stand-in store

    // Four pictures: two sizes, each in light and dark. A layout whose minimum is larger than 960
    // by 620 would push the window past the size asked for, and the size check catches that. The
    // picture check also expects one pixel for each unit of window size; at a scale of two it
    // would measure 1920 by 1240.
    for (const QSize size : {QSize(1180, 800), QSize(960, 620)}) {
        for (const auto* look : {"light", "dark"}) {
            showIn(journey, QString::fromLatin1(look), size);
            EXPECT_EQ(window.size(), size) << "the window grew beyond " << size.width();
            const QImage shot(journey.screenshot(QStringLiteral("main")));
            EXPECT_EQ(shot.size(), size);
        }
    }

    // The sidebar widens for the longest title of the language ("Радар на сегодня").
    const int englishSidebar = journey.find(QStringLiteral("sidebar"))->width();
    // The English width was kept as a number because the change of language can replace the
    // sidebar; the new one is looked up again below. Both widths are read with the window at 960
    // by 620, left so by the last turn of the loop, so the language alone accounts for the
    // difference.
    journey.language().select(QStringLiteral("ru"));
    runDeferredDeletes();
    test::drainEvents();
    EXPECT_GT(journey.find(QStringLiteral("sidebar"))->width(), englishSidebar);
    for (const auto* look : {"light", "dark"}) {
        showIn(journey, QString::fromLatin1(look), QSize(960, 620));
        journey.screenshot(QStringLiteral("main-russian"));
    }
    journey.language().select(QStringLiteral("en"));
    journey.appServices().appearance.setRaw(QStringLiteral("system"));
}

// A damaged database found at start is told once, with where its copy is. A save that fails is told in a
// toast, and a banner stays while saves keep failing, until one works again.
TEST(MainWindowJourney, TellsWhatBecameOfTheSavedData) {
    const QString database = AppPaths::dataDir() + QStringLiteral("/tavlin.sqlite");
    // Opening a file for writing does not create its folder, and no window has run yet to make it.
    ASSERT_TRUE(AppPaths::ensureDir(AppPaths::dataDir()));
    {
        // The block closes the file, and so flushes it, before the window opens the same path. A
        // run of 8192 letters Z lacks the header every SQLite file starts with, so SQLite rejects
        // it as not being a database.
        QFile damaged(database);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(8192, 'Z'));
    }
    Journey journey;
    // The banner is found by name while it may still be hidden: it is part of the window from the
    // start, and its visibility is what tells that there is something to say.
    auto* setAside = journey.find<StorageBanner>(QStringLiteral("storage.setAside"));
    ASSERT_TRUE(test::spinUntil([&] { return setAside->isVisible(); }));
    // The copy keeps the name of the database with ".corrupt" added, here tavlin.sqlite.corrupt.
    // The false means damage met on opening; the test of late damage passes true and expects
    // another text.
    EXPECT_EQ(setAside->message(),
              StorageNotices::setAsideText({database + QStringLiteral(".corrupt"), false}));
    journey.screenshotsInEveryLook(QStringLiteral("storage-set-aside"));
    QTest::mouseClick(journey.find<QWidget>(QStringLiteral("storage.setAside.dismiss")), Qt::LeftButton);
    EXPECT_FALSE(setAside->isVisible());

    // From here the table refuses inserts and deletes through two triggers, refuse_INSERT and
    // refuse_DELETE, which the end of the test drops. The appearance button serves as the trigger
    // for a save because each click stores a setting.
    test::refuseWrites(database, QStringLiteral("defaults"));
    auto* flip = journey.find<QAbstractButton>(QStringLiteral("toolbar.appearance"));
    auto* toast = journey.find<kit::ToastModifier>(QStringLiteral("storage.toast"));
    auto* failing = journey.find<StorageBanner>(QStringLiteral("storage.failing"));
    // The first refused save brings the toast alone. The second, further down, is what makes it a
    // lasting failure: the banner appears and the toast goes.
    flip->click();
    ASSERT_TRUE(test::spinUntil([&] { return toast->message().has_value(); }));
    EXPECT_EQ(toast->message(), localized("Not saved: the disk refused the change."));
    EXPECT_FALSE(failing->isVisible());
    journey.settle(); // the radar page behind the toast
    // The toast has its message before it has finished appearing, so the picture waits for the
    // later state.
    ASSERT_TRUE(test::spinUntil([&] { return toast->isFullyShown(); }));
    journey.screenshot(QStringLiteral("storage-toast"));
    flip->click();
    ASSERT_TRUE(test::spinUntil([&] { return failing->isVisible(); }));
    EXPECT_TRUE(failing->message().contains(QStringLiteral("not being saved")));
    EXPECT_TRUE(test::spinUntil([&] { return !toast->isVisible(); })) << "the banner takes the toast's place";
    journey.screenshotsInEveryLook(QStringLiteral("storage-failing"));
    for (const char* code : {"ar", "ja"}) {
        journey.language().select(QString::fromLatin1(code));
        test::drainEvents();
        runDeferredDeletes(); // the header and sidebar of the language before
        test::drainEvents();
        // The pointer taken before the change of language is still good: the banner outlives the
        // rebuild and changes its own text, unlike the header's buttons. The expected text is
        // composed afresh in the language now active.
        EXPECT_EQ(failing->message(), StorageNotices::bannerText(SaveFailure::other, {}));
        journey.screenshot(QStringLiteral("storage-failing-") + QString::fromLatin1(code));
    }
    journey.language().select(QStringLiteral("en"));

    {
        // A second connection under its own name leaves the program's connection alone. The block
        // ends the query and the handle before the connection is removed, since Qt requires that
        // no copy of it is still in use.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mender"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        // The program has the same file open and may hold a lock. With this the statements below
        // wait up to 10000 milliseconds for it instead of giving up early.
        query.exec(QStringLiteral("PRAGMA busy_timeout = 10000"));
        for (const char* trigger : {"refuse_INSERT", "refuse_DELETE"})
            ASSERT_TRUE(query.exec(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(trigger))));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("mender"));
    journey.find<QAbstractButton>(QStringLiteral("toolbar.appearance"))->click(); // a header made anew
    EXPECT_TRUE(test::spinUntil([&] { return !failing->isVisible(); }));
    journey.appServices().appearance.setRaw(QStringLiteral("system"));
}

// Damage found by the whole-file check once the window is up is told as what it is: this run's settings,
// favourites and reports went into the new file, and only the rank history stayed in the damaged one.
TEST(MainWindowJourney, SaysWhatWasKeptWhenTheDamageIsFoundLate) {
    const QString database = AppPaths::dataDir() + QStringLiteral("/tavlin.sqlite");
    ASSERT_TRUE(AppPaths::ensureDir(AppPaths::dataDir()));
    // The damage has to be in the file before the window opens it, but deep enough that opening
    // succeeds; the first check below proves that it did.
    test::addDamagedBulk(database);
    Journey journey;
    auto* setAside = journey.find<StorageBanner>(QStringLiteral("storage.setAside"));
    test::drainEvents();
    EXPECT_FALSE(setAside->isVisible()) << "opening does not read as far as the damage";
    // Running the check to its end here fixes the moment of discovery: the banner is hidden before
    // this line and has to show after it.
    test::runTask(journey.appServices().database.checkWholeFile({}));
    ASSERT_TRUE(test::spinUntil([&] { return setAside->isVisible(); }));
    const DatabaseSetAside late{database + QStringLiteral(".corrupt"), true};
    EXPECT_EQ(setAside->message(), StorageNotices::setAsideText(late));
    // Guards the check above: if the flag made no difference to the text, the equality would hold
    // for either kind of damage.
    EXPECT_NE(setAside->message(), StorageNotices::setAsideText({late.copyPath, false}));
    for (const char* code : {"en", "ar", "ja", "de"}) {
        // The record holds a path and a flag, no words, so the expected text is composed anew in
        // each language. The banner has to follow along although it was already showing when the
        // language changed.
        journey.language().select(QString::fromLatin1(code));
        test::drainEvents();
        runDeferredDeletes();
        EXPECT_EQ(setAside->message(), StorageNotices::setAsideText(late)) << code;
        for (const char* look : {"light", "dark"}) {
            showIn(journey, QString::fromLatin1(look), QSize(960, 620));
            journey.screenshot(QStringLiteral("storage-set-aside-late-") + QString::fromLatin1(code));
        }
    }
    journey.language().select(QStringLiteral("en"));
    journey.appServices().appearance.setRaw(QStringLiteral("system"));
}

// Favourites in a table of another shape are left where they are, and the window says so once instead of
// showing an empty list as if there had never been any.
TEST(MainWindowJourney, SaysOnceThatSavedDataCouldNotBeRead) {
    const QString database = AppPaths::dataDir() + QStringLiteral("/tavlin.sqlite");
    ASSERT_TRUE(AppPaths::ensureDir(AppPaths::dataDir()));
    {
        // The file is a sound SQLite database, so it is not set aside as damaged. What cannot be
        // read is one table in it, whose columns are just id and app.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE favorites (id INTEGER PRIMARY KEY, app TEXT)")));
        ASSERT_TRUE(query.exec(QStringLiteral("INSERT INTO favorites (app) VALUES ('Notes')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("older"));
    Journey journey;
    auto* unreadable = journey.find<StorageBanner>(QStringLiteral("storage.unreadable"));
    ASSERT_TRUE(test::spinUntil([&] { return unreadable->isVisible(); }));
    EXPECT_EQ(unreadable->message(), StorageNotices::unreadableText());
    journey.screenshotsInEveryLook(QStringLiteral("storage-unreadable"));
    QTest::mouseClick(journey.find<QWidget>(QStringLiteral("storage.unreadable.dismiss")), Qt::LeftButton);
    EXPECT_FALSE(unreadable->isVisible());
    // The report names other data than the favourites that caused the first notice, so "once"
    // holds across kinds of data. The drain after it gives a second notice the chance to appear
    // before its absence is checked.
    journey.appServices().storage.reportUnreadable(QStringLiteral("missionHistory"));
    test::drainEvents();
    EXPECT_FALSE(unreadable->isVisible()) << "told once";
}

TEST(MainWindowJourney, KeysAndToolbarDriveTheCommandCentre) {
    Journey journey;
    auto& window = journey.window();
    auto& commands = journey.commands();
    // The tokens are counters: each request adds one, so the same command given twice is seen as
    // two changes. Two key presses make 2 and the toolbar button makes 3.
    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(commands.refreshToken(), 2);
    journey.find<QAbstractButton>(QStringLiteral("toolbar.refresh"))->click();
    EXPECT_EQ(commands.refreshToken(), 3);

    // Ctrl+K and the toolbar field open the search sheet; the inspector tile shows and hides the column.
    ASSERT_TRUE(shellOffers().appSearch && shellOffers().inspector);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(commands.searchToken(), 1);
    auto* sheet = window.findChild<kit::Sheet*>(QStringLiteral("searchSheet"));
    ASSERT_NE(sheet, nullptr);
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(window.findChildren<kit::Sheet*>(QStringLiteral("searchSheet")).size(), 1)
        << "a second Ctrl+K brings the open sheet forward";
    sheet->close();
    journey.find<QAbstractButton>(QStringLiteral("toolbar.search"))->click();
    // The count follows requests, not sheets: the first Ctrl+K made 1, the second made 2 although
    // it opened nothing new, and the button makes 3.
    EXPECT_EQ(commands.searchToken(), 3);
    auto* column = journey.find(QStringLiteral("inspector"));
    EXPECT_TRUE(column->isVisible());
    journey.find<QAbstractButton>(QStringLiteral("toolbar.inspector"))->click();
    EXPECT_FALSE(column->isVisible());
    journey.find<QAbstractButton>(QStringLiteral("toolbar.inspector"))->click();
    EXPECT_TRUE(column->isVisible());
    for (auto* open : window.findChildren<kit::Sheet*>())
        open->close();
    // In the smallest window an empty inspector gives its room to the page; a picked app brings it back.
    window.resize(960, 620);
    test::drainEvents();
    EXPECT_FALSE(column->isVisible());
    journey.find<QAbstractButton>(QStringLiteral("toolbar.inspector"))->click();
    EXPECT_TRUE(column->isVisible()) << "the tile still shows it, empty";
    journey.find<QAbstractButton>(QStringLiteral("toolbar.inspector"))->click();
    EXPECT_FALSE(column->isVisible());
    journey.find<QAbstractButton>(QStringLiteral("toolbar.inspector"))->click();
    EXPECT_TRUE(column->isVisible()) << "every press of the tile shows or hides what is on screen";
    // Leaves the column hidden again, so that picking an app is what brings it back below.
    journey.find<QAbstractButton>(QStringLiteral("toolbar.inspector"))->click();
    RankingApp picked;
    picked.appId = QStringLiteral("42");
    picked.name = QStringLiteral("Notes");
    window.root().inspector().inspect(picked);
    test::drainEvents();
    EXPECT_TRUE(column->isVisible());
    window.root().inspector().setSelection(std::nullopt);
    window.resize(1180, 800);
    test::drainEvents();

    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_EQ(commands.selectedTab(), AppTab::settings);
    auto* rankings = journey.find<QAbstractButton>(QStringLiteral("sidebar.rankings"));
    // The row has to work from the keyboard alone: Space presses a focused button, with no mouse
    // involved.
    rankings->setFocus();
    QTest::keyClick(rankings, Qt::Key_Space);
    EXPECT_EQ(commands.selectedTab(), AppTab::rankings);

    auto* sidebar = journey.find(QStringLiteral("sidebar"));
    // The button and Ctrl+Alt+S switch the same state, so what one hides the other shows.
    journey.find<QAbstractButton>(QStringLiteral("toolbar.sidebar"))->click();
    EXPECT_FALSE(sidebar->isVisible());
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(sidebar->isVisible());

    journey.find<QAbstractButton>(QStringLiteral("toolbar.region"))->click();
    auto* menu = journey.find<QMenu>(QStringLiteral("toolbar.region.menu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    menu->findChild<QAction*>(QStringLiteral("region.jp"))->trigger();
    EXPECT_EQ(journey.appServices().homeRegion.code(), QStringLiteral("jp"));
    // Triggering an action from code, unlike a click on it, does not close the popup, so the menu
    // is closed by hand.
    menu->close();
}

TEST(MainWindowJourney, SheetsTakeTheKeysAndGiveTheFocusBackWhereItWas) {
    Journey journey;
    auto& window = journey.window();
    // Sends Esc where a real key would go: to the focused widget, or to the window when there is
    // none. The closed sheet is then destroyed and the events drained, so that the checks that
    // follow see where the focus came to rest.
    const auto escape = [&] {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Escape);
        runDeferredDeletes();
        test::drainEvents();
    };
    // Counts visible sheets, not children: a closed sheet remains a child of the window until its
    // deferred deletion has run.
    const auto openSheets = [&] {
        int open = 0;
        for (const auto* sheet : window.findChildren<kit::Sheet*>())
            open += sheet->isVisible();
        return open;
    };
    // The search sheet opens with its field ready, and Esc gives the focus back to the sidebar row.
    auto* rankings = journey.find<QAbstractButton>(QStringLiteral("sidebar.rankings"));
    rankings->setFocus();
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), journey.find(QStringLiteral("searchField")));
    escape();
    EXPECT_EQ(openSheets(), 0);
    EXPECT_EQ(QApplication::focusWidget(), rankings);

    // With nothing focused before, the next key after Esc reaches no control of the window.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
    escape();
    auto* region = journey.find<QAbstractButton>(QStringLiteral("toolbar.region"));
    // Left with none, the desktop would hand the focus to the first control when the window is activated.
    EXPECT_EQ(QApplication::focusWidget(), &window) << "the window itself keeps the focus";
    // Space is the telling key because it presses whichever button has the focus. Had the toolbar
    // been given the focus, the region menu would open here.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Space);
    EXPECT_FALSE(window.findChild<QMenu*>(QStringLiteral("toolbar.region.menu")) &&
                 window.findChild<QMenu*>(QStringLiteral("toolbar.region.menu"))->isVisible())
        << "the key after the sheet opened the region menu";

    // An alert's only button takes Return.
    QPointer<kit::Sheet> alert =
        kit::Alert::present(&window, QStringLiteral("Could Not Open"), QStringLiteral("No program could."),
                            {{QStringLiteral("OK")}});
    // The guarded pointer turns null when the alert is destroyed, which is how the waits below
    // learn that it closed. Their conditions run the deferred deletions themselves on each try.
    ASSERT_TRUE(alert);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(test::spinUntil([&] {
        runDeferredDeletes();
        return alert.isNull();
    })) << "Return closes the alert";
    // A choice with a destructive action: Return takes the harmless one.
    bool removed = false;
    // The destructive choice writes to a local flag through a reference, so the flag turns true if
    // Return reaches the wrong button. It is read after the wait for the alert's end, when the
    // answer has been given.
    alert = kit::Alert::present(
        &window, QStringLiteral("Remove?"), QString(),
        {{QStringLiteral("Cancel"), kit::AlertRole::cancel},
         {QStringLiteral("Remove"), kit::AlertRole::destructive, [&] { removed = true; }}});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(test::spinUntil([&] {
        runDeferredDeletes();
        return alert.isNull();
    }));
    EXPECT_FALSE(removed);

    // The picker of all regions opens with its search field focused.
    region->click();
    auto* menu = journey.find<QMenu>(QStringLiteral("toolbar.region.menu"));
    ASSERT_NE(menu, nullptr);
    menu->findChild<QAction*>(QStringLiteral("region.all"))->trigger();
    menu->close();
    // The picker may need some turns of the loop to appear and take the focus. The test stops here
    // if it does not, because the next lines use the focused widget without checking it for null.
    ASSERT_TRUE(test::spinUntil([&] { return openSheets() == 1 && QApplication::focusWidget(); }));
    auto* field = QApplication::focusWidget();
    EXPECT_TRUE(field->objectName().endsWith(QStringLiteral(".search"))) << field->objectName().toStdString();
    escape();
}

TEST(MainWindowJourney, AppearanceButtonAlwaysStoresTheOppositeOfWhatIsShown) {
    Journey journey;
    auto& appearance = journey.appServices().appearance;
    // A fixed start makes the opposite certain. Under "system" the look shown, and with it the
    // expected answer, would depend on the desktop.
    appearance.setRaw(QStringLiteral("dark"));
    journey.find<QAbstractButton>(QStringLiteral("toolbar.appearance"))->click();
    EXPECT_EQ(appearance.raw(), QStringLiteral("light"));
    journey.find<QAbstractButton>(QStringLiteral("toolbar.appearance"))->click();
    EXPECT_EQ(appearance.raw(), QStringLiteral("dark"));
    appearance.setRaw(QStringLiteral("system"));
}

TEST(MainWindowJourney, PagesAreRebuiltOnSectionOrLanguageChangeAndNeverWidenTheWindow) {
    int built = 0;
    // Each page asks for 3000 units of width in a window of 960, so a page that could pass its
    // minimum on to the window would widen it. The counter shows when a page is built: 1 at the
    // start, 2 after the change of section, 3 after the change of language.
    const auto widePage = [&built](const PageContext&) {
        ++built;
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("page"));
        page->setMinimumWidth(3000);
        return page;
    };
    Journey journey({{AppTab::rankings, widePage}, {AppTab::favorites, widePage}});
    auto& window = journey.window();
    window.resize(960, 620);
    tavlin::test::drainEvents();
    EXPECT_EQ(window.width(), 960);
    EXPECT_EQ(built, 1);

    QPointer<QWidget> first = window.root().page();
    journey.commands().setSelectedTab(AppTab::favorites);
    EXPECT_EQ(built, 2);
    // The old page is let go by deferred deletion. A control on that page may have asked for the
    // change and still be running, so destroying the page at once would pull it from under its own
    // code.
    EXPECT_FALSE(first.isNull()) << "deleted at once, not later";
    runDeferredDeletes();
    EXPECT_TRUE(first.isNull());

    QPointer<QWidget> second = window.root().page();
    journey.language().select(QStringLiteral("de"));
    runDeferredDeletes();
    tavlin::test::drainEvents();
    // One more, not two: a change of language rebuilds the page on show and not the other
    // section's.
    EXPECT_EQ(built, 3);
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(journey.find(QStringLiteral("sidebar.favorites"))->isVisible());
    EXPECT_EQ(window.width(), 960);
    QStringList inspectorTexts;
    for (const auto* text : journey.find(QStringLiteral("inspector"))->findChildren<kit::TextView*>())
        inspectorTexts << text->text();
    EXPECT_TRUE(inspectorTexts.contains(localized("App Inspector")))
        << "the inspector speaks the new language: " << inspectorTexts.join(u'|').toStdString();
    // The pair proves a real translation. If the lookup fell back to the English words, the check
    // above would still pass and this one would fail.
    EXPECT_FALSE(inspectorTexts.contains(QStringLiteral("App Inspector")));

    journey.language().select(QStringLiteral("ar"));
    runDeferredDeletes();
    tavlin::test::drainEvents();
    EXPECT_EQ(journey.find(QStringLiteral("sidebar"))->layoutDirection(), Qt::RightToLeft);
    journey.screenshot(QStringLiteral("main-arabic"));
    journey.language().select(QStringLiteral("en"));
}

TEST(MainWindowJourney, OpensWhereItWasClosedAndMaximisedWhenItWas) {
    {
        // Each block destroys its window before the next one is made, since the next has to read
        // what the last one left behind. The geometry differs from the opening size of 1180 by
        // 800, so the default cannot pass for a remembered one.
        Journey journey;
        journey.window().setGeometry(200, 150, 1000, 700);
        test::drainEvents();
    }
    {
        Journey journey;
        EXPECT_EQ(journey.window().geometry(), QRect(200, 150, 1000, 700));
        EXPECT_FALSE(journey.window().isMaximized());
        journey.window().showMaximized();
        test::drainEvents();
    }
    Journey journey;
    EXPECT_TRUE(journey.window().isMaximized());
}

TEST(MainWindowJourney, QuitsOnCtrlQ) {
    Journey journey;
    EXPECT_TRUE(
        journey.quitsAfter([&] { QTest::keyClick(&journey.window(), Qt::Key_Q, Qt::ControlModifier); }));
}

TEST(AppVersionText, FallsBackForMissingParts) {
    EXPECT_EQ(appVersionText(QStringLiteral("2.3"), QStringLiteral("45")), QStringLiteral("v2.3 (45)"));
    // Version and build fall back separately, to 1.0 and 1. A version of blanks counts as missing,
    // while the build beside it is kept, as the last line shows with 7.
    EXPECT_EQ(appVersionText({}, {}), QStringLiteral("v1.0 (1)"));
    EXPECT_EQ(appVersionText(QStringLiteral(" "), QStringLiteral("7")), QStringLiteral("v1.0 (7)"));
}

// The window a launch shows when the instance before neither answers nor ends shows its whole question in
// any language and stands in front; it hears "Try Again" while it offers it, and "Quit" or the window
// closed once.
TEST(StillRunningWindow, ShowsItsWholeTextAndAnswersOnce) {
    // The bundle is shared by the whole process, and this test sets its language directly, with no
    // Journey around it. The code found here is put back at the end, or "en" if none was active.
    const QString before = LanguageBundle::shared().activeCode().value_or(QStringLiteral("en"));
    for (const char* code : {"en", "ar", "ja", "de"}) {
        SCOPED_TRACE(code);
        LanguageBundle::shared().setActiveCode(QString::fromLatin1(code));
        // Declared before the window, and so destroyed after it, because the callback writes here
        // through a reference.
        std::vector<bool> answers;
        StillRunningWindow window([&answers](bool tryAgain) { answers.push_back(tryAgain); });
        window.show();
        // Cut texts can be judged once the window is really on screen with its final layout.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(tavlin::test::cutTexts(&window), QStringList());
        EXPECT_TRUE(tavlin::test::shows(&window, StillRunningWindow::message()));
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        auto* tryAgain = window.findChild<QAbstractButton*>(QStringLiteral("stillRunning.tryAgain"));
        window.setTrying(true);
        EXPECT_FALSE(tryAgain->isEnabled()) << "not offered while the launch still tries";
        window.setTrying(false);
        tryAgain->click();
        EXPECT_FALSE(tryAgain->isEnabled()) << "trying again";
        window.close();
        window.close();
        // The click gave true and the first close gave false. The second close added nothing, and
        // neither did the calls to setTrying.
        EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    }
    std::vector<bool> answers;
    StillRunningWindow closed([&answers](bool tryAgain) { answers.push_back(tryAgain); });
    closed.show();
    // Closing counts as "Quit" even when "Try Again" was never pressed, so a single false is the
    // whole answer.
    closed.close();
    EXPECT_EQ(answers, std::vector<bool>{false});
    LanguageBundle::shared().setActiveCode(before);
}
