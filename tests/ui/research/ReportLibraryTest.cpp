// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/TaskScope.h"
#include "platform/AppPaths.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "research/model/MissionHistoryStore.h"
#include "store/HomeRegionSetting.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"
#include "tests/support/TextEngine.h"
#include "tests/translation/FakeEngine.h"
#include "tests/ui/DesktopFixture.h"
#include "translation/TranslationStore.h"
#include "treasure/TreasureAnalyzer.h"
#include "treasure/TreasureFeatureStore.h"
#include "treasure/TreasureHistoryStore.h"
#include "ui/kit/Button.h"
#include "ui/kit/ContextMenu.h"
#include "ui/kit/NavigationStack.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Text.h"
#include "ui/research/MissionReportDetailView.h"
#include "ui/research/ResearchReportsView.h"
#include "ui/shared/treasure/TreasureReportView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Exercises the library page of saved mission and scan reports, and the detail page of a saved
// mission, on real stores and widgets. In the fixture's tests entries go into two stores over one
// Defaults, the page is shown in a window, and rows, buttons and menus are then found by object
// name and worked as a user would. Events are drained after most changes, before the widgets and
// the stores are checked. The detail tests build their page directly, with a window and an export
// scope of their own, and wait for files or alerts that arrive later. Default locale and private
// temporary folder are shared by the whole process, so what changes them puts them back.
MissionHistoryEntry mission(const QString& title, const QString& prompt) {
    MissionHistoryEntry entry;
    entry.prompt = prompt;
    entry.regionCode = u"us"_s;
    MissionCompetitor rival;
    rival.appId = u"1001"_s;
    rival.name = u"Streaks Habit Tracker"_s;
    entry.competitors = {rival};
    MissionCluster cluster;
    cluster.term = u"widget sync"_s;
    cluster.quadrant = TreasureQuadrant::bleeding;
    cluster.mentionRate = 0.2;
    cluster.reviewCount = 40;
    entry.clusters = {cluster};
    entry.report.title = title;
    return entry;
}

// The counts are fixed, and the summary tests rely on them: 1234 reviews and 12 regions. Each
// quadrant becomes one tag in the given order, so {moat, gem} gives term0 as moat and term1 as
// gem.
TreasureReport treasure(std::int64_t appId, const QString& name, std::vector<TreasureQuadrant> quadrants) {
    TreasureReport report;
    report.app.appId = appId;
    report.app.name = name;
    report.reviewCount = 1234;
    report.regionCount = 12;
    for (std::size_t i = 0; i < quadrants.size(); ++i) {
        TreasureTag tag;
        tag.term = u"term"_s + QString::number(i);
        tag.quadrant = quadrants[i];
        report.tags.push_back(tag);
    }
    return report;
}

// Finds by type and object name but skips hidden widgets, so null means either absent or not on
// show. A widget counts as visible only when its ancestors are shown too, so the window must be
// shown first.
template <class Widget = QWidget>
Widget* shownChild(const QWidget& root, const QString& name) {
    for (Widget* widget : root.findChildren<Widget*>(name))
        if (widget->isVisible())
            return widget;
    return nullptr;
}

// Recognises the subtitle by its wording, not by an object name. When no visible text matches, the
// empty string makes the caller's comparison fail.
QString subtitleOf(const ResearchReportsView& view) {
    for (const auto* text : view.findChildren<kit::TextView*>())
        if (text->isVisible() && text->text().contains(u" saved locally"_s))
            return text->text();
    return {};
}

// Takes the last menu in child order, so one opened later is preferred to an earlier one still
// attached. Null when the anchor has no menu.
QMenu* openMenu(QWidget& anchor) {
    return anchor.findChildren<QMenu*>().isEmpty() ? nullptr : anchor.findChildren<QMenu*>().constLast();
}

// Matches the whole title exactly, and gives null when the menu has no such entry.
QAction* action(QMenu& menu, const QString& title) {
    for (QAction* action : menu.actions())
        if (action->text() == title)
            return action;
    return nullptr;
}

// A saved report's export outlives its page, and the share picker it ends in with it: the desktop handed to
// these screens outlives every test.
DesktopServices lastingDesktop() {
    // Created on the first call and held by pointer, so no destructor runs for it at process exit
    // either.
    static auto* desktop = new test::TestDesktop;
    return desktop->services();
}

