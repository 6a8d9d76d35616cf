// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The radar's settings in the whole program: the Settings page's "Daily Scan" switch and the Auto Radar
// screen it leads to kept in step through the store, the region picker writing the scanned region, and
// the history of runs, with the error lines of a run made while the store was down.

#include "core/Offload.h"
#include "platform/HttpClient.h"
#include "radar/DailyRadarService.h"
#include "radar/DailyRadarStore.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ManualClock.h"
#include "tests/support/standins/StandInServer.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/Switch.h"
#include "ui/kit/Text.h"
#include "ui/radar/DailyRadarConfigSection.h"
#include "ui/radar/DailyRadarFindingDetailView.h"
#include "ui/radar/DailyRadarFindingRow.h"
#include "ui/radar/DailyRadarRunDetailView.h"
#include "ui/radar/DailyRadarRunRow.h"
#include "ui/radar/DailyRadarView.h"
#include "ui/radar/RadarSettingsSection.h"
#include "ui/settings/SettingsView.h"
#include "ui/shared/RegionPickerView.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QThreadPool>
#include <QtTest/QTest>

using namespace tavlin;
using namespace std::chrono_literals;
using tavlin::test::Journey;
using tavlin::test::shown;
using tavlin::test::shows;
using tavlin::test::spinUntil;

namespace {

// One test clock for the whole program: shared services made during a test keep the clock they found.
test::ManualClock& testClock() {
    static auto* scoped = new test::ScopedManualClock;
    return scoped->clock;
}

kit::SwitchView* switchNamed(QWidget* within, const QString& name) {
    for (auto* found : within->findChildren<kit::SwitchView*>())
        if (found->accessibleName() == name && found->isVisible())
            return found;
    return nullptr;
}

// Opens the Settings page, then the Auto Radar screen from its radar group.
QWidget* openAutoRadar(Journey& journey) {
    auto& window = journey.window();
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    EXPECT_TRUE(spinUntil([&] { return shown(&window, QStringLiteral("autoRadarLink")) != nullptr; }));
    shown<QAbstractButton>(&window, QStringLiteral("autoRadarLink"))->click();
    EXPECT_TRUE(spinUntil([&] { return shown(&window, QStringLiteral("autoRadarScreen")) != nullptr; }));
    return shown(&window, QStringLiteral("autoRadarScreen"));
}

// One manual run on the shared service, the test clock moved on only while nothing but the clock is awaited.
DailyRadarRun runRadar(AppServices& services, test::ManualClock& clock) {
    std::optional<DailyRadarRun> finished;
    auto start = [&services](std::optional<DailyRadarRun>& out) -> Task<void> {
        DailyRadarStore& store = services.radarStore;
        out = co_await services.radar.run(store.config(), {QStringLiteral("us"), {}},
                                          DailyRadarTrigger::manual, true, Clock::shared().now());
    };
    [[maybe_unused]] Task<void> task = start(finished);
    const QDeadlineTimer guard(60000);
    while (!finished && !guard.hasExpired()) {
        test::drainEvents();
        if (finished)
            break;
        if (clock.sleepers() > 0 && workerPool().activeThreadCount() == 0 &&
            services.http.openRequests() == 0)
            clock.advance(250ms);
        else
            spinUntil([&] { return finished.has_value() || services.http.openRequests() == 0; }, 50);
    }
    EXPECT_TRUE(finished) << "the run did not end";
    return finished.value_or(DailyRadarRun{});
}

} // namespace

