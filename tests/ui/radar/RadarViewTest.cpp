// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The Today's Radar page over the chart services and a stand-in store: which state it shows, its movers
// against a recorded snapshot, Refresh only while shown, and the brief's export.

#include "ui/radar/today/RadarView.h"

#include "platform/AppPaths.h"
#include "tests/support/ManualClock.h"
#include "tests/ui/ChartFixture.h"
#include "tests/ui/DesktopFixture.h"
#include "ui/kit/Pressable.h"
#include "ui/kit/SegmentedControl.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Text.h"
#include "ui/radar/today/RadarBoard.h"
#include "ui/radar/today/RadarMovementCard.h"
#include "ui/shared/AppCommandCenter.h"
#include "ui/shared/InspectorStore.h"
#include "ui/shared/RankingsViewModel.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QtTest/QTest>

using namespace tavlin;

namespace {

// Builds an expected list from plain literals; compared with shownMovers(), it checks the order as
// well as the names.
QStringList names(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* each : list)
        result.push_back(QString::fromLatin1(each));
    return result;
}

// Both ends are included, so range(1, 30) gives thirty ids. In a chart served from range(1, n) an
// app's id is also its rank, which the expected figures below rely on.
QList<int> range(int first, int last) {
    QList<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

class RadarViewTest : public test::ChartFixture {
protected:
    // Serves the US free chart and no other. A test that opens the page on "gb" without serving it
    // first gets a failed load, which the retry test uses.
    void SetUp() override {
        ChartFixture::SetUp();
        serveChart(usFree, range(1, 30));
    }
    void TearDown() override {
        // The page goes before the view model because it was handed a bare pointer to it, and both
        // go before the base fixture takes down the charts, cache and history they work with.
        page.reset();
        owned.reset();
        ChartFixture::TearDown();
    }

    // The snapshot before today's chart: app 3 stood 28th, app 27 second, app 30 was not charted.
    void recordYesterday() {
        // Taking out 3 and 27 leaves 27 ids. Putting 27 at index 1 makes it second, and 3 at index
        // 27 then makes it 28th; inserted the other way round, app 3 would be pushed on to 29th.
        // App 2 also moves from 3rd to 2nd and app 28 from 27th to 28th, and the board test
        // expects neither of these one-place moves among the movers.
        QList<int> order = range(1, 29);
        order.removeOne(3);
        order.removeOne(27);
        order.insert(1, 27);
        order.insert(27, 3);
        std::vector<RankingApp> apps;
        for (int i = 0; i < order.size(); ++i) {
            RankingApp app;
            app.appId = QString::number(order[i]);
            app.rank = i + 1;
            apps.push_back(app);
        }
        // Dated one day before the test clock, so that it is the earlier side of the comparison
        // and not today's chart.
        test::runTask(history.record(apps, QStringLiteral("us"), ChartFeed::free, 0,
                                     Clock::shared().now().addDays(-1)));
    }

    // Opens the page and waits for its first load to end. The view model's state is read directly,
    // so a load that never starts or never ends shows up here as a failed expectation.
    RadarView& open(const QString& region = QStringLiteral("US")) {
        page = std::make_unique<RadarView>(RadarPageServices{.commands = commands,
                                                             .inspector = inspector,
                                                             .desktop = desktop.services(),
                                                             .charts = {charts, cache, history},
                                                             .viewModel = owned.get()},
                                           region);
        page->resize(1100, 900);
        page->show();
        EXPECT_TRUE(test::spinUntil(
            [&] {
                // Loaded and failed both end the wait, so the tests of the error state open the
                // page in the same way.
                return owned->state() != kit::LoadState::loading() &&
                       owned->state() != kit::LoadState::idle();
            },
            5000));
        // The state belongs to the view model; the page's widgets may follow on later events, so
        // these run before a test looks at them.
        test::drainEvents();
        return *page;
    }

    // Rows that exist but are hidden do not count. isVisible() also needs the page itself on
    // screen, which is why open() calls show().
    QStringList shownMovers() const {
        QStringList names;
        for (auto* row : page->findChildren<kit::PressableArea*>(QStringLiteral("radarMover")))
            if (row->isVisible())
                names.push_back(row->accessibleName());
        return names;
    }
    // Matches the whole text of one visible label, not a part of it.
    bool shows(const QString& text) const {
        for (const auto* label : page->findChildren<kit::TextView*>())
            if (label->isVisible() && label->text() == text)
                return true;
        return false;
    }
    // Finds the picker that is on screen, as the card may hold others hidden. It returns null when
    // none is visible, so a test checks it before use.
    kit::SegmentedControl* picker() const {
        for (auto* control :
             page->findChildren<kit::SegmentedControl*>(QStringLiteral("radarMovementPicker")))
            if (control->isVisible())
                return control;
        return nullptr;
    }

    const QString usFree = chartPath(QStringLiteral("us"), "topfreeapplications");
    test::ScopedManualClock time;
    AppCommandCenter commands;
    InspectorStore inspector;
    test::TestDesktop desktop;
    // Owned by the test and not by the page, so that a test can wait on its state; declared before
    // the page, so it also outlives it.
    std::unique_ptr<RankingsViewModel> owned = std::make_unique<RankingsViewModel>(charts, cache, history);
    std::unique_ptr<RadarView> page;
};

} // namespace

