// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Finding rows, run rows, the run detail and the Auto Radar screen over a radar store of the test's own.

#include "radar/DailyRadarHandoff.h"
#include "radar/DailyRadarStore.h"
#include "store/HomeRegionSetting.h"
#include "tests/support/RunTask.h"
#include "tests/ui/radar/RadarScreenFixture.h"
#include "tests/ui/radar/RadarServiceFixture.h"
#include "tests/ui/radar/ShownTexts.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/Text.h"
#include "ui/radar/DailyRadarFindingRow.h"
#include "ui/radar/DailyRadarRunDetailView.h"
#include "ui/radar/DailyRadarRunRow.h"
#include "ui/radar/DailyRadarView.h"
#include "ui/shared/AppCommandCenter.h"
#include "ui/shared/AppIcon.h"

#include <QAbstractButton>
#include <QMenu>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace tavlin;
using tavlin::test::textNamed;
using tavlin::test::texts;
using namespace Qt::StringLiterals;

namespace {

// Builds sample findings and runs, then checks them as plain text and as widgets that read a
// store. `finding` gives the values and `storedRun` sends them through beginRun and finishRun, so
// the screens see a change in the store and not just a value handed to them. The fixture tests
// then change that store and read the widgets again straight away, without running the event loop
// in between. They therefore also require that rows, cards and the history are up to date when the
// store call returns.
DailyRadarFinding finding(DailyRadarFindingKind kind, QString name, std::int64_t score = 50,
                          DailyRadarStrength strength = DailyRadarStrength::strong) {
    DailyRadarFinding made;
    made.kind = kind;
    made.appId = QStringLiteral("1001");
    made.name = std::move(name);
    made.regionCode = QStringLiteral("us");
    made.category = QStringLiteral("Utilities");
    made.score = score;
    made.strength = strength;
    return made;
}

// The one menu open over `anchor`, as a popped-up menu leaves it.
QMenu* openMenu(QWidget* anchor) {
    // Searches the whole tree under `anchor` and takes the last menu found. With no menu there the
    // result is null, so tests assert on it before they look at the actions.
    const auto menus = anchor->findChildren<QMenu*>();
    return menus.isEmpty() ? nullptr : menus.back();
}

// Writes the enabled state into the text, so one list comparison covers titles, order and state at
// once: a disabled "Handed Off" becomes "Handed Off (off)".
QStringList titles(const std::vector<kit::MenuItem>& items) {
    QStringList result;
    for (const auto& item : items)
        result.append(item.title + (item.enabled ? QString() : QStringLiteral(" (off)")));
    return result;
}

// The radar's screens, its service and the home storefront, for one test.
struct RadarWiring {
    // Must stay the first member: the ones below take its store, feedback, defaults and
    // environment while they are initialised, and members are built in the order of declaration
    // and destroyed in reverse.
    test::RadarScreens screens;
    test::RadarServiceFixture radar{screens.store, screens.feedback};
    HomeRegionSetting homeRegion{screens.defaults};
    DailyRadarEnvironment environment = screens.environment();
};

// Stores a finished run with these findings and errors at the head of the history.
DailyRadarRun storedRun(DailyRadarStore& store, std::vector<DailyRadarFinding> findings,
                        std::vector<QString> errors = {}) {
    // `run` is a local copy. What is set on it below reaches the store with finishRun and not
    // before.
    DailyRadarRun run = store.beginRun(DailyRadarTrigger::manual, {QStringLiteral("us")}, std::nullopt);
    run.status = DailyRadarRunStatus::degraded;
    run.findings = std::move(findings);
    run.errors = std::move(errors);
    run.conclusion.headline = QStringLiteral("Timers are climbing");
    store.finishRun(run);
    // Read back from the store, so callers compare the widgets with the run as the store holds it,
    // not with the local copy.
    return *store.run(run.id);
}

class DailyRadarRuns : public ::testing::Test {
protected:
    RadarWiring wiring;
    // Refers into `wiring`, which therefore has to be declared first.
    DailyRadarStore& store = wiring.screens.store;
    AppCommandCenter& commands = wiring.screens.commands;
};

} // namespace