// Member order matters here: members are destroyed in reverse, so the window goes first and takes
// the page with it while the stores, analyzer and export scope it was given still exist.
class ReportLibraryTest : public testing::Test {
protected:
    ReportLibraryTest() {
        // The expected texts are English with grouped digits, so the locale is fixed for the test;
        // the destructor sets the C locale again, whatever was set before.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        window.resize(1180, 800);
    }
    ~ReportLibraryTest() override { QLocale::setDefault(QLocale::c()); }

    // Entries may be saved before or after this call. Call it once per test: a second call would
    // put another page in the same window and leave the first one there.
    ResearchReportsView& show() {
        view = new ResearchReportsView(
            {missions,
             treasures,
             {analyzer, {translator.engine(), translations}, lastingDesktop(), homeRegion},
             exports},
            &window);
        // The window has no layout, so the page would not fill it without this.
        view->resize(window.size());
        window.show();
        test::drainEvents();
        return *view;
    }

    // Saves a second apart, so that the newest is first.
    void saveMission(const QString& title) {
        missions.save(mission(title, u"A prompt for "_s + title));
        // The clock moves after the save, so three saves in a row are stamped at 0, 1 and 2
        // seconds from the start and their order by time is never a tie.
        manual.clock.advance(1s);
    }
    void saveTreasure(std::int64_t appId, const QString& name, std::vector<TreasureQuadrant> quadrants = {}) {
        treasures.save(treasure(appId, name, std::move(quadrants)));
        manual.clock.advance(1s);
    }

    // The index counts in the store's present order, 0 being the newest, and must be within the
    // list. A row is looked up by its entry's id, so after a removal or a new save the same index
    // can name another row.
    QWidget* missionRow(std::size_t index) const {
        return shownChild(*view, u"missionReportRow-"_s +
                                     missions.entries()[index].id.toString(QUuid::WithoutBraces));
    }
    // Scans have a prefix and a list of their own, so index 0 here is independent of the missions'
    // index 0.
    QWidget* treasureRow(std::size_t index) const {
        return shownChild(*view, u"treasureReportRow-"_s +
                                     treasures.entries()[index].id.toString(QUuid::WithoutBraces));
    }

    // Keeps the store's order, so a comparison checks the sequence as well as the contents.
    std::vector<QString> missionTitles() const {
        std::vector<QString> titles;
        for (const auto& entry : missions.entries())
            titles.push_back(entry.report.title);
        return titles;
    }

    // Comes first so that the manual clock is in place before the stores are built, and goes away
    // last.
    test::ScopedManualClock manual;
    // Must precede the database: the folder is deleted with its contents on destruction, which has
    // to happen after the database in it is gone.
    QTemporaryDir folder;
    StorageStatus storage;
    Database database{folder.path() + u"/defaults.sqlite"_s, storage};
    // Both histories are kept through this one object, so a second store built over it shows what
    // was really stored and not just what the first store holds in memory.
    Defaults defaults{database};
    MissionHistoryStore missions{defaults};
    TreasureHistoryStore treasures{defaults};
    HomeRegionSetting homeRegion{defaults};
    TreasureFeatureStore features;
    TreasureAnalyzer analyzer{test::textEngine(), features, manual.clock};
    TranslationStore translations;
    test::FakeEngine translator;
    // Lent to the page by the fixture, so that a test can close the page and still let its exports
    // run, or stop them.
    TaskScope exports;
    QWidget window;
    // Owned by the window as its child; null until show() is called.
    ResearchReportsView* view = nullptr;
};

} // namespace

