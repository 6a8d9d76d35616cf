// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Today's Radar in the real window against the stand-in store, with a few days of rank history in the
// home: the board with its movers, a refresh, the movers filter, inspecting a mover, exporting the brief,
// and the ways out while the radar is on.

#include "app/AppDelegate.h"
#include "app/RootView.h"
#include "graphics/appearance/AppearanceSetting.h"
#include "language/Localized.h"
#include "platform/AppPaths.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/LoginItem.h"
#include "platform/StorageStatus.h"
#include "radar/DailyRadarScheduler.h"
#include "radar/DailyRadarService.h"
#include "radar/DailyRadarStore.h"
#include "ranks/RankSnapshotStore.h"
#include "store/HomeRegionSetting.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ReadingOrder.h"
#include "tests/support/standins/RankHistorySeed.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/SegmentedControl.h"
#include "ui/kit/Text.h"
#include "ui/radar/today/RadarView.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/InspectorStore.h"
#include "ui/shared/RankingsViewModel.h"
#include "ui/shared/office/VirtualOfficeView.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace tavlin;
using tavlin::test::Journey;
using tavlin::test::shows;
using tavlin::test::spinUntil;

namespace {

std::vector<kit::PressableArea*> shownMovers(QWidget& window) {
    std::vector<kit::PressableArea*> rows;
    for (auto* row : window.findChildren<kit::PressableArea*>(QStringLiteral("radarMover")))
        if (row->isVisible())
            rows.push_back(row);
    return rows;
}

kit::SegmentedControl* movementPicker(QWidget& window) {
    for (auto* picker : window.findChildren<kit::SegmentedControl*>(QStringLiteral("radarMovementPicker")))
        if (picker->isVisible())
            return picker;
    return nullptr;
}

class TodaysRadarJourney : public testing::Test {
protected:
    // One test clock for the rest of the process: the program's shared services keep the clock they first
    // saw, and some of them still look at it while the process ends.
    static void SetUpTestSuite() {
        if (!time)
            time = new test::ScopedManualClock;
    }
    void SetUp() override {
        {
            // Written to the program's database before a journey's services read it.
            StorageStatus storage;
            Database database(AppPaths::dataDir() + QStringLiteral("/tavlin.sqlite"), storage);
            Defaults defaults(database);
            defaults.setText(HomeRegionSetting::key, QStringLiteral("us"));
            defaults.flush();
        }
        ASSERT_TRUE(standins::writeRankHistory(RankSnapshotStore::defaultDirectory() +
                                                   QStringLiteral("/snapshots.json"),
                                               {QStringLiteral("us")}, time->clock.now()));
    }

    static inline test::ScopedManualClock* time = nullptr;
};

} // namespace

TEST_F(TodaysRadarJourney, TheBoardShowsMoversRefreshesAndExportsTheBrief) {
    Journey journey;
    auto& window = journey.window();
    EXPECT_EQ(journey.commands().selectedTab(), AppTab::radar);
    auto* page = window.findChild<RadarView*>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(spinUntil([&] { return !shownMovers(window).empty(); }, 8000))
        << "movers against the history";
    EXPECT_EQ(page->loadKey(), QStringLiteral("us|0"));
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("radarOffice"))->isVisible());
    EXPECT_LE(shownMovers(window).size(), 6u);
    EXPECT_FALSE(shows(&window, QStringLiteral("No qualifying climbs yet.")));
    // Without the inspector the board is wide enough for four tiles in a row and the two cards side by side.
    window.root().inspector().setPresented(false);
    journey.screenshotsInEveryLook(QStringLiteral("radar-today"));
    window.findChild<VirtualOfficeView*>(QStringLiteral("radarOffice"))->setCollapsed(true);
    test::drainEvents();
    journey.screenshot(QStringLiteral("radar-today-cards"));
    window.root().inspector().setPresented(true);

    // Refresh reloads past the cache; the board stays while it loads.
    bool reloaded = false;
    QObject::connect(&page->viewModel(), &RankingsViewModel::rankChangesChanged, page,
                     [&] { reloaded = true; });
    journey.commands().requestRefresh();
    EXPECT_EQ(page->loadKey(), QStringLiteral("us|1"));
    EXPECT_FALSE(shownMovers(window).empty());
    ASSERT_TRUE(spinUntil([&] { return reloaded; }, 8000)) << "the chart again, one round on";
    ASSERT_TRUE(spinUntil([&] { return !shownMovers(window).empty(); }, 8000));

    // The dropping apps, then inspecting one of them.
    ASSERT_NE(movementPicker(window), nullptr);
    kit::SegmentedControl* picker = movementPicker(window);
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() * 5 / 6, picker->height() / 2));
    EXPECT_EQ(page->movement(), RadarMovementFilter::falling);
    ASSERT_TRUE(spinUntil([&] { return !shownMovers(window).empty(); }));
    // The board scrolled to the movers card in every look.
    auto* board = journey.find<QScrollArea>(QStringLiteral("radarBoard"));
    for (const QSize size : {QSize(1180, 800), QSize(960, 620)})
        for (const char* look : {"light", "dark"}) {
            journey.appServices().appearance.setRaw(QString::fromLatin1(look));
            window.resize(size);
            test::drainEvents();
            for (auto* card : window.findChildren<QWidget*>(QStringLiteral("radarMovementCard")))
                if (card->isVisible())
                    board->ensureWidgetVisible(card, 0, 0);
            spinUntil([&] {
                const auto icons = window.findChildren<AppIconView*>();
                return std::ranges::all_of(
                    icons, [](const AppIconView* icon) { return !icon->isVisible() || icon->hasImage(); });
            });
            journey.screenshot(QStringLiteral("radar-today-dropping"));
        }
    journey.appServices().appearance.setRaw(QStringLiteral("light"));

    window.resize(1180, 800);
    test::drainEvents();
    kit::PressableArea* mover = shownMovers(window).front();
    const QString name = mover->accessibleName();
    mover->click();
    ASSERT_TRUE(window.root().inspector().selection());
    EXPECT_TRUE(window.root().inspector().selection()->name.startsWith(name));

    // The brief goes to the private temporary folder and is offered over the window.
    auto* exportButton = journey.find<QAbstractButton>(QStringLiteral("radarExportBrief"));
    exportButton->setFocus(Qt::MouseFocusReason); // as a press of the mouse gives it
    exportButton->click();
    QMenu* share = nullptr;
    ASSERT_TRUE(spinUntil([&] {
        for (auto* menu : window.findChildren<QMenu*>())
            if (menu->isVisible())
                share = menu;
        return share != nullptr;
    }));
    const QString folder = *AppPaths::temporaryDir();
    const QStringList briefs = QDir(folder).entryList({QStringLiteral("Tavlin-Radar-US-*.md")});
    ASSERT_EQ(briefs.size(), 1);
    QFile brief(QDir(folder).filePath(briefs.front()));
    ASSERT_TRUE(brief.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(brief.readAll()), page->briefMarkdown());
    // It names the brief's file and opens under the button that asked for it, a small gap below it.
    EXPECT_EQ(share->actions().front()->text(), briefs.front());
    const int buttonBottom = exportButton->mapToGlobal(QPoint(0, exportButton->height())).y();
    EXPECT_GE(share->pos().y(), buttonBottom);
    EXPECT_LE(share->pos().y(), buttonBottom + 6);
    EXPECT_TRUE(share->grab().save(QStringLiteral(TAVLIN_SCREENS_DIR "/radar-share-menu.png"), "PNG"));
    share->close();

    // The Refresh above also started a radar run from the Auto Radar section; it ends inside this journey,
    // its pauses passing on the test clock.
    EXPECT_TRUE(spinUntil(
        [&journey] {
            time->clock.advance(std::chrono::seconds(5));
            return !journey.appServices().radar.isRunning();
        },
        30000));

    // The inspector follows the screen: another section starts it empty.
    journey.commands().setSelectedTab(AppTab::rankings);
    test::drainEvents();
    EXPECT_FALSE(window.root().inspector().selection());
}