// Rising and dropped put the movement before the rank, and fall back to a bare word when the rank
// is unknown. Treasure, media buzz and dormant are given a rank here that must not show up in
// their text.
TEST(DailyRadarFindingRow, RankTextFollowsTheKindAndWhetherARankIsKnown) {
    struct Case {
        DailyRadarFindingKind kind;
        std::optional<std::int64_t> rank;
        std::int64_t delta;
        const char* expected;
    };
    using enum DailyRadarFindingKind;
    // INT64_MIN has no positive counterpart in 64 bits, so negating it to print the digits would
    // overflow. The expected text stops one short of it, at -9,223,372,036,854,775,807.
    for (const Case& c :
         {Case{rising, 12, 5, "+5 → #12"}, Case{rising, std::nullopt, 5, "Up"},
          Case{dropped, 45, -7, "-7 → #45"}, Case{dropped, std::nullopt, -7, "Down"},
          Case{dropped, 3, INT64_MIN, "-9,223,372,036,854,775,807 → #3"}, Case{newEntry, 37, 0, "New #37"},
          Case{newEntry, std::nullopt, 0, "New"}, Case{treasure, 4, 2, "Treasure"},
          Case{crossRegionGap, std::nullopt, 0, "Cross-region gap"}, Case{mediaSurge, 9, 0, "Media buzz"},
          Case{dormantCompetitor, 9, 0, "Dormant"}}) {
        DailyRadarFinding made = finding(c.kind, QStringLiteral("Timer"));
        made.rank = c.rank;
        made.delta = c.delta;
        EXPECT_EQ(DailyRadarFindingRow::rankText(made), QString::fromUtf8(c.expected)) << c.expected;
    }
}

TEST(DailyRadarFindingRow, SubtitleMarksTheRegionByFlagOrCodeAndAddsOnlyAPresentDetail) {
    DailyRadarFinding made = finding(DailyRadarFindingKind::rising, QStringLiteral("Timer"));
    // Capitals on purpose: "US" has to find the same storefront as "us" and show its flag, not the
    // letters.
    made.regionCode = QStringLiteral("US");
    const QString flag = StoreRegion::of(QStringLiteral("us"))->flag();
    EXPECT_EQ(DailyRadarFindingRow::subtitle(made), flag + QStringLiteral(" Utilities"));
    // A detail that is present but empty counts as no detail, so no separator is left dangling
    // after the category.
    made.detail = QString();
    EXPECT_EQ(DailyRadarFindingRow::subtitle(made), flag + QStringLiteral(" Utilities"));
    made.detail = QStringLiteral("3 reviews ask for widgets");
    EXPECT_EQ(DailyRadarFindingRow::subtitle(made),
              flag + QString::fromUtf8(" Utilities · 3 reviews ask for widgets"));
    // No flag is expected for this code, so the code itself stands in its place, raised to
    // capitals: "xq" gives "XQ Utilities".
    made.regionCode = QStringLiteral("xq");
    made.detail.reset();
    EXPECT_EQ(DailyRadarFindingRow::subtitle(made), QStringLiteral("XQ Utilities"));
}

TEST(DailyRadarFindingRow, KeepsItsIconUnderTheAppIdReadAsANumber) {
    RadarWiring wiring;
    // The icon's name is made from the number, not from the text, so leading zeros go: "0042"
    // gives "42.png". An id that is no number, such as "launch-7", gives an empty name.
    for (const auto& [appId, name] : {std::pair{u"1001"_s, u"1001.png"_s}, std::pair{u"0042"_s, u"42.png"_s},
                                      std::pair{u"launch-7"_s, QString()}}) {
        DailyRadarFinding made = finding(DailyRadarFindingKind::rising, QStringLiteral("Timer"));
        made.appId = appId;
        const DailyRadarFindingRow row(made, std::nullopt, std::nullopt, wiring.environment);
        const auto* icon = row.findChild<AppIconView*>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->iconName(), name) << appId.toStdString();
    }
}