// A saved report's export belongs to the work the user asked for, not to the page: it ends and is offered
// after the page has gone, and stops with the scope it was given.
TEST_F(ReportLibraryTest, AnExportOutlivesItsPageAndEndsWithItsOwner) {
    saveMission(u"Habit report"_s);
    show();
    // Searches from the window, not the page, because the page is gone when the menu is expected.
    const auto shareMenus = [&] { return window.findChildren<QMenu*>(u"shareMenu"_s).size(); };
    // The stopping round has to be last: both rounds share the one scope, and nothing here starts
    // it again after stop().
    for (const bool ownerStops : {false, true}) {
        SCOPED_TRACE(ownerStops ? "owner stops" : "owner stays");
        qobject_cast<QAbstractButton*>(missionRow(0))->click();
        auto* detail = qobject_cast<MissionReportDetailView*>(view->stack().top());
        ASSERT_TRUE(detail);
        // A menu from the first round may still be attached, so each round looks for growth over
        // this count and not for a count above zero.
        const auto before = shareMenus();
        detail->exportReport(MissionReportExportFormat::markdown);
        view->stack().pop();
        // A widget given to deleteLater() goes only when its DeferredDelete event is delivered.
        // Delivering these now makes sure the page is really gone before the export is let finish.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (ownerStops)
            exports.stop();
        // Only the round that expects a menu can wait for one. The stopped round just drains the
        // events and then checks that the count has not grown.
        if (!ownerStops)
            EXPECT_TRUE(test::spinUntil([&] { return shareMenus() > before; }));
        test::drainEvents();
        EXPECT_EQ(shareMenus() > before, !ownerStops);
    }
}

TEST_F(ReportLibraryTest, EmptyHistoriesShowThePlaceholderAndNothingToClear) {
    show();
    EXPECT_EQ(subtitleOf(*view), u"0 reports saved locally"_s);
    // With nothing saved the list is absent or hidden, and the placeholder text stands in its
    // place.
    EXPECT_FALSE(shownChild(*view, u"reportsList"_s));
    QStringList texts;
    for (const auto* text : view->findChildren<kit::TextView*>())
        if (text->isVisible())
            texts.append(text->text());
    EXPECT_TRUE(texts.contains(u"Generated research reports will appear here."_s))
        << texts.join(u'|').toStdString();

    auto* actions = shownChild<QAbstractButton>(*view, u"reportActions"_s);
    ASSERT_TRUE(actions);
    EXPECT_EQ(actions->toolTip(), u"Report Actions"_s);
    actions->click();
    QMenu* menu = openMenu(*actions);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(action(*menu, u"Clear All Reports"_s));
    // The entry stays in the menu when there is nothing to clear, but is disabled; it keeps its
    // destructive mark all the same.
    EXPECT_FALSE(action(*menu, u"Clear All Reports"_s)->isEnabled());
    EXPECT_TRUE(kit::isDestructive(action(*menu, u"Clear All Reports"_s)));
    menu->close();
}

TEST_F(ReportLibraryTest, EachHistoryHasItsSectionOnlyWhenItHoldsEntries) {
    saveTreasure(1, u"Streaks"_s);
    show();
    // One entry takes the singular, "1 report", while zero takes the plural.
    EXPECT_EQ(subtitleOf(*view), u"1 report saved locally"_s);
    EXPECT_TRUE(shownChild(*view, u"treasureReports"_s));
    EXPECT_FALSE(shownChild(*view, u"missionReports"_s));

    // The page is already open here, so this checks that it follows its stores: one section goes
    // and the other appears without the page being built again.
    treasures.clearAll();
    saveMission(u"Habit report"_s);
    test::drainEvents();
    EXPECT_FALSE(shownChild(*view, u"treasureReports"_s));
    EXPECT_TRUE(shownChild(*view, u"missionReports"_s));

    saveTreasure(2, u"Habitify"_s);
    saveMission(u"Second report"_s);
    test::drainEvents();
    // One scan and two missions: the subtitle counts both histories together.
    EXPECT_EQ(subtitleOf(*view), u"3 reports saved locally"_s);
    // Missions first, then the scans; each newest first, as its store keeps it.
    auto* list = shownChild(*view, u"reportsList"_s);
    ASSERT_TRUE(list);
    // Rows of different sections have different parents, so their positions compare only once
    // mapped to the list that holds them all.
    const QPoint first = missionRow(0)->mapTo(list, QPoint());
    const QPoint second = missionRow(1)->mapTo(list, QPoint());
    const QPoint scan = treasureRow(0)->mapTo(list, QPoint());
    EXPECT_LT(first.y(), second.y());
    EXPECT_LT(second.y(), scan.y());
    EXPECT_EQ(missionTitles(), (std::vector{u"Second report"_s, u"Habit report"_s}));
}

