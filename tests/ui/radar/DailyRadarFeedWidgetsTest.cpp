// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The feed panel and the preference bar on screen: what the panel shows for what it is given, its chips
// and its detail sheet; the bar's clicks through the store and its following of changes made elsewhere.

#include "tests/support/RunTask.h"
#include "tests/ui/radar/RadarScreenFixture.h"
#include "ui/kit/LazyColumn.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Text.h"
#include "ui/radar/DailyRadarFeedPanel.h"
#include "ui/radar/DailyRadarPreferenceBar.h"
#include "ui/radar/DailyRadarSignalDetailView.h"
#include "ui/radar/DailyRadarSignalGrid.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

using namespace tavlin;

namespace {

// Puts the feed panel, the signal grid, the signal sheet and the preference bar into a shown
// window and works them by clicks and scrolling. Signals are handed straight to the panel and the
// grid, while the sheet and the bar read from the fixture's store. Results are read back from the
// visible widgets, from Qt signals, from the store and from the selected tab. Tests drain the
// event queue after handing over new state, so that queued updates are in place before the window
// is searched.
class RadarFeedWidgets : public test::RadarScreenFixture {
protected:
    void SetUp() override {
        window.resize(1000, 800);
        // A child counts as visible only while its ancestors are shown, so without this the
        // lookups below would find nothing.
        window.show();
    }
    // Returns the first visible match and passes over hidden ones with the same name. Null means
    // that none is on screen, which the tests also use to prove that something is absent; the
    // default type spares those checks from naming one.
    template <class Widget = QWidget>
    Widget* visible(const QString& name) {
        for (auto* found : window.findChildren<Widget*>(name))
            if (found->isVisible())
                return found;
        return nullptr;
    }
    bool shows(const QString& text) {
        for (const auto* label : window.findChildren<kit::TextView*>())
            if (label->isVisible() && label->text() == text)
                return true;
        return false;
    }
    static DailyRadarSignal launch(const QString& id) {
        DailyRadarSignal made;
        made.id = id;
        made.source = DailyRadarSignalSource::hackerNews;
        made.title = QStringLiteral("Launch ") + id;
        return made;
    }

    QWidget window;
};

} // namespace

TEST_F(RadarFeedWidgets, ThePanelShowsLoadingEmptyOrTheGridAndOpensTheSheetOfTheCardClicked) {
    auto* panel = new DailyRadarFeedPanel(environment(), &window);
    panel->resize(window.size());
    panel->show();
    QSignalSpy chosen(panel, &DailyRadarFeedPanel::tabSelected);

    // The parts are the chosen tab, the counts for the chips, the signals and whether loading goes
    // on. Only the "all" tab is given a count, so the review chip has to read 0 and not fail on
    // the missing entry.
    panel->setState({DailyRadarFeedTab::review, {{DailyRadarFeedTab::all, 3}}, {}, true});
    test::drainEvents();
    EXPECT_TRUE(shows(QString::fromUtf8("Loading media signals…")));
    auto* review = visible<DailyRadarFeedChip>(QStringLiteral("radarFeedChip-review"));
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->label(), QStringLiteral("Review Pain Alerts (0)"));
    EXPECT_TRUE(review->isSelected());
    // The chip is already selected, so clicking it must not announce a tab change.
    review->click();
    EXPECT_EQ(chosen.count(), 0);
    visible<QAbstractButton>(QStringLiteral("radarFeedChip-media"))->click();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().value<DailyRadarFeedTab>(), DailyRadarFeedTab::media);

    // The signals are as empty as before; only the loading flag has changed, and it alone decides
    // between the two texts.
    panel->setState({DailyRadarFeedTab::review, {}, {}, false});
    test::drainEvents();
    EXPECT_TRUE(shows(QStringLiteral("No signals in this batch yet.")));

    // Signals already there show while the rest is still loading.
    panel->setState(
        {DailyRadarFeedTab::all, {}, {launch(QStringLiteral("a")), launch(QStringLiteral("b"))}, true});
    test::drainEvents();
    EXPECT_FALSE(shows(QString::fromUtf8("Loading media signals…")));
    // Cards are numbered from 0 by position, so card 1 is the second signal, "b".
    visible<QAbstractButton>(QStringLiteral("radarSignalCard-1"))->click();
    ASSERT_TRUE(panel->selectedSignal());
    EXPECT_EQ(panel->selectedSignal()->id, QStringLiteral("b"));
    auto* detail = window.findChild<DailyRadarSignalDetailView*>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->signal().id, QStringLiteral("b"));
    // Neither a link nor a finding: Done is the sheet's only action.
    EXPECT_EQ(visible(QStringLiteral("signalOpenLink")), nullptr);
    EXPECT_EQ(visible(QStringLiteral("signalHandOff")), nullptr);
    // Closing the sheet clears the selection but must leave the chosen tab alone.
    visible<QAbstractButton>(QStringLiteral("signalDetailDone"))->click();
    EXPECT_FALSE(panel->selectedSignal());
    EXPECT_EQ(panel->state().tab, DailyRadarFeedTab::all);
}