TEST(DailyRadarFindingRow, MenuOffersTheStorePageOnlyForAWebAddressAndTheHandOffOnlyWithARun) {
    RadarWiring wiring;
    DailyRadarFinding made = finding(DailyRadarFindingKind::rising, QStringLiteral("Timer"));
    made.storeURLString = QStringLiteral("https://apps.example/app/id1001");
    // The random run id names no run in the store. The hand-off entry is offered because an id and
    // a position were given; the store is not asked until the hand-off itself.
    EXPECT_EQ(titles(DailyRadarFindingRow(made, QUuid::createUuid(), 0, wiring.environment).menuItems()),
              (QStringList{u"Open in App Store"_s, u"Send to AI Product Manager"_s, u"Feedback"_s}));
    // Two things change at once here: the address is no web address, and run and position are
    // absent. Both entries drop out, and feedback is what remains.
    made.storeURLString = QStringLiteral("javascript:alert(1)");
    EXPECT_EQ(titles(DailyRadarFindingRow(made, std::nullopt, std::nullopt, wiring.environment).menuItems()),
              QStringList{u"Feedback"_s});
    made.storeURLString.clear();
    // A finding that was handed off keeps its entry, but disabled and under another title, so the
    // user can see that it was done.
    made.handedOffAt = QDateTime::currentDateTimeUtc();
    EXPECT_EQ(titles(DailyRadarFindingRow(made, QUuid::createUuid(), 0, wiring.environment).menuItems()),
              (QStringList{u"Handed Off (off)"_s, u"Feedback"_s}));
}

TEST_F(DailyRadarRuns, RunRowLeadsWithTheStrongestFindingAndCountsEveryFinding) {
    DailyRadarRun run;
    run.startedAt = QDateTime::currentDateTimeUtc();
    run.trigger = DailyRadarTrigger::launchCatchUp;
    // With no findings there is nothing to lead with, and treasure is the kind used instead.
    EXPECT_EQ(leadingKind(run), DailyRadarFindingKind::treasure);
    const DailyRadarRunRow empty(run);
    EXPECT_EQ(textNamed(empty, QStringLiteral("radarRunHeadline")), QStringLiteral("No conclusion"));
    // The end of the line is enough: startedAt is the current time, so any text made from it
    // changes with each run of the test.
    EXPECT_TRUE(textNamed(empty, QStringLiteral("radarRunMeta"))
                    .endsWith(QString::fromUtf8(" · Launch Catch-up · 0 findings")));

    // Strength is compared before score: A has 90 points but is weak, B has 40 and is strong by
    // the helper's default, so B's kind leads.
    run.findings = {
        finding(DailyRadarFindingKind::dropped, QStringLiteral("A"), 90, DailyRadarStrength::weak),
        finding(DailyRadarFindingKind::newEntry, QStringLiteral("B"), 40)};
    EXPECT_EQ(leadingKind(run), DailyRadarFindingKind::newEntry);
    EXPECT_TRUE(runMetaText(run).endsWith(QStringLiteral(" · 2 findings")));
}

TEST(DailyRadarConclusionView, ConfidenceRoundsHalvesAwayAndStaysWithinAHundred) {
    // The share is scaled to a hundred, rounded and then limited: 0.825 becomes 82.5 and shows 83,
    // 0.005 becomes 0.5 and shows 1, while 3.5 stops at 100 and -0.2 at 0. Values that are not
    // finite show 0, and that includes positive infinity, which a plain limit would turn into 100.
    for (const auto& [stored, shown] :
         std::vector<std::pair<double, std::int64_t>>{{0, 0},
                                                      {1, 100},
                                                      {0.82, 82},
                                                      {0.825, 83},
                                                      {0.005, 1},
                                                      {3.5, 100},
                                                      {-0.2, 0},
                                                      {std::nan(""), 0},
                                                      {std::numeric_limits<double>::infinity(), 0},
                                                      {-std::numeric_limits<double>::infinity(), 0}})
        EXPECT_EQ(confidencePercent(stored), shown) << stored;
    DailyRadarRun run;
    run.conclusion.confidence = 0.5;
    run.conclusion.scannedChartCount = 3;
    run.conclusion.bullets = {QStringLiteral("First"), QStringLiteral("Second")};
    const DailyRadarConclusionView view(run);
    // The view puts nothing in place of a blank headline, unlike the run row, which says "No
    // conclusion".
    EXPECT_EQ(textNamed(view, QStringLiteral("radarConclusionHeadline")), QString());
    EXPECT_EQ(textNamed(view, QStringLiteral("radarConclusionConfidence")), QStringLiteral("Confidence 50%"));
    EXPECT_EQ(textNamed(view, QStringLiteral("radarConclusionCounts")),
              QString::fromUtf8("3 charts · 0 findings"));
    // A distance of two means that one other text stands between the two bullets in the order
    // `texts` gives.
    EXPECT_EQ(texts(view).indexOf(QStringLiteral("Second")),
              texts(view).indexOf(QStringLiteral("First")) + 2);
}