TEST_F(ReportLibraryTest, RemoveTakesOnlyThatEntryFromItsOwnHistory) {
    saveMission(u"Oldest"_s);
    saveMission(u"Middle"_s);
    saveMission(u"Newest"_s);
    saveTreasure(1, u"Streaks"_s);
    show();

    // Newest first makes the list Newest, Middle, Oldest, so index 1 is Middle. Taking one from
    // the middle would show up a removal that always hits an end of the list.
    QWidget* middle = missionRow(1);
    ASSERT_TRUE(middle);
    // Emitting the signal stands in for a right click; the point is in the row's own coordinates.
    Q_EMIT middle->customContextMenuRequested(QPoint(4, 4));
    QMenu* menu = openMenu(*middle);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(action(*menu, u"Open Report"_s));
    EXPECT_FALSE(kit::isDestructive(action(*menu, u"Open Report"_s)));
    EXPECT_TRUE(kit::isDestructive(action(*menu, u"Remove"_s)));
    action(*menu, u"Remove"_s)->trigger();
    test::drainEvents();
    EXPECT_EQ(missionTitles(), (std::vector{u"Newest"_s, u"Oldest"_s}));
    EXPECT_EQ(treasures.entries().size(), 1u) << "the other history is untouched";
    // Four entries were saved and one removed, leaving two missions and one scan.
    EXPECT_EQ(subtitleOf(*view), u"3 reports saved locally"_s);
    // A new store over the same Defaults has to read the list back, so this checks what was
    // written.
    EXPECT_EQ(MissionHistoryStore(defaults).entries().size(), 2u) << "the shortened list is stored";

    QWidget* scan = treasureRow(0);
    ASSERT_TRUE(scan);
    Q_EMIT scan->customContextMenuRequested(QPoint(4, 4));
    EXPECT_TRUE(kit::isDestructive(action(*openMenu(*scan), u"Remove"_s)));
    action(*openMenu(*scan), u"Remove"_s)->trigger();
    test::drainEvents();
    EXPECT_TRUE(treasures.entries().empty());
    EXPECT_EQ(missions.entries().size(), 2u);
    // The last scan has gone, so its section goes too, while the missions remain.
    EXPECT_FALSE(shownChild(*view, u"treasureReports"_s));
}

TEST_F(ReportLibraryTest, ClearAllEmptiesTheScansThenTheMissionsAndStoresBoth) {
    saveMission(u"Habit report"_s);
    saveTreasure(1, u"Streaks"_s);
    saveTreasure(2, u"Habitify"_s);
    show();
    std::vector<const char*> emptied;
    // Connected after the saves, so only changes made by the clearing are recorded. Two scans are
    // saved, yet one signal is expected for them, as they are cleared in one step.
    QObject::connect(&treasures, &TreasureHistoryStore::entriesChanged, view,
                     [&] { emptied.push_back("scans"); });
    QObject::connect(&missions, &MissionHistoryStore::entriesChanged, view,
                     [&] { emptied.push_back("missions"); });

    auto* actions = shownChild<QAbstractButton>(*view, u"reportActions"_s);
    actions->click();
    QAction* clear = action(*openMenu(*actions), u"Clear All Reports"_s);
    ASSERT_TRUE(clear && clear->isEnabled());
    clear->trigger();
    test::drainEvents();
    EXPECT_EQ(emptied, (std::vector<const char*>{"scans", "missions"}));
    EXPECT_EQ(subtitleOf(*view), u"0 reports saved locally"_s);
    EXPECT_FALSE(shownChild(*view, u"reportsList"_s));
    // Fresh stores over the same Defaults show that the empty lists were stored, not merely shown.
    EXPECT_TRUE(MissionHistoryStore(defaults).entries().empty());
    EXPECT_TRUE(TreasureHistoryStore(defaults).entries().empty());
}