// First in the file, so that a run of the whole program meets no chart cached by another journey.
TEST(RadarSettingsJourney, RunsShowInTheHistoryWithTheErrorLinesOfARunWhileTheStoreWasDown) {
    test::ManualClock& clock = testClock();
    Journey journey;
    auto& window = journey.window();
    DailyRadarStore& store = journey.appServices().radarStore;
    DailyRadarConfig config = store.config();
    config.regionCodes = {QStringLiteral("us")};
    store.updateConfig(config);

    QWidget* screen = openAutoRadar(journey);
    EXPECT_TRUE(shows(screen, QStringLiteral("No runs recorded.")));
    EXPECT_TRUE(
        shows(screen, QStringLiteral("No scan has run yet. Enable the daily scan or press Run Now.")));

    // The store answers nothing useful: the run fails with its error line. The screen shows the run in
    // progress while it lasts, because it follows the service.
    const QString chart = QStringLiteral("/store/us/rss/topfreeapplications/limit=200/json");
    Journey::services().script(chart, standins::Script::answering(503));
    bool sawProgress = false;
    QObject::connect(&journey.appServices().radar, &DailyRadarService::stageChanged, screen, [&] {
        sawProgress = sawProgress || shown(screen, QStringLiteral("radarStage")) != nullptr;
    });
    const DailyRadarRun down = runRadar(journey.appServices(), clock);
    EXPECT_EQ(down.status, DailyRadarRunStatus::failed);
    ASSERT_FALSE(down.errors.empty());
    ASSERT_TRUE(spinUntil([&] { return screen->findChildren<DailyRadarRunRow*>().size() == 1; }));
    EXPECT_FALSE(shows(screen, QStringLiteral("No runs recorded.")));

    // Five hours on and with the store back, a second run lists its findings.
    Journey::services().clearScripts();
    clock.setNow(clock.now().addSecs(5 * 3600));
    const DailyRadarRun later = runRadar(journey.appServices(), clock);
    EXPECT_NE(later.id, down.id);
    ASSERT_TRUE(spinUntil([&] {
        int rows = 0;
        for (auto* row : screen->findChildren<DailyRadarRunRow*>())
            rows += row->isVisible() ? 1 : 0;
        return rows == 2;
    }));
    journey.screenshotsInEveryLook(QStringLiteral("radar-history"));

    // The older run, second in the history, shows its error lines.
    std::vector<QAbstractButton*> rows;
    for (auto* row : screen->findChildren<QAbstractButton*>(QStringLiteral("radarHistoryRow")))
        if (row->isVisible())
            rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    rows[1]->click();
    ASSERT_TRUE(spinUntil([&] { return shown(&window, QStringLiteral("radarRunDetail")) != nullptr; }));
    auto* detail = shown<DailyRadarRunDetailView>(&window, QStringLiteral("radarRunDetail"));
    EXPECT_EQ(detail->liveRun().id, down.id);
    for (const QString& line : down.errors)
        EXPECT_TRUE(shows(detail, line)) << line.toStdString();
    journey.screenshotsInEveryLook(QStringLiteral("radar-run-failed"));
    shown<QAbstractButton>(detail, QStringLiteral("navigationBack"))->click();

    // The newer run's detail: a finding opens its sheet.
    ASSERT_TRUE(spinUntil([&] { return shown(&window, QStringLiteral("radarRunDetail")) == nullptr; }));
    rows.clear();
    for (auto* row : screen->findChildren<QAbstractButton*>(QStringLiteral("radarHistoryRow")))
        if (row->isVisible())
            rows.push_back(row);
    rows.front()->click();
    ASSERT_TRUE(spinUntil([&] { return shown(&window, QStringLiteral("radarRunDetail")) != nullptr; }));
    detail = shown<DailyRadarRunDetailView>(&window, QStringLiteral("radarRunDetail"));
    EXPECT_EQ(detail->liveRun().id, later.id);
    journey.screenshotsInEveryLook(QStringLiteral("radar-run-detail"));
    ASSERT_FALSE(later.findings.empty());
    shown<QAbstractButton>(detail, QStringLiteral("findingRowButton"))->click();
    ASSERT_TRUE(spinUntil([&] { return shown(&window, QStringLiteral("findingDetail")) != nullptr; }));
    journey.screenshotsInEveryLook(QStringLiteral("radar-finding-sheet"));
    shown<QAbstractButton>(&window, QStringLiteral("findingDetailDone"))->click();
    ASSERT_TRUE(spinUntil([&] { return shown(&window, QStringLiteral("findingDetail")) == nullptr; }));
    EXPECT_TRUE(sawProgress);
}