TEST_F(DailyRadarRuns, DetailHandsOffTheRowsOwnFindingAmongTwinsAndFollowsTheStoredRun) {
    // Two findings with one id: only the position tells them apart.
    DailyRadarFinding twin = finding(DailyRadarFindingKind::rising, QStringLiteral("Timer"), 30);
    // Stored second but scored higher (80 against 30), so the order on screen is the reverse of
    // the order in the run. A hand-off that used the row's place on screen would mark the wrong
    // twin.
    DailyRadarFinding stronger = twin;
    stronger.score = 80;
    const DailyRadarRun run =
        storedRun(store, {twin, stronger}, {QStringLiteral("store: timed out"), QStringLiteral("llm: 500")});
    const DailyRadarRunDetailView detail(run, wiring.environment);
    auto rows = detail.findChildren<DailyRadarFindingRow*>();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->finding().score, 80);
    const QStringList shown = texts(detail);
    // Errors keep the order in which the run stored them, with no other text between.
    EXPECT_EQ(shown.indexOf(QStringLiteral("llm: 500")),
              shown.indexOf(QStringLiteral("store: timed out")) + 1);

    rows[0]->handOff();
    EXPECT_EQ(commands.selectedTab(), AppTab::aiProductManager);
    const DailyRadarRun stored = *store.run(run.id);
    // The first row on screen was position 1 in the run, so that is the entry marked, and its twin
    // at position 0 stays open.
    EXPECT_FALSE(stored.findings[0].isHandedOff());
    EXPECT_TRUE(stored.findings[1].isHandedOff());
    // Looked up again because the hand-off changed the stored run. A view that rebuilds its rows
    // would leave the old pointers dangling.
    rows = detail.findChildren<DailyRadarFindingRow*>();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(titles(rows[0]->menuItems()).contains(QStringLiteral("Handed Off (off)")));
    EXPECT_TRUE(titles(rows[1]->menuItems()).contains(QStringLiteral("Send to AI Product Manager")));
    wiring.screens.inbox.take();

    // Gone from the history: the detail keeps what it was opened with, and a hand-off finds nothing.
    commands.setSelectedTab(AppTab::settings);
    store.removeRun(run.id);
    EXPECT_EQ(detail.findChildren<DailyRadarFindingRow*>().size(), 2);
    // The second row is the twin that was not handed off yet, so it is the missing run that stops
    // this hand-off and not an earlier one.
    detail.findChildren<DailyRadarFindingRow*>()[1]->handOff();
    // The tab was moved to settings beforehand, so a hand-off that went through would show as a
    // switch to the AI product manager.
    EXPECT_EQ(commands.selectedTab(), AppTab::settings);
}

TEST_F(DailyRadarRuns, DetailOfARunWithoutFindingsOrErrorsSaysSo) {
    // The run passed in is a temporary that ends with this statement, so the view has to keep a
    // copy of its own.
    const DailyRadarRunDetailView detail(storedRun(store, {}), wiring.environment);
    EXPECT_EQ(textNamed(detail, QStringLiteral("radarRunNoFindings")),
              QStringLiteral("No findings in this run."));
    // Without errors the section is not built at all, rather than left empty.
    EXPECT_EQ(detail.findChild<QWidget*>(QStringLiteral("radarRunErrors")), nullptr);
}