TEST_F(ReportLibraryTest, RowsOpenTheirReportsOverTheLibraryAndBackReturns) {
    saveMission(u"Habit report"_s);
    saveTreasure(7, u"Streaks"_s, {TreasureQuadrant::moat});
    show();

    auto* row = qobject_cast<QAbstractButton*>(missionRow(0));
    ASSERT_TRUE(row);
    row->click();
    // Depth counts the pages over the library, so 0 is the library itself. A mission opens within
    // the click, with no waiting.
    ASSERT_EQ(view->stack().depth(), 1);
    auto* detail = qobject_cast<MissionReportDetailView*>(view->stack().top());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->entry(), missions.entries().front());
    view->stack().pop();
    test::drainEvents();
    EXPECT_EQ(view->stack().depth(), 0);

    // "Open Report" does what a press does.
    QWidget* scan = treasureRow(0);
    Q_EMIT scan->customContextMenuRequested(QPoint(4, 4));
    action(*openMenu(*scan), u"Open Report"_s)->trigger();
    // A scan opens later, unlike a mission, so the depth has to be awaited before the top page is
    // used.
    ASSERT_TRUE(test::spinUntil([&] { return view->stack().depth() == 1; })) << "decoded off the GUI thread";
    auto* report = view->stack().top()->findChild<TreasureReportView*>();
    ASSERT_TRUE(report);
    // The page must hold the full report, so it is compared with one loaded through the store by
    // id; that load is a task and is run to its end here.
    EXPECT_EQ(report->entry(), test::runTask(treasures.entry(treasures.entries().front().id, {})));
    auto* back = shownChild<QAbstractButton>(*view->stack().top(), u"navigationBack"_s);
    ASSERT_TRUE(back);
    // The other way back: the mission was popped from code, this one leaves by the page's own
    // button.
    back->click();
    test::drainEvents();
    EXPECT_EQ(view->stack().depth(), 0);
}

TEST(ReportLibraryRows, SummaryLineAndDotsFollowTheReport) {
    // There is no fixture here to set the locale, so the test sets it for the grouped digits and
    // resets it once the summary lines are checked.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TreasureReport report = treasure(1, u"Streaks"_s, {});
    EXPECT_EQ(ResearchReportsView::summaryLine(report), u"1,234 Reviews · 12 Regions"_s);
    report.regionCount = 1;
    EXPECT_EQ(ResearchReportsView::summaryLine(report), u"1,234 Reviews · 1 Region"_s) << "plural forms";
    report.regionCount = 12000;
    EXPECT_EQ(ResearchReportsView::summaryLine(report), u"1,234 Reviews · 12,000 Regions"_s)
        << "regions grouped like every count";
    QLocale::setDefault(QLocale::c());

    using Q = TreasureQuadrant;
    // Ten tags give only three dots, in tag order: gem, noise, moat. The fourth tag, bleeding,
    // gets none.
    const std::vector<Q> ten{Q::gem, Q::noise, Q::moat, Q::bleeding, Q::gem,
                             Q::gem, Q::gem,   Q::gem,  Q::gem,      Q::gem};
    // Each row pairs the tags' quadrants with the dots expected: no tags give no dots, and two
    // tags give two in the same order.
    const std::pair<std::vector<Q>, std::vector<Q>> table[] = {
        {{}, {}},
        {{Q::bleeding, Q::moat}, {Q::bleeding, Q::moat}},
        {ten, {Q::gem, Q::noise, Q::moat}},
    };
    for (const auto& [tags, dots] : table)
        EXPECT_EQ(ResearchReportsView::dotQuadrants(treasure(1, u"x"_s, tags)), dots) << tags.size();
}

TEST(SavedReportDetail, RegionTextHasTheFlagOnlyForAStorefront) {
    // A flag is two regional indicator characters, here U and S, which show as one emoji.
    const QString us = QString::fromUtf8("\U0001F1FA\U0001F1F8");
    // Case does not matter, so "us" and "US" give the same text. A code that is no storefront is
    // still put in capitals but has no flag, and an empty code gives an empty text.
    const std::pair<QString, QString> table[] = {
        {u"us"_s, us + u" US"_s},
        {u"US"_s, us + u" US"_s},
        {u"xx"_s, u"XX"_s},
        {u""_s, u""_s},
    };
    for (const auto& [code, text] : table)
        EXPECT_EQ(MissionReportDetailView::regionText(code).plain(), text) << code.toStdString();
}