TEST(RadarSettingsJourney, TheSwitchesShareTheStoreAndThePickerSetsTheScanRegion) {
    // The picker asks for a rating a moment after a choice; the test clock lets that moment pass.
    test::ManualClock& clock = testClock();
    Journey journey;
    auto& window = journey.window();
    DailyRadarStore& store = journey.appServices().radarStore;
    QTest::keyClick(&window, Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_TRUE(spinUntil([&] { return shown(&window, QStringLiteral("radarSettingsSection")) != nullptr; }));
    auto* section = shown(&window, QStringLiteral("radarSettingsSection"));
    EXPECT_TRUE(shows(section, QStringLiteral("Every 5 hours")));
    shown<QScrollArea>(&window, QStringLiteral("settingsScroll"))->ensureWidgetVisible(section, 0, 0);
    journey.screenshotsInEveryLook(QStringLiteral("radar-settings-page"));

    // Off on the Settings page: the Auto Radar screen's switch, slot row and next step follow.
    int updates = 0;
    QObject::connect(&store, &DailyRadarStore::configUpdated, &window, [&] { ++updates; });
    switchNamed(section, QStringLiteral("Daily Scan"))->click();
    EXPECT_FALSE(store.config().isEnabled);
    QWidget* screen = openAutoRadar(journey);
    auto* cards = shown(screen, QStringLiteral("radarConfigSection"));
    ASSERT_TRUE(spinUntil([&] { return shows(cards, QStringLiteral("Disabled")); }));
    EXPECT_FALSE(shown(cards, QStringLiteral("radarSlots"))->isEnabled());
    auto* cardSwitch =
        switchNamed(shown(cards, QStringLiteral("radarScheduleCard")), QStringLiteral("Daily Scan"));
    ASSERT_NE(cardSwitch, nullptr);
    EXPECT_FALSE(cardSwitch->isChecked());
    cardSwitch->click();
    EXPECT_TRUE(store.config().isEnabled);
    EXPECT_EQ(updates, 2);
    ASSERT_TRUE(spinUntil([&] { return shows(cards, QStringLiteral("Waiting for 00:00")); }));
    EXPECT_TRUE(shows(cards, QString::fromUtf8("00:00 · 05:00 · 10:00 · 15:00 · 20:00")));
    journey.screenshotsInEveryLook(QStringLiteral("radar-settings"));

    // A region picked while all regions are scanned turns "All Regions" off.
    shown<QAbstractButton>(cards, QStringLiteral("radarScanRegion"))->click();
    auto* picker = window.findChild<RegionPickerView*>();
    ASSERT_NE(picker, nullptr);
    picker->select(*StoreRegion::of(QStringLiteral("de")));
    EXPECT_EQ(store.config().regionCodes, std::vector{QStringLiteral("de")});
    clock.advance(RegionPickerView::ratingDelay);
    test::drainEvents();
    ASSERT_TRUE(spinUntil([&] {
        auto* all = switchNamed(screen, QStringLiteral("All Regions"));
        return all && !all->isChecked();
    }));
    journey.screenshotsInEveryLook(QStringLiteral("radar-settings-region"));

    // Back on the Settings page, its switch reads the store as the card left it.
    shown<QAbstractButton>(screen, QStringLiteral("navigationBack"))->click();
    ASSERT_TRUE(spinUntil([&] {
        auto* again = switchNamed(&window, QStringLiteral("Daily Scan"));
        return again && again->isChecked() && shown(&window, QStringLiteral("autoRadarScreen")) == nullptr;
    }));
}