TEST_F(RadarFeedWidgets, TheGridBuildsItsCardsAsTheReaderScrollsToThem) {
    std::vector<DailyRadarSignal> many;
    for (int i = 0; i < 30; ++i)
        many.push_back(launch(QString::number(i)));
    auto* area = new QScrollArea(&window);
    area->setWidgetResizable(true);
    // A small viewport keeps the later cards out of reach until the area is scrolled.
    area->resize(320, 400);
    area->setWidget(DailyRadarSignalGrid{many, [](const DailyRadarSignal&) {}, environment()}.build());
    area->show();
    test::drainEvents();
    auto* grid = area->findChild<kit::LazyView*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->built(), kit::LazyView::pageSize);
    // With numbering from 0, the first page has to end at or before card 11.
    EXPECT_EQ(area->findChild<QWidget*>(QStringLiteral("radarSignalCard-12")), nullptr);
    // Building a page lengthens the content, so the scroll bar's maximum is read again in each
    // round. The limit of ten rounds makes a grid that stops growing fail the check below and not
    // loop for ever.
    for (int round = 0; round < 10 && grid->built() < many.size(); ++round) {
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        test::drainEvents();
    }
    EXPECT_EQ(grid->built(), many.size());
    EXPECT_NE(area->findChild<QWidget*>(QStringLiteral("radarSignalCard-29")), nullptr);
}

TEST_F(RadarFeedWidgets, TheSignalSheetFollowsItsFindingAndHandsItOffFromItsRun) {
    DailyRadarFinding found = finding(QStringLiteral("4"), 66);
    found.rank = 12;
    const DailyRadarRun older = addRun({found});
    // This later run does not contain the finding, so the sheet has to look past the newest run to
    // find it.
    addRun({finding(QStringLiteral("8"), 50)});
    DailyRadarSignal signal = DailyRadarSignal::fromFinding(found, std::nullopt);
    kit::Sheet* sheet = DailyRadarSignalDetailView::present(&window, signal, environment());
    ASSERT_NE(sheet, nullptr);
    test::drainEvents();
    EXPECT_NE(visible(QStringLiteral("signalRank")), nullptr);
    EXPECT_EQ(visible<kit::TextView>(QStringLiteral("signalRank"))->text(), QStringLiteral("#12"));
    EXPECT_NE(visible(QStringLiteral("findingScoreSection")), nullptr);

    visible<QAbstractButton>(QStringLiteral("signalHandOff"))->click();
    EXPECT_EQ(commands.selectedTab(), AppTab::aiProductManager);
    // Read from the store again, because "older" is a copy taken before the hand-off and cannot
    // show the mark.
    EXPECT_TRUE(store.run(older.id)->findings.front().isHandedOff());
    EXPECT_FALSE(sheet->isVisible());

    // Opened again, it reads Handed Off; once the run is gone the finding's rows go with it.
    DailyRadarSignalDetailView::present(&window, signal, environment());
    test::drainEvents();
    auto* handOff = visible<QAbstractButton>(QStringLiteral("signalHandOff"));
    ASSERT_NE(handOff, nullptr);
    EXPECT_FALSE(handOff->isEnabled());
    // The sheet is open while its run is removed, so it has to follow the store and not the
    // finding it was opened with.
    store.removeRun(older.id);
    test::drainEvents();
    EXPECT_EQ(visible(QStringLiteral("signalRank")), nullptr);
    EXPECT_EQ(visible(QStringLiteral("findingScoreSection")), nullptr);
    // The mark that disabled the button was kept in the removed run, so nothing holds it disabled
    // any more.
    EXPECT_TRUE(visible<QAbstractButton>(QStringLiteral("signalHandOff"))->isEnabled());
}

TEST_F(RadarFeedWidgets, ThePreferenceBarWritesEveryClickAndFollowsTheStore) {
    DailyRadarConfig wild = store.config();
    // 80 is above the upper bound. After the first click the stored value has to read 50, so a
    // change to one preference leaves no number out of range.
    wild.maxFindings = 80;
    store.updateConfig(wild);
    auto* bar = new DailyRadarPreferenceBar(store, &window);
    bar->resize(window.width(), 100);
    bar->show();
    test::drainEvents();
    // Created after the update above, so the count of 2 stands for the two clicks alone.
    QSignalSpy updates(&store, &DailyRadarStore::configUpdated);
    // Finds a button by its accessible name on each call, so no pointer is held while the bar
    // reacts to a change.
    const auto box = [&](const QString& title) {
        for (auto* button : window.findChildren<QAbstractButton*>())
            if (button->isVisible() && button->accessibleName() == title)
                return button;
        return static_cast<QAbstractButton*>(nullptr);
    };
    ASSERT_NE(box(QStringLiteral("Indie Deliverable Only")), nullptr);
    EXPECT_FALSE(box(QStringLiteral("Indie Deliverable Only"))->isChecked());
    EXPECT_TRUE(box(QStringLiteral("Include Hardware Ecosystem"))->isChecked());

    box(QStringLiteral("Indie Deliverable Only"))->click();
    test::drainEvents();
    EXPECT_TRUE(store.config().preferences.indieDeliverableOnly);
    EXPECT_EQ(store.config().maxFindings, 50);
    // A second store over the same defaults sees only what was written there, which proves that
    // the click was saved and not just held in memory.
    EXPECT_EQ(DailyRadarStore(defaults).config().preferences.indieDeliverableOnly, true);
    box(QStringLiteral("Indie Deliverable Only"))->click();
    test::drainEvents();
    EXPECT_FALSE(store.config().preferences.indieDeliverableOnly);
    EXPECT_EQ(updates.count(), 2);

    // Starts from a copy of the current config, so the one preference is all that differs.
    DailyRadarConfig elsewhere = store.config();
    elsewhere.preferences.crossRegionArbitrage = true;
    store.updateConfig(elsewhere);
    test::drainEvents();
    EXPECT_TRUE(box(QStringLiteral("Cross-Region Arbitrage"))->isChecked());
}
