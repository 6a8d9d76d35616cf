// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The reports library in the whole window, over two histories saved in this test home: the user opens a
// saved mission, exports its draft as Markdown, goes back, looks at a saved scan, removes one report and
// then clears everything. What was saved is still there for a program started again over the same files.

#include "app/ShellSection.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/Hosts.h"
#include "platform/StorageStatus.h"
#include "research/model/MissionHistoryStore.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ReadingOrder.h"
#include "tests/support/standins/InventedApp.h"
#include "tests/support/standins/Storefront.h"
#include "treasure/TreasureHistoryStore.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/Text.h"
#include "ui/research/MissionReportDetailView.h"
#include "ui/research/ResearchReportsView.h"
#include "ui/shared/treasure/TreasureReportView.h"

#include <QAbstractButton>
#include <QFile>
#include <QMenu>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTimeZone>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;
using tavlin::test::Journey;
using tavlin::test::spinUntil;

namespace {

// The address of an app's icon on the store web host, or an empty string when that host has no
// base. The number goes into the path alone, before the base is put in front of it, so app 42
// gives the base followed by /image/42/icon/100x100bb.png.
QString storeIcon(const Hosts& hosts, std::int64_t appId) {
    const auto web = hosts.base(Host::storeWeb);
    return web ? web->toString() + u"/image/%1/icon/100x100bb.png"_s.arg(appId) : QString();
}

// A full mission with three rivals, which both journeys save. They look for its texts and cards
// again later: the prompt and the rival name Loop Habit Tracker in the exported draft, and the
// landscape, metadata and product brief cards on the page.
MissionHistoryEntry nightShiftMission() {
    MissionHistoryEntry entry;
    entry.prompt = u"A habit tracker for night-shift nurses that adapts streaks to rotating schedules"_s;
    entry.regionCode = u"US"_s;
    for (const auto& [id, name] : {std::pair{u"1001"_s, u"Streaks"_s}, std::pair{u"1002"_s, u"Habitify"_s},
                                   std::pair{u"1003"_s, u"Loop Habit Tracker"_s}}) {
        MissionCompetitor rival;
        rival.appId = id;
        rival.name = name;
        rival.category = u"Health & Fitness"_s;
        rival.rank = 12;
        rival.averageRating = 4.6;
        entry.competitors.push_back(rival);

        // Competitor and landscape carry the same id and name, so both lists describe the same
        // three apps in the same order.
        MissionLandscape landscape;
        landscape.appId = id;
        landscape.name = name;
        landscape.category = u"Health & Fitness"_s;
        landscape.summary = u"Daily streaks with reminders and widgets."_s;
        landscape.priceText = u"Free"_s;
        landscape.averageRating = 4.6;
        entry.landscapes.push_back(landscape);
    }
    MissionMetadataDigest metadata;
    // The profiles are taken from the landscapes filled above, so this loop has to come after that
    // one; before it there would be nothing to copy and the digest would hold no profile.
    for (const MissionLandscape& landscape : entry.landscapes) {
        MissionMetadataProfile profile;
        profile.appId = landscape.appId;
        profile.name = landscape.name;
        profile.category = landscape.category;
        profile.featureThemes = {u"streaks"_s, u"reminders"_s, u"widgets"_s};
        profile.priceModel = MetadataPriceModel::free;
        metadata.profiles.push_back(profile);
    }
    metadata.sharedFeatures = {u"streaks"_s, u"reminders"_s};
    metadata.sharedTitleKeywords = {u"habit"_s, u"tracker"_s};
    // This stores a copy, so the shared features and title keywords have to be set before it. A
    // later change to the local digest would not reach the entry.
    entry.metadata = metadata;
    MissionCluster cluster;
    cluster.term = u"shift schedule"_s;
    cluster.quadrant = TreasureQuadrant::gem;
    cluster.mentionRate = 0.18;
    cluster.reviewCount = 52;
    entry.clusters = {cluster};
    // A reference into the entry: what is written below lands in the mission that is returned.
    MissionReport& report = entry.report;
    report.title = u"Night-shift habit tracker: MVP opportunity"_s;
    report.source = MissionReportSource::ai;
    report.audited = true;
    report.sections = {{u"s0"_s, u"Market gap"_s,
                        u"Rivals assume a daytime routine; streaks break on rotating shifts."_s,
                        u"AI generated"_s}};
    report.assertions = {{u"a0"_s, MissionAssertion::Priority::p0,
                          u"Streaks must follow the shift, not the day"_s,
                          u"52 reviews mention broken streaks after night shifts"_s, 3}};
    report.productBrief =
        MissionReport::ProductBrief{u"Streaks that follow rotating shifts"_s,
                                    u"Nurses on night and rotating shifts"_s,
                                    {u"Social feeds"_s},
                                    {u"Shift-aware day boundaries"_s},
                                    {u"Shift calendar import"_s, u"Streak freeze on days off"_s},
                                    u"Free with a yearly plan"_s,
                                    u"Week-two streak retention"_s};
    report.evidence.hasReviewEvidence = true;
    report.evidence.freshnessDays = 2;
    report.evidence.competitorCount = 3;
    report.evidence.reviewCount = 640;
    return entry;
}

// The smaller mission: a prompt, a region and a title, everything else left at its default. The
// journey saves it first, so it is the older of the two and the one removed later.
MissionHistoryEntry menuBarMission() {
    MissionHistoryEntry entry;
    entry.prompt = u"Menu bar utilities for focus timers"_s;
    entry.regionCode = u"gb"_s;
    entry.report.title = u"Focus timer in the menu bar"_s;
    return entry;
}

// A scan of an app the stand-in store knows, so that its icon loads.
TreasureReport scan(const Hosts& hosts, const standins::InventedApp& app,
                    std::vector<TreasureQuadrant> quadrants) {
    // One tag is made for each quadrant, in the order given. Four quadrants give 40, 35, 30 and 25
    // reviews at mention rates of 0.20, 0.17, 0.14 and 0.11. The terms repeat from the fifth tag
    // on, and the rate would fall below zero at the eighth, so keep the list to seven or fewer.
    TreasureReport report;
    report.app.appId = app.id;
    report.app.name = app.name;
    report.app.artworkURLString = storeIcon(hosts, app.id);
    // A fixed moment in UTC, so the report does not depend on the day or the time zone of the
    // machine. Both scans carry it, so it does not tell them apart by age.
    report.generatedAt = QDateTime(QDate(2026, 12, 20), QTime(10, 30), QTimeZone::utc());
    report.reviewCount = 1234;
    report.regionCount = 12;
    report.averageRating = 4.1;
    const QString terms[] = {u"sync"_s, u"widgets"_s, u"reminders"_s, u"dark mode"_s};
    for (std::size_t i = 0; i < quadrants.size(); ++i) {
        TreasureTag tag;
        tag.term = terms[i % 4];
        tag.displayTerm = tag.term;
        tag.reviewCount = 40 - std::int64_t(i) * 5;
        tag.mentionRate = 0.2 - double(i) * 0.03;
        tag.averageRating = 3.5;
        tag.quadrant = quadrants[i];
        report.tags.push_back(tag);
    }
    return report;
}

// The first visible widget of that name in the window, or null. Several pages can hold a widget of
// one name, so hidden ones are passed over. A part that is merely scrolled out of view still
// counts as visible. Callers wait on the result both ways: for a widget to appear and for one to
// go.
QWidget* shown(Journey& journey, const QString& name) {
    for (QWidget* widget : journey.window().findChildren<QWidget*>(name))
        if (widget->isVisible())
            return widget;
    return nullptr;
}

// A row's object name is the kind, then ReportRow- and the id without braces, so a mission's
// starts with missionReportRow-. The result is null when no such row is visible.
QWidget* rowOf(Journey& journey, const char* kind, const QUuid& id) {
    return shown(journey, QLatin1StringView(kind) + u"ReportRow-"_s + id.toString(QUuid::WithoutBraces));
}

// Looks in the last menu below the anchor, because an anchor may hold more than one menu and a
// newly added child comes last in the list. The title has to match exactly, and submenus are not
// searched. Null means that there is no menu or no such item, so callers assert before they
// trigger.
QAction* menuAction(QWidget& anchor, const QString& title) {
    const auto menus = anchor.findChildren<QMenu*>();
    if (menus.isEmpty())
        return nullptr;
    for (QAction* action : menus.constLast()->actions())
        if (action->text() == title)
            return action;
    return nullptr;
}

void closeShareMenu(Journey& journey) {
    for (QMenu* menu : journey.window().findChildren<QMenu*>(u"shareMenu"_s))
        menu->close();
    test::drainEvents();
}

// Counts the missions as a second reader of the same file finds them. The live defaults are
// flushed first; then a separate database, defaults and history store are opened on the same path,
// so the number does not come from what the running services hold in memory. Each local uses the
// one before it, so their order matters.
std::size_t storedMissions(AppServices& services) {
    services.defaults.flush();
    StorageStatus storage;
    Database database(services.database.path(), storage);
    Defaults reread(database);
    return MissionHistoryStore(reread).entries().size();
}

// The same reading for scans, through the treasure history store.
std::size_t storedScans(AppServices& services) {
    services.defaults.flush();
    StorageStatus storage;
    Database database(services.database.path(), storage);
    Defaults reread(database);
    return TreasureHistoryStore(reread).entries().size();
}

} // namespace