TEST_F(RadarViewTest, TheBoardShowsTodaysMoversAgainstTheRecordedSnapshot) {
    recordYesterday();
    RadarView& view = open();
    ASSERT_NE(view.findChild<QWidget*>(QStringLiteral("radarFigures")), nullptr);
    // The key is the storefront code in lower case, although "US" was passed in, and the reload
    // count after the bar.
    EXPECT_EQ(view.loadKey(), QStringLiteral("us|0"));
    // App 30 is new at 30 (71 places up from the assumed 101), app 3 climbed 25.
    EXPECT_EQ(shownMovers(), names({"App 30", "App 3"}));
    EXPECT_TRUE(shows(QStringLiteral("+71")));
    // App 27 went from 2nd to 27th: 2 - 27 = -25. The mover list holds climbs at this point, so
    // this figure stands elsewhere on the page.
    EXPECT_TRUE(shows(QStringLiteral("-25")));
    // Either climber may be the one the sentence is about; the test accepts both.
    EXPECT_TRUE(shows(QStringLiteral("App 3 climbed 25 spots to #3 in .")) ||
                shows(QStringLiteral("App 30 climbed 71 spots to #30 in .")));

    ASSERT_NE(picker(), nullptr);
    // Plays a user's choice of the third segment: the index is set in code and the signal is then
    // sent by hand.
    picker()->setSelected(2);
    Q_EMIT picker()->selectedChanged(2);
    test::drainEvents();
    EXPECT_EQ(view.movement(), RadarMovementFilter::falling);
    EXPECT_EQ(shownMovers(), names({"App 27"}));
    view.setMovement(RadarMovementFilter::newEntries);
    test::drainEvents();
    EXPECT_EQ(shownMovers(), names({"App 30"}));

    // findChild looks at hidden widgets too, so getting app 30 here also needs the rows of the
    // earlier filters to be out of the way.
    auto* row = view.findChild<kit::PressableArea*>(QStringLiteral("radarMover"));
    ASSERT_NE(row, nullptr);
    // Cleared first, so that the click alone accounts for the inspector being presented
    // afterwards.
    inspector.setPresented(false);
    row->click();
    ASSERT_TRUE(inspector.selection());
    EXPECT_EQ(inspector.selection()->appId, QStringLiteral("30"));
    EXPECT_TRUE(inspector.isPresented());
}

// With no earlier snapshot there is nothing to compare against, so none of the thirty apps may be
// listed as new, although the history knows none of them.
TEST_F(RadarViewTest, WithoutASnapshotTheBoardShowsNoMoversAndTheFallbacks) {
    RadarView& view = open();
    ASSERT_NE(view.findChild<QWidget*>(QStringLiteral("radarFigures")), nullptr);
    EXPECT_TRUE(shownMovers().isEmpty());
    EXPECT_TRUE(shows(QStringLiteral("No qualifying movement in this snapshot.")));
    EXPECT_TRUE(shows(QStringLiteral("No qualifying climbs yet.")));
    EXPECT_TRUE(shows(QStringLiteral("No app climbed 20+ spots in the latest comparison.")));
}

TEST_F(RadarViewTest, RefreshReloadsPastTheCacheOnlyWhileThePageIsShown) {
    // Served up front so that the switch to GB further down ends in a loaded chart.
    serveChart(chartPath(QStringLiteral("gb"), "topfreeapplications"), range(1, 5));
    RadarView& view = open();
    commands.requestRefresh();
    EXPECT_EQ(view.reloadToken(), 1);
    EXPECT_EQ(view.loadKey(), QStringLiteral("us|1"));
    view.setRegionCode(QStringLiteral("us"));
    EXPECT_EQ(view.loadKey(), QStringLiteral("us|1")) << "the same storefront in another case";
    // A new storefront changes the first half of the key and keeps the reload count.
    view.setRegionCode(QStringLiteral("GB"));
    EXPECT_EQ(view.loadKey(), QStringLiteral("gb|1"));
    view.hide();
    commands.requestRefresh();
    EXPECT_EQ(view.reloadToken(), 1) << "a hidden page ignores Refresh";
    // Waits for the loaded state before the test ends, now for the five-app GB chart.
    EXPECT_TRUE(test::spinUntil([&] { return owned->state() == kit::LoadState::loaded(); }, 5000));
}

TEST_F(RadarViewTest, AFailedLoadShowsTheErrorAndItsRetryLoadsAgain) {
    RadarView& failed = open(QStringLiteral("gb"));
    ASSERT_EQ(owned->state().kind(), kit::LoadState::Kind::failed);
    auto* retry = failed.findChild<QAbstractButton*>(QStringLiteral("retry"));
    ASSERT_NE(retry, nullptr);
    // The chart has to be there before the click, or the second load would fail like the first.
    // The retry raises the same count as Refresh does.
    serveChart(chartPath(QStringLiteral("gb"), "topfreeapplications"), range(1, 3));
    retry->click();
    EXPECT_EQ(failed.reloadToken(), 1);
    EXPECT_TRUE(
        test::spinUntil([&] { return failed.findChild<QWidget*>(QStringLiteral("radarFigures")); }, 5000));
}

