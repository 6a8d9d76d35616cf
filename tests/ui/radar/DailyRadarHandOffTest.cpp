// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Handing a finding to the AI product manager from the signal cards and the opportunity cards: always from
// the run where the finding was found and at its place there, since finding ids repeat within a run.

#include "tests/ui/radar/RadarScreenFixture.h"
#include "ui/kit/ContextMenu.h"
#include "ui/radar/DailyRadarOpportunityBrief.h"
#include "ui/radar/DailyRadarSignalGrid.h"

using namespace tavlin;

namespace {

class RadarHandOff : public test::RadarScreenFixture {
protected:
    static std::vector<QString> titles(const std::vector<kit::MenuItem>& items) {
        std::vector<QString> shown;
        for (const kit::MenuItem& item : items)
            shown.push_back(item.title);
        return shown;
    }
    static DailyRadarSignal signalFor(const DailyRadarFinding& finding) {
        return DailyRadarSignal::fromFinding(finding, std::nullopt);
    }
};

} // namespace

TEST_F(RadarHandOff, ASignalsFindingFoundOnlyInAnOlderRunIsHandedOffFromThatRun) {
    const DailyRadarFinding older = finding(QStringLiteral("7"), 80);
    const DailyRadarRun first = addRun({finding(QStringLiteral("1"), 90), older});
    addRun({finding(QStringLiteral("2"), 70)});

    DailyRadarSignal signal = signalFor(older);
    signal.urlString = QStringLiteral("https://apps.example/7");
    std::vector<kit::MenuItem> items = DailyRadarSignalCard::menuItems(signal, environment());
    EXPECT_EQ(titles(items),
              (std::vector<QString>{QStringLiteral("Open Link"), QStringLiteral("Send to AI Product Manager"),
                                    QStringLiteral("Feedback")}));
    items[0].action();
    EXPECT_EQ(desktop.opened, std::vector{QUrl(QStringLiteral("https://apps.example/7"))});

    items[1].action();
    EXPECT_EQ(commands.selectedTab(), AppTab::aiProductManager);
    ASSERT_TRUE(inbox.pending());
    EXPECT_EQ(inbox.pending()->findingId, older.id());
    const auto marked = store.run(first.id);
    ASSERT_TRUE(marked);
    EXPECT_TRUE(marked->findings[1].isHandedOff());
    EXPECT_FALSE(marked->findings[0].isHandedOff());

    // Every card of that finding now reads Handed Off, disabled.
    const std::vector<kit::MenuItem> after = DailyRadarSignalCard::menuItems(signal, environment());
    EXPECT_EQ(after[1].title, QStringLiteral("Handed Off"));
    EXPECT_FALSE(after[1].enabled);
}

TEST_F(RadarHandOff, ASignalMenuLeavesOutWhatTheSignalCannotDo) {
    addRun({finding(QStringLiteral("1"), 90)});
    DailyRadarSignal launch;
    launch.source = DailyRadarSignalSource::productHunt;
    launch.title = QStringLiteral("Launch");
    launch.urlString = QStringLiteral("javascript:alert(1)");
    EXPECT_TRUE(DailyRadarSignalCard::menuItems(launch, environment()).empty());

    // A finding gone from the history: the hand-off stays offered and does nothing; no feedback.
    DailyRadarSignal gone = signalFor(finding(QStringLiteral("9"), 50));
    const std::vector<kit::MenuItem> items = DailyRadarSignalCard::menuItems(gone, environment());
    EXPECT_EQ(titles(items), std::vector<QString>{QStringLiteral("Send to AI Product Manager")});
    EXPECT_TRUE(items[0].enabled);
    items[0].action();
    EXPECT_EQ(commands.selectedTab(), AppTab::radar);
    EXPECT_FALSE(inbox.pending());
}

TEST_F(RadarHandOff, TheBriefShowsTheTopThreeAndHandsOffTheOneShownAmongTwins) {
    DailyRadarFinding twin = finding(QStringLiteral("5"), 60);
    DailyRadarFinding otherTwin = twin;
    otherTwin.score = 95;
    otherTwin.name = QStringLiteral("App 5 again");
    const DailyRadarRun run = addRun({finding(QStringLiteral("1"), 40), twin,
                                      finding(QStringLiteral("2"), 99, DailyRadarStrength::weak), otherTwin,
                                      finding(QStringLiteral("3"), 70)});
    EXPECT_EQ(DailyRadarOpportunityBrief::strongCount(run), 4);
    EXPECT_EQ(DailyRadarOpportunityBrief::strongCount(std::nullopt), 0);
    const std::vector<DailyRadarFindingLocation> top = DailyRadarOpportunityBrief::highlights(run);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].index, 3u); // the twin with 95
    EXPECT_EQ(top[1].index, 4u);
    EXPECT_EQ(top[2].index, 1u); // the twin with 60, after the weak one is left out
    EXPECT_EQ(top[0].runId, run.id);

    // The lower twin's card marks the lower twin, not the first finding of that id.
    const std::vector<kit::MenuItem> items = DailyRadarOpportunityCard::menuItems(top[2], environment());
    ASSERT_EQ(items[0].title, QStringLiteral("Send to AI Product Manager")); // no store page
    items[0].action();
    const auto marked = store.run(run.id);
    ASSERT_TRUE(marked);
    EXPECT_TRUE(marked->findings[1].isHandedOff());
    EXPECT_FALSE(marked->findings[3].isHandedOff());
    EXPECT_EQ(commands.selectedTab(), AppTab::aiProductManager);

    // A second hand-off of it changes nothing.
    commands.setSelectedTab(AppTab::radar);
    inbox.take();
    DailyRadarFindingLocation shown = top[2];
    shown.finding = marked->findings[1];
    const std::vector<kit::MenuItem> again = DailyRadarOpportunityCard::menuItems(shown, environment());
    EXPECT_EQ(again[0].title, QStringLiteral("Handed Off"));
    EXPECT_FALSE(again[0].enabled);
    again[0].action();
    EXPECT_EQ(commands.selectedTab(), AppTab::radar);
    EXPECT_FALSE(inbox.pending());
}