TEST(ReportLibraryJourney, OpensExportsRemovesAndClearsSavedReports) {
    // Set when the shell builds the reports page. The builder writes to it through a reference, so
    // it is declared before the journey.
    ResearchReportsView* library = nullptr;
    Journey journey({ShellSection{AppTab::reports, [&](const PageContext& context) {
                                      AppServices& services = context.services;
                                      library = new ResearchReportsView(
                                          {services.missionHistory, services.treasureHistory,
                                           services.treasureReports(), services.userWork});
                                      return library;
                                  }}});
    auto& missions = journey.appServices().missionHistory;
    auto& scans = journey.appServices().treasureHistory;
    // The order of saving matters: the newest entry is at the front of the history. The
    // night-shift mission, saved second, is the one opened below, and the menu bar mission at the
    // back is the one removed.
    missions.save(menuBarMission());
    missions.save(nightShiftMission());
    using Q = TreasureQuadrant;
    const auto apps = standins::inventedChart(*standins::Storefront::named(u"us"_s),
                                              standins::ChartKind::topFree, 6013, 2, 0);
    // Both places are indexed below, so a shorter chart has to stop the journey here.
    ASSERT_EQ(apps.size(), 2u);
    scans.save(scan(journey.appServices().hosts, apps[0], {Q::moat, Q::bleeding, Q::gem, Q::noise}));
    // A copy that changes only the name; it keeps its id, so the icon address still belongs to an
    // app of the chart.
    standins::InventedApp longNamed = apps[1];
    // As long as some store names are: about 190 characters.
    longNamed.name +=
        u" — Habit Tracker & Daily Planner for Focus, Goals and Routines, with Reminders, Streaks, "
        u"Widgets, Journal and Mood Log for iPhone, iPad and Apple Watch"_s;
    // Saved last, so the long-named scan is at the front of the scan history and the four-tag scan
    // at the back. The rows below are picked by that.
    scans.save(scan(journey.appServices().hosts, longNamed, {Q::bleeding, Q::noise}));

    journey.commands().setSelectedTab(AppTab::reports);
    ASSERT_TRUE(spinUntil([&] { return shown(journey, u"reportsList"_s) != nullptr; }));
    ASSERT_TRUE(library);
    // Two missions and two scans.
    EXPECT_EQ(library->totalCount(), 4);
    journey.screenshotsInEveryLook(u"library"_s);

    // The newest mission opens over the library with its facts.
    const MissionHistoryEntry saved = missions.entries().front();
    auto* row = qobject_cast<QAbstractButton*>(rowOf(journey, "mission", saved.id));
    ASSERT_TRUE(row);
    row->click();
    // The top of the stack is read directly after the click, without a wait, so a mission has to
    // open within the click itself. The scans further down are waited for.
    auto* detail = qobject_cast<MissionReportDetailView*>(library->stack().top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->entry(), saved);
    auto* prompt = journey.find<kit::TextView>(u"savedReportPrompt"_s);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->text(), saved.prompt);
    journey.screenshotsInEveryLook(u"library-mission"_s);

    auto* page = qobject_cast<QScrollArea*>(shown(journey, u"savedReportPage"_s));
    auto* reportCard = shown(journey, u"reportCard"_s);
    ASSERT_TRUE(page && reportCard);
    EXPECT_TRUE(shown(journey, u"landscapeCard"_s));
    EXPECT_TRUE(shown(journey, u"metadataCard"_s));
    page->ensureWidgetVisible(reportCard, 0, 0);
    journey.screenshotsInEveryLook(u"library-mission-report"_s);

    // Its draft from the report card's menu, with the rivals saved beside the report.
    QSignalSpy exported(detail, &MissionReportDetailView::exported);
    // The spy above is already listening when the export starts, so its signal cannot be missed.
    auto* exportButton = qobject_cast<QAbstractButton*>(shown(journey, u"reportExport"_s));
    ASSERT_TRUE(exportButton);
    exportButton->click();
    QAction* markdownItem = menuAction(*exportButton, u"Export .md"_s);
    ASSERT_TRUE(markdownItem);
    markdownItem->trigger();
    ASSERT_TRUE(spinUntil([&] { return exported.size() == 1; })) << "written off the GUI thread";
    // The first argument of the first signal is the path of the written file.
    QFile draft(exported.front().front().toString());
    ASSERT_TRUE(draft.open(QIODevice::ReadOnly));
    const QString markdown = QString::fromUtf8(draft.readAll());
    EXPECT_TRUE(markdown.contains(saved.prompt));
    // This name stands in the saved rivals and nowhere in the report's own texts, so finding it
    // shows that the rivals were written too.
    EXPECT_TRUE(markdown.contains(u"Loop Habit Tracker"_s));
    EXPECT_TRUE(spinUntil([&] { return shown(journey, u"shareMenu"_s) != nullptr; }))
        << "the draft is handed to the share picker";
    closeShareMenu(journey);

    auto* back = qobject_cast<QAbstractButton*>(shown(journey, u"navigationBack"_s));
    ASSERT_TRUE(back);
    back->click();
    // Depth counts the pages opened over the library: 0 is the list itself and 1 an open report.
    ASSERT_TRUE(spinUntil([&] { return library->stack().depth() == 0; }));

    // A saved scan opens its own report.
    auto* scanRow = qobject_cast<QAbstractButton*>(rowOf(journey, "treasure", scans.entries().back().id));
    ASSERT_TRUE(scanRow);
    scanRow->click();
    ASSERT_TRUE(spinUntil([&] { return library->stack().depth() == 1; }));
    auto* treasure = library->stack().top()->findChild<TreasureReportView*>();
    ASSERT_TRUE(treasure);
    // The expected entry is read from the store again by its id. That read is a task, which is run
    // to its end here before the two are compared.
    EXPECT_EQ(treasure->entry(), test::runTask(scans.entry(scans.entries().back().id, {})));
    journey.screenshotsInEveryLook(u"library-scan"_s);
    qobject_cast<QAbstractButton*>(shown(journey, u"navigationBack"_s))->click();
    ASSERT_TRUE(spinUntil([&] { return library->stack().depth() == 0; }));

    // The long name elides: the page stays as wide as the window, with Export on it.
    auto* longRow = qobject_cast<QAbstractButton*>(rowOf(journey, "treasure", scans.entries().front().id));
    ASSERT_TRUE(longRow);
    longRow->click();
    ASSERT_TRUE(spinUntil([&] { return library->stack().depth() == 1; }));
    ASSERT_TRUE(library->stack().top()->findChild<TreasureReportView*>());
    for (const QSize size : {QSize(1180, 800), QSize(960, 620)}) {
        journey.window().resize(size);
        // The layout has to settle at the new size before the button is measured.
        test::drainEvents();
        QWidget* treasureExport = shown(journey, u"treasureExport"_s);
        ASSERT_TRUE(treasureExport);
        // The button's rectangle in window coordinates, which has to lie wholly inside the window.
        // At 960 px the columns run from 0 to 959, so a 100 px button pushed to x 900 would end at
        // 999 and fail.
        const QRect onWindow(treasureExport->mapTo(&journey.window(), QPoint(0, 0)), treasureExport->size());
        EXPECT_TRUE(journey.window().rect().contains(onWindow)) << size.width();
    }
    journey.screenshotsInEveryLook(u"library-scan-long-name"_s);
    qobject_cast<QAbstractButton*>(shown(journey, u"navigationBack"_s))->click();
    ASSERT_TRUE(spinUntil([&] { return library->stack().depth() == 0; }));

    // Removing the older mission leaves the rest as they were.
    QWidget* older = rowOf(journey, "mission", missions.entries().back().id);
    ASSERT_TRUE(older);
    // Stands in for a right click by sending the row's own signal, with a point in the row's
    // coordinates. The menu is then looked up below the row.
    Q_EMIT older->customContextMenuRequested(QPoint(8, 8));
    QAction* remove = menuAction(*older, u"Remove"_s);
    ASSERT_TRUE(remove);
    remove->trigger();
    ASSERT_TRUE(spinUntil([&] { return library->totalCount() == 3; }));
    // Asserted rather than expected, because the next line reads the front of the list.
    ASSERT_EQ(missions.entries().size(), 1u);
    EXPECT_EQ(missions.entries().front().id, saved.id);
    EXPECT_EQ(scans.entries().size(), 2u);
    journey.screenshotsInEveryLook(u"library-removed"_s);

    // A program started again over the same files lists what is left.
    EXPECT_EQ(storedMissions(journey.appServices()), 1u);
    EXPECT_EQ(storedScans(journey.appServices()), 2u);

    auto* actions = qobject_cast<QAbstractButton*>(shown(journey, u"reportActions"_s));
    ASSERT_TRUE(actions);
    actions->click();
    QAction* clear = menuAction(*actions, u"Clear All Reports"_s);
    ASSERT_TRUE(clear);
    // Triggering a disabled action does nothing, so without this check a disabled item would show
    // up only as a wait that runs out.
    ASSERT_TRUE(clear->isEnabled());
    clear->trigger();
    // With nothing left to list, the list itself goes from view; that marks the end of the
    // clearing.
    ASSERT_TRUE(spinUntil([&] { return shown(journey, u"reportsList"_s) == nullptr; }));
    EXPECT_EQ(library->totalCount(), 0);
    journey.screenshotsInEveryLook(u"library-empty"_s);
    EXPECT_EQ(storedMissions(journey.appServices()), 0u);
    EXPECT_EQ(storedScans(journey.appServices()), 0u);
}