TEST_F(RadarViewTest, TheBriefIsWrittenOnceAMinuteAndAFailedWriteSaysSo) {
    // Ten seconds into the minute, so that the 30 seconds added later give 09:05:40 and the name
    // still ends in 0905.
    time.clock.setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 5, 10), QTimeZone::utc()));
    time.clock.setTimeZone(QTimeZone::utc());
    // No storefront has this code, so the page falls back to the system default, and the file name
    // must carry that code instead of ZZ.
    RadarView& view = open(QStringLiteral("zz"));
    const QString code = StoreRegionCatalog::systemDefaultCode();
    const auto first = test::runTask(view.writeBrief({}));
    ASSERT_TRUE(first) << first.error().toStdString();
    EXPECT_TRUE(first->endsWith(QStringLiteral("/Tavlin-Radar-") + code.toUpper() +
                                QStringLiteral("-20260314-0905.md")));
    QFile file(*first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), view.briefMarkdown());
    file.close();
    time.clock.advance(std::chrono::seconds(30));
    const auto second = test::runTask(view.writeBrief({}));
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, *first) << "the same minute replaces the same file";

    // A folder where the file should go: the write fails, and the alert says so.
    ASSERT_TRUE(QFile::remove(*first));
    // The inner folder keeps this one from being empty, so it cannot simply be deleted to make
    // room for the file.
    ASSERT_TRUE(QDir().mkpath(*first + QStringLiteral("/inside")));
    view.exportBrief();
    ASSERT_TRUE(test::spinUntil([&] { return view.exportFailed(); }));
    auto* alert = view.window()->findChild<kit::Sheet*>();
    ASSERT_NE(alert, nullptr);
    // Closing the alert is what clears the failure flag, checked once the events have run.
    alert->close();
    test::drainEvents();
    EXPECT_FALSE(view.exportFailed());
    // The fixed clock gives the same file name on each run, so a folder left behind could block
    // the next one.
    QDir(*first).removeRecursively();
}

TEST(RadarMovementCard, ShowsSixRowsAndPutsThePickerUnderTheTitleWhenNarrow) {
    std::vector<RankChange> changes;
    for (int i = 1; i <= 7; ++i) {
        RankChange change;
        change.app.appId = QString::number(i);
        change.app.name = QStringLiteral("App ") + change.app.appId;
        change.app.rank = i;
        // Climbs of 39 down to 33, already in falling order; the seventh is one more than the card
        // has rows for.
        change.delta = 40 - i;
        changes.push_back(change);
    }
    int selected = 0;
    test::TestDesktop desktop;
    // The card description is a temporary that ends with this statement, so the built widget has
    // to work without it. The widget is declared after `selected` and `desktop`, which it uses,
    // and is destroyed before them.
    std::unique_ptr<QWidget> card(RadarMovementCard{
        desktop.images, RadarMovementFilter::rising, [](RadarMovementFilter) {}, changes,
        [&](const RankingApp& app) {
            selected = app.appId.toInt();
        }}.build());
    const auto visiblePicker = [&] {
        for (auto* picker : card->findChildren<kit::SegmentedControl*>())
            if (picker->isVisible())
                return picker;
        return static_cast<kit::SegmentedControl*>(nullptr);
    };
    const auto title = [&] {
        for (auto* text : card->findChildren<kit::TextView*>())
            if (text->isVisible() && text->text() == QStringLiteral("Today's Movers"))
                return text;
        return static_cast<kit::TextView*>(nullptr);
    };
    card->resize(420, card->heightForWidth(420));
    card->show();
    test::drainEvents();
    EXPECT_EQ(card->findChildren<kit::PressableArea*>(QStringLiteral("radarMover")).size(), 6);
    ASSERT_TRUE(visiblePicker() && title());
    EXPECT_LE(visiblePicker()->maximumWidth(), 200);
    // Both positions are mapped to the card, since the two widgets may have different parents.
    // Beside means that the picker starts above the title's lower edge.
    EXPECT_LT(visiblePicker()->mapTo(card.get(), QPoint()).y(),
              title()->mapTo(card.get(), QPoint()).y() + title()->height())
        << "beside the title";

    card->resize(280, card->heightForWidth(280));
    test::drainEvents();
    ASSERT_TRUE(visiblePicker() && title());
    EXPECT_GE(visiblePicker()->mapTo(card.get(), QPoint()).y(),
              title()->mapTo(card.get(), QPoint()).y() + title()->height())
        << "under the title";
    card->findChild<kit::PressableArea*>(QStringLiteral("radarMover"))->click();
    EXPECT_EQ(selected, 1);
}