TEST_F(TodaysRadarJourney, TheMoversTitleIsWholeAtEveryWidthInEveryLanguage) {
    Journey journey;
    auto& window = journey.window();
    // The movers card's title is never cut beside its picker, at any width and in any language.
    for (const char* code : {"en", "de", "ru", "ja", "ar"}) {
        journey.language().select(QString::fromLatin1(code));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString title = localized("Today's Movers");
        const auto shownTitle = [&]() -> kit::TextView* {
            for (auto* text : window.findChildren<kit::TextView*>())
                if (text->isVisible() && text->text() == title)
                    return text;
            return nullptr;
        };
        ASSERT_TRUE(spinUntil([&] { return shownTitle() != nullptr; }, 8000)) << code;
        for (const QSize size : {QSize(960, 700), QSize(1400, 900), QSize(1920, 1080)}) {
            window.resize(size);
            test::drainEvents();
            kit::TextView* text = shownTitle();
            ASSERT_NE(text, nullptr) << code;
            EXPECT_GE(text->width(), text->sizeHint().width()) << code << " at " << size.width() << " px";
            if (size.width() == 1400) {
                auto* board = test::shown<QScrollArea>(&window, QStringLiteral("radarBoard"));
                for (auto* card : window.findChildren<QWidget*>(QStringLiteral("radarMovementCard")))
                    if (card->isVisible() && board)
                        board->ensureWidgetVisible(card, 0, 0);
                journey.screenshot(QStringLiteral("radar-today-movers-") + QString::fromLatin1(code));
                if (code == std::string_view("ar"))
                    EXPECT_EQ(test::misreadTexts(&window, {QStringLiteral("findingSubtitle"),
                                                           QStringLiteral("radarOpportunityMeta")}),
                              QStringList());
            }
        }
    }
    journey.language().select(QStringLiteral("en"));
}

TEST_F(TodaysRadarJourney, WhileTheRadarIsOnClosingTheWindowKeepsTheProgramAndCtrlQQuits) {
    Journey journey;
    DailyRadarStore& store = journey.appServices().radarStore;
    DailyRadarConfig off = store.config();
    off.isEnabled = false;
    store.updateConfig(off);
    QTemporaryDir autostart;
    LoginItem login(autostart.path(), QStringLiteral("/usr/bin/tavlin-online"));
    DailyRadarScheduler scheduler(store, journey.appServices().radar, journey.appServices().homeRegion,
                                  login);
    AppDelegate delegate(store, scheduler);
    delegate.applicationDidFinishLaunching();
    DailyRadarConfig on = off;
    on.isEnabled = true;
    store.updateConfig(on);
    test::drainEvents();
    EXPECT_TRUE(login.isRegistered());

    EXPECT_FALSE(test::quitsAfter([&] { journey.window().close(); }));
    journey.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&journey.window()));
    EXPECT_TRUE(
        test::quitsAfter([&] { QTest::keyClick(&journey.window(), Qt::Key_Q, Qt::ControlModifier); }));
}