namespace {

// The private temporary folder opened to others: every export into it is refused.
class RefusedExports {
public:
    // Keep this alive until the failure has been seen: exports run on after the call returns, and
    // one that reached the folder after its permissions were restored could succeed.
    RefusedExports()
        : folder_(*AppPaths::temporaryDir()) {
        // The owner can still write here, so it is the folder being open to others that gets an
        // export refused, not a write that fails.
        EXPECT_TRUE(QFile::setPermissions(folder_, owner | QFile::ReadOther | QFile::ExeOther));
    }
    // Back to the owner alone, or later exports in the same process would be refused too.
    ~RefusedExports() { QFile::setPermissions(folder_, owner); }

private:
    static constexpr auto owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    QString folder_;
};

// Texts of all sheets come first and button titles after them, so one alert reads as title,
// message, button. Empty when no sheet is up, which is how tests wait for one.
QStringList alertTexts(const QWidget& window) {
    QStringList texts;
    for (const auto* sheet : window.findChildren<kit::Sheet*>())
        for (const auto* text : sheet->findChildren<kit::TextView*>())
            texts.append(text->text());
    for (const auto* sheet : window.findChildren<kit::Sheet*>())
        for (const auto* button : sheet->findChildren<kit::KitButton*>())
            texts.append(button->title());
    return texts;
}

// Lists bare file names, without the folder. A folder that does not exist yet gives an empty list.
QStringList savedPdfs() {
    return QDir(*AppPaths::temporaryDir() + u"/MissionReports"_s).entryList({u"*.pdf"_s}, QDir::Files);
}

} // namespace

TEST(SavedReportDetail, MarkdownCarriesTheSavedRivalsAndClustersAndAFailureSaysSo) {
    TaskScope exports;
    QWidget window; // never shown, so no share picker opens
    auto* page = new MissionReportDetailView(mission(u"Habit report"_s, u"Habit tracker for nurses"_s),
                                             lastingDesktop(), exports, &window);
    // The spy is attached before the export starts, so the signal cannot be missed.
    QSignalSpy exported(page, &MissionReportDetailView::exported);
    page->exportReport(MissionReportExportFormat::markdown);
    ASSERT_TRUE(test::spinUntil([&] { return exported.size() == 1; })) << "written off the GUI thread";
    // The signal's first argument is the path of the written file.
    QFile file(exported.front().front().toString());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString markdown = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(markdown.contains(u"Habit tracker for nurses"_s));
    EXPECT_TRUE(markdown.contains(u"Streaks Habit Tracker"_s)) << "saved rivals reach the draft";
    EXPECT_TRUE(markdown.contains(u"widget sync"_s)) << "saved clusters reach the draft";
    EXPECT_TRUE(alertTexts(window).isEmpty());
    file.remove();

    {
        RefusedExports refused;
        page->exportReport(MissionReportExportFormat::markdown);
        ASSERT_TRUE(test::spinUntil([&] { return !alertTexts(window).isEmpty(); }));
    }
    // Still the one signal from the first export: the refused one reports by its alert only.
    EXPECT_EQ(exported.size(), 1) << "nothing handed on";
    EXPECT_EQ(alertTexts(window), (QStringList{u"Export Failed"_s, u"Please try again later."_s, u"OK"_s}));
}

TEST(SavedReportDetail, PdfFailureShowsTheAlertAndAnExportOutlivesItsPage) {
    TaskScope exports;
    QWidget window;
    auto* page = new MissionReportDetailView(mission(u"Habit report"_s, u"Habit tracker"_s), lastingDesktop(),
                                             exports, &window);
    QSignalSpy exported(page, &MissionReportDetailView::exported);
    {
        RefusedExports refused;
        page->exportReport(MissionReportExportFormat::pdf);
        ASSERT_TRUE(test::spinUntil([&] { return !alertTexts(window).isEmpty(); }, 60000));
    }
    EXPECT_EQ(alertTexts(window).front(), u"Export Failed"_s);
    EXPECT_TRUE(exported.isEmpty());

    // The page closes while its PDF is drawn; the file is still written.
    for (const QString& name : savedPdfs())
        QFile::remove(*AppPaths::temporaryDir() + u"/MissionReports/"_s + name);
    page->exportReport(MissionReportExportFormat::pdf);
    // Deleted outright while the export is still under way. The pointer must not be used again
    // until a new page is assigned to it.
    delete page;
    ASSERT_TRUE(test::spinUntil([] { return !savedPdfs().isEmpty(); }, 60000));
    EXPECT_TRUE(savedPdfs().front().startsWith(u"Tavlin Online-Habit report-"_s))
        << savedPdfs().front().toStdString();

    // One that fails once its page has gone is told on the window.
    for (auto* sheet : window.findChildren<kit::Sheet*>())
        delete sheet;
    // With the page gone the alert needs somewhere else to appear, so the window is shown and made
    // the active one.
    window.show();
    QApplication::setActiveWindow(&window);
    page = new MissionReportDetailView(mission(u"Habit report"_s, u"Habit tracker"_s), lastingDesktop(),
                                       exports, &window);
    {
        RefusedExports refused;
        page->exportReport(MissionReportExportFormat::pdf);
        delete page;
        ASSERT_TRUE(test::spinUntil([&] { return !alertTexts(window).isEmpty(); }, 60000));
    }
    EXPECT_EQ(alertTexts(window).front(), u"Export Failed"_s);
}