// A saved mission in a right-to-left language: the store's and the model's English texts keep their own
// direction, each beside what names it.
TEST(ReportLibraryJourney, ASavedMissionReadsInArabic) {
    // Without sections of its own, the journey opens the reports tab as the default window
    // provides it.
    test::Journey journey;
    journey.appServices().missionHistory.save(nightShiftMission());
    journey.language().select(u"ar"_s);
    journey.settle();
    journey.commands().setSelectedTab(AppTab::reports);
    ASSERT_TRUE(spinUntil([&] { return shown(journey, u"reportsList"_s) != nullptr; }));
    const MissionHistoryEntry saved = journey.appServices().missionHistory.entries().front();
    auto* row = qobject_cast<QAbstractButton*>(rowOf(journey, "mission", saved.id));
    ASSERT_TRUE(row);
    row->click();
    // The click is followed by a wait for the brief, the first card to be pictured.
    ASSERT_TRUE(spinUntil([&] { return shown(journey, u"productBrief"_s) != nullptr; }));
    for (const char* card : {"productBrief", "landscapeCard"}) {
        QWidget* shownCard = shown(journey, QString::fromLatin1(card));
        auto* scroll = qobject_cast<QScrollArea*>(shown(journey, u"savedReportPage"_s));
        ASSERT_TRUE(shownCard && scroll) << card;
        scroll->ensureWidgetVisible(shownCard, 0, 0);
        test::drainEvents();
        journey.screenshot(u"library-mission-ar-"_s + QLatin1String(card));
    }
    // The whole page is read, not only the two pictured cards. Comparing with an empty list makes
    // a failure print the texts concerned.
    EXPECT_EQ(test::misreadTexts(shown(journey, u"savedReportPage"_s)), QStringList());
    journey.language().select(u"en"_s);
}