TEST_F(DailyRadarRuns, AutoRadarScreenFollowsTheHistoryAndPushesARunsDetail) {
    auto* screen = new DailyRadarView(wiring.environment, wiring.radar.service, wiring.homeRegion);
    kit::NavigationStack stack(new QWidget);
    stack.push(screen);
    EXPECT_EQ(textNamed(*screen, QStringLiteral("radarNoScan")),
              QStringLiteral("No scan has run yet. Enable the daily scan or press Run Now."));
    EXPECT_EQ(textNamed(*screen, QStringLiteral("radarNoRuns")), QStringLiteral("No runs recorded."));
    auto* menuButton = screen->findChild<QWidget*>(QStringLiteral("autoRadarMenu"));
    screen->presentMenu();
    ASSERT_NE(openMenu(menuButton), nullptr);
    // The first entry is the one that clears the history, and with no runs there is nothing to
    // clear.
    EXPECT_FALSE(openMenu(menuButton)->actions().front()->isEnabled());
    openMenu(menuButton)->close();
    // Lets pending events from the closed menu run out before `openMenu` searches under the same
    // button again.
    test::drainEvents();

    storedRun(store, {finding(DailyRadarFindingKind::rising, QStringLiteral("Older"))});
    EXPECT_EQ(screen->findChildren<DailyRadarRunRow*>().size(), 1);
    // A divider between rows only: one for two runs, none for one.
    const auto historyParts = [screen] {
        // Direct children alone are counted, as each row has widgets of its own inside. Two rows
        // and one divider make 3.
        return screen->findChild<QWidget*>(QStringLiteral("radarHistoryRows"))
            ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)
            .size();
    };
    EXPECT_EQ(historyParts(), 1);
    // Stored without findings, so the card's "0 findings" tells this run from the older one, which
    // has one.
    const DailyRadarRun newest = storedRun(store, {});
    ASSERT_EQ(screen->findChildren<DailyRadarRunRow*>().size(), 2);
    EXPECT_EQ(historyParts(), 3);
    EXPECT_EQ(textNamed(*screen, QStringLiteral("radarConclusionCounts")),
              QString::fromUtf8("0 charts · 0 findings"));

    // The newest run stands first, so the front row has to open `newest`.
    screen->findChildren<QAbstractButton*>(QStringLiteral("radarHistoryRow")).front()->click();
    ASSERT_EQ(stack.depth(), 2);
    auto* detail = qobject_cast<DailyRadarRunDetailView*>(stack.top());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->liveRun().id, newest.id);

    // Deleting the newest run from its row's menu hands the conclusion card to the next one; the pushed
    // detail stays.
    auto* newestRow = screen->findChildren<QAbstractButton*>(QStringLiteral("radarHistoryRow")).front();
    // Sends the signal itself instead of a mouse event, which takes the same path to the menu
    // without needing a real position on screen.
    Q_EMIT newestRow->customContextMenuRequested({});
    ASSERT_NE(openMenu(newestRow), nullptr);
    EXPECT_TRUE(kit::isDestructive(openMenu(newestRow)->actions().front()));
    openMenu(newestRow)->actions().front()->trigger();
    EXPECT_EQ(textNamed(*screen, QStringLiteral("radarConclusionCounts")),
              QString::fromUtf8("0 charts · 1 finding"));
    // The store no longer has this run, so liveRun has to answer with the copy the detail was
    // opened with.
    EXPECT_EQ(detail->liveRun().id, newest.id);
    screen->presentMenu();
    QAction* clear = openMenu(menuButton)->actions().front();
    // The older run is still in the history, so the entry that was disabled at the start can now
    // be used.
    EXPECT_TRUE(clear->isEnabled());
    EXPECT_TRUE(kit::isDestructive(clear));
    clear->trigger();
    EXPECT_EQ(textNamed(*screen, QStringLiteral("radarNoRuns")), QStringLiteral("No runs recorded."));
}