TEST(SavedReportDetail, EvidenceCardsAppearOnlyWithWhatWasSaved) {
    // Builds a page in a window and scope of its own for every entry, so no card from an earlier
    // call can be found in a later one.
    const auto cardsOf = [](const MissionHistoryEntry& entry) {
        TaskScope exports;
        QWidget window;
        window.resize(900, 700);
        auto* page = new MissionReportDetailView(entry, lastingDesktop(), exports, &window);
        page->resize(window.size());
        window.show();
        test::drainEvents();
        // In page order, top to bottom.
        std::vector<std::pair<int, QString>> found;
        // Cards that are absent or hidden are left out, and each one found is paired with its
        // height on the page.
        for (const char* name : {"savedReportMeta", "landscapeCard", "metadataCard", "reportCard"})
            if (QWidget* card = shownChild(*page, QLatin1StringView(name)))
                found.emplace_back(card->mapTo(page, QPoint()).y(), QLatin1StringView(name));
        // Pairs sort by their first part, so the names end up in the order seen from top to
        // bottom, whatever the order of the list above.
        std::ranges::sort(found);
        QStringList names;
        for (const auto& [y, name] : found)
            names.append(name);
        return names;
    };
    MissionHistoryEntry entry = mission(u"Habit report"_s, u"Habit tracker"_s);
    EXPECT_EQ(cardsOf(entry), (QStringList{u"savedReportMeta"_s, u"reportCard"_s}));

    // The digest is now present but holds only shared features, which is not enough for the
    // metadata card.
    entry.metadata = MissionMetadataDigest{};
    entry.metadata->sharedFeatures = {u"widgets"_s};
    EXPECT_EQ(cardsOf(entry), (QStringList{u"savedReportMeta"_s, u"reportCard"_s}))
        << "a digest without profiles shows no card";

    MissionLandscape landscape;
    landscape.appId = u"1001"_s;
    landscape.name = u"Streaks"_s;
    entry.landscapes = {landscape};
    MissionMetadataProfile profile;
    profile.appId = u"1001"_s;
    profile.name = u"Streaks"_s;
    entry.metadata->profiles = {profile};
    // Landscape and metadata were added together, and their cards must come between the meta line
    // and the report.
    EXPECT_EQ(cardsOf(entry),
              (QStringList{u"savedReportMeta"_s, u"landscapeCard"_s, u"metadataCard"_s, u"reportCard"_s}));
}

TEST(SavedReportDetail, TheReportCardsExportMenuExportsTheSavedMission) {
    TaskScope exports;
    QWidget window;
    window.resize(900, 700);
    auto* page = new MissionReportDetailView(mission(u"Habit report"_s, u"Habit tracker"_s), lastingDesktop(),
                                             exports, &window);
    page->resize(window.size());
    QSignalSpy exported(page, &MissionReportDetailView::exported);
    // The window is never shown here, so the button is looked up without the visibility test that
    // shownChild() makes.
    auto* button = page->findChild<QAbstractButton*>(u"reportExport"_s);
    ASSERT_TRUE(button);
    button->click();
    QMenu* menu = openMenu(*button);
    ASSERT_TRUE(menu);
    QAction* markdown = action(*menu, u"Export .md"_s);
    ASSERT_TRUE(markdown);
    markdown->trigger();
    ASSERT_TRUE(test::spinUntil([&] { return exported.size() == 1; }));
    // The ending shows that the chosen menu entry decided the format.
    EXPECT_TRUE(exported.front().front().toString().endsWith(u".md"_s));
    QFile::remove(exported.front().front().toString());
    menu->close();
}
