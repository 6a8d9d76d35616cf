// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The radar's section hosted on its own page against the stand-in services: the launch media arrive
// while the feed tabs change, the app's Refresh runs the radar over a storefront with a day of rank
// history, the brief and a signal are read, a finding gets a verdict, the section folds into its status
// card and back, and a finding goes to the AI product manager.

#include "core/Offload.h"
#include "platform/Defaults.h"
#include "platform/HttpClient.h"
#include "radar/DailyRadarFeedbackStore.h"
#include "radar/DailyRadarHandoff.h"
#include "radar/DailyRadarService.h"
#include "radar/DailyRadarStore.h"
#include "ranks/RankSnapshotStore.h"
#include "store/AppGenre.h"
#include "store/ChartService.h"
#include "store/HomeRegionSetting.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ManualClock.h"
#include "tests/support/standins/StandInServer.h"
#include "ui/kit/Bound.h"
#include "ui/kit/FramePaced.h"
#include "ui/kit/ScrollPage.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Text.h"
#include "ui/radar/AutoRadarExpandedSetting.h"
#include "ui/radar/AutoRadarHomeSection.h"
#include "ui/radar/DailyRadarFeedPanel.h"
#include "ui/radar/DailyRadarSignalDetailView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

using namespace tavlin;
using namespace std::chrono_literals;
using tavlin::test::Journey;
using tavlin::test::shown;
using tavlin::test::shows;
using tavlin::test::spinUntil;

namespace {

QWidget* radarPage(const PageContext& context) {
    return kit::ScrollPage{{.maxWidth = 1120, .name = QStringLiteral("radarHomePage")},
                           kit::View(new AutoRadarHomeSection(autoRadarServices(context)))}
        .build();
}

QWidget* productManagerPage(const PageContext&) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("productManagerPage"));
    return page;
}

// Runs the event loop until `done()`, moving the test clock only while nothing but the clock is awaited.
bool drive(test::ManualClock& clock, const HttpClient& http, const std::function<bool()>& done) {
    const QDeadlineTimer guard(60000);
    while (!done() && !guard.hasExpired()) {
        test::drainEvents();
        if (done())
            break;
        if (clock.sleepers() > 0 && workerPool().activeThreadCount() == 0 && http.openRequests() == 0)
            clock.advance(250ms);
        else
            spinUntil([&] { return done() || http.openRequests() == 0; }, 50);
    }
    return done();
}

// The context menu `widget` opens, as the reader would see it.
QMenu* openContextMenu(QWidget* widget) {
    // A closed menu waits for the event loop to delete it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Q_EMIT widget->customContextMenuRequested(widget->rect().center());
    return widget->findChild<QMenu*>();
}

QAction* actionTitled(QMenu* menu, const QString& title) {
    for (QAction* action : menu->actions())
        if (action->text() == title)
            return action;
    return nullptr;
}

// Yesterday's chart of the home storefront with its top sixty turned round, so that today's has movers.
void seedRankHistory(AppServices& services, test::ManualClock& clock) {
    const ChartResult chart =
        test::runTask(services.charts.chart(*StoreRegion::of(QStringLiteral("us")), ChartFeed::free,
                                            AppGenre::all().front(), NewReleaseFeed::all, false, 20s, {}));
    std::vector<RankingApp> yesterday = chart.apps;
    const std::size_t turned = std::min<std::size_t>(60, yesterday.size());
    std::reverse(yesterday.begin(), yesterday.begin() + std::ptrdiff_t(turned));
    for (std::size_t index = 0; index < turned; ++index)
        yesterday[index].rank = std::int64_t(index) + 1;
    test::runTask(services.rankHistory.record(yesterday, QStringLiteral("us"), ChartFeed::free, 0,
                                              clock.now().addDays(-1)));
}

// To the end of the page, which grows as the feed builds the cards that come into view.
void scrollToEnd(QScrollArea* page) {
    for (int round = 0; round < 8; ++round) {
        page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
        test::drainEvents();
    }
}

// One test clock for the whole program: the shared services made during the first journey keep it.
// The stand-ins date their launches back from today, so it starts at noon of today, mid-window.
test::ScopedManualClock& sharedTime() {
    static auto* time = [] {
        auto* made = new test::ScopedManualClock;
        made->clock.setNow(QDateTime(QDateTime::currentDateTimeUtc().date(), QTime(12, 0), QTimeZone::utc()));
        return made;
    }();
    return *time;
}

} // namespace

TEST(RadarHomeJourney, RefreshesReadsGivesFeedbackAndHandsAFindingOn) {
    test::ScopedManualClock& time = sharedTime();
    Journey journey(
        {ShellSection{AppTab::radar, radarPage}, ShellSection{AppTab::aiProductManager, productManagerPage}},
        [](AppServices& services) {
            services.homeRegion.setCode(QStringLiteral("us"));
            DailyRadarStore& store = services.radarStore;
            DailyRadarConfig config = store.config();
            config.regionCodes = {QStringLiteral("us")};
            config.treasureAppLimit = 1;
            store.updateConfig(config);
            store.clearRuns();
        });
    DailyRadarStore& store = journey.appServices().radarStore;
    // The history is seeded with the page away, then the page is opened on it.
    journey.commands().setSelectedTab(AppTab::aiProductManager);
    seedRankHistory(journey.appServices(), time.clock);
    // Past the launch radar's own cache, so the page's digest comes over the wire; the news search fails
    // the first time it is asked.
    time.clock.advance(16min);
    Journey::services().script(QStringLiteral("/news-search/api/v1/search"),
                               standins::Script::answering(503).forRequests(1));
    auto& window = journey.window();
    const auto earlier = window.findChildren<AutoRadarHomeSection*>();
    journey.commands().setSelectedTab(AppTab::radar);
    AutoRadarHomeSection* section = nullptr;
    for (auto* candidate : window.findChildren<AutoRadarHomeSection*>())
        if (!earlier.contains(candidate))
            section = candidate;
    ASSERT_NE(section, nullptr);

    // Expanded at first, with the evidence trail open on all signals: the digest is fetched at once, and
    // opening the page starts no run.
    EXPECT_TRUE(section->isExpanded());
    EXPECT_TRUE(section->isLoadingMedia());
    EXPECT_TRUE(store.runs().empty());

    // Changing tabs while the digest is on its way lets it arrive; it is not fetched again. The signals are
    // built in an event after the section's own.
    kit::finishFramePaced();
    section->findChild<QAbstractButton*>(QStringLiteral("radarFeedChip-chart"))->click();
    EXPECT_EQ(section->feedTab(), DailyRadarFeedTab::chart);
    EXPECT_TRUE(section->isLoadingMedia());
    ASSERT_TRUE(spinUntil([&] { return section->isVisible(); }));
    EXPECT_TRUE(shows(section, QStringLiteral("No opportunities captured in the latest batch yet.")));
    EXPECT_TRUE(!section->isLoadingMedia() || shows(section, QString::fromUtf8("Loading media signals…")));
    ASSERT_TRUE(
        drive(time.clock, journey.appServices().http, [&] { return section->mediaDigest().has_value(); }));
    EXPECT_FALSE(section->isLoadingMedia());
    test::drainEvents(); // the feed is built in a turn after the digest arrives
    EXPECT_TRUE(shows(section, QStringLiteral("No signals in this batch yet.")));
    shown<QAbstractButton>(section, QStringLiteral("radarFeedChip-media"))->click();
    EXPECT_FALSE(section->isLoadingMedia());
    const std::size_t mediaCount = section->feedCounts().at(DailyRadarFeedTab::media);
    EXPECT_GT(mediaCount, 0u);
    shown<QAbstractButton>(section, QStringLiteral("radarFeedChip-all"))->click();
    // The stories that could not be read are missing, and the feed says so.
    EXPECT_EQ(section->mediaDigest()->unreadSources, std::vector{MissionLaunchSignal::Source::hackerNews});
    test::drainEvents();
    EXPECT_TRUE(shows(section, QStringLiteral("Hacker News could not be read right now.")));
    journey.screenshotsInEveryLook(QStringLiteral("radar-home-media"));

    // A section out of sight leaves the app's Refresh to the page that is shown.
    section->hide();
    journey.commands().requestRefresh();
    EXPECT_FALSE(journey.appServices().radar.isRunning());
    EXPECT_TRUE(store.runs().empty());
    section->show();

    // The app's Refresh runs the radar over the home storefront; the brief shows its top findings.
    journey.commands().requestRefresh();
    ASSERT_TRUE(journey.appServices().radar.isRunning());
    test::drainEvents();
    EXPECT_FALSE(shown<QAbstractButton>(section, QStringLiteral("radarBriefRefresh"))->isEnabled());
    ASSERT_TRUE(drive(time.clock, journey.appServices().http, [&] {
        return !journey.appServices().radar.isRunning() && section->mediaDigest().has_value();
    }));
    // The refresh asked the news search again.
    EXPECT_TRUE(section->mediaDigest()->unreadSources.empty());
    EXPECT_GT(section->feedCounts().at(DailyRadarFeedTab::media), mediaCount);
    ASSERT_EQ(store.runs().size(), 1u);
    const DailyRadarRun run = store.runs().front();
    EXPECT_EQ(run.trigger, DailyRadarTrigger::manual);
    EXPECT_TRUE(run.slotKey.value_or(QString()).endsWith(QStringLiteral("-f")));
    ASSERT_FALSE(run.findings.empty());
    test::drainEvents();
    auto* firstCard = shown(section, QStringLiteral("radarOpportunityCard-0"));
    ASSERT_NE(firstCard, nullptr);
    const DailyRadarFinding top = run.rankedFindings().front();
    EXPECT_TRUE(shows(firstCard, top.name));
    const auto counts = section->feedCounts();
    EXPECT_EQ(counts.at(DailyRadarFeedTab::all), counts.at(DailyRadarFeedTab::chart) +
                                                     counts.at(DailyRadarFeedTab::media) +
                                                     counts.at(DailyRadarFeedTab::review));
    EXPECT_GT(counts.at(DailyRadarFeedTab::chart), 0u);
    journey.screenshotsInEveryLook(QStringLiteral("radar-home-brief"));
    // The preference bar closes the page.
    auto* page = shown<QScrollArea>(&window, QStringLiteral("radarHomePage"));
    ASSERT_NE(page, nullptr);
    scrollToEnd(page);
    journey.screenshot(QStringLiteral("radar-home-preferences"));
    window.resize(960, 620);
    test::drainEvents();
    scrollToEnd(page);
    journey.screenshot(QStringLiteral("radar-home-preferences"));
    window.resize(1180, 800);
    test::drainEvents();

    // A second Refresh in the same window returns the run of that window and scans nothing.
    journey.commands().requestRefresh();
    EXPECT_FALSE(journey.appServices().radar.isRunning());
    test::drainEvents();
    EXPECT_EQ(store.runs().size(), 1u);

    // A chart signal in full.
    shown<QAbstractButton>(section, QStringLiteral("radarFeedChip-chart"))->click();
    auto* signalCard = shown<QAbstractButton>(section, QStringLiteral("radarSignalCard-0"));
    ASSERT_NE(signalCard, nullptr);
    signalCard->click();
    auto* detail = window.findChild<DailyRadarSignalDetailView*>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->signal().source, DailyRadarSignalSource::chart);
    ASSERT_TRUE(detail->finding().has_value());
    EXPECT_NE(shown(detail, QStringLiteral("findingScoreSection")), nullptr);
    EXPECT_NE(shown(detail, QStringLiteral("signalCapturedAt")), nullptr);
    journey.screenshotsInEveryLook(QStringLiteral("radar-home-signal"));
    shown<QAbstractButton>(detail, QStringLiteral("signalDetailDone"))->click();
    EXPECT_FALSE(detail->isVisible());
    EXPECT_FALSE(window.findChild<DailyRadarFeedPanel*>()->selectedSignal().has_value());
    EXPECT_EQ(section->feedTab(), DailyRadarFeedTab::chart);

    // A verdict through the card's Feedback submenu; its item is then the disabled one.
    QMenu* menu = openContextMenu(firstCard);
    ASSERT_NE(menu, nullptr);
    QAction* feedback = actionTitled(menu, QStringLiteral("Feedback"));
    ASSERT_NE(feedback, nullptr);
    ASSERT_NE(feedback->menu(), nullptr);
    actionTitled(feedback->menu(), QStringLiteral("Mark as Useful"))->trigger();
    menu->close();
    EXPECT_EQ(journey.appServices().radarFeedback.verdict(top.id()), DailyRadarFeedbackVerdict::useful);
    menu = openContextMenu(firstCard);
    EXPECT_FALSE(
        actionTitled(actionTitled(menu, QStringLiteral("Feedback"))->menu(), QStringLiteral("Mark as Useful"))
            ->isEnabled());
    menu->close();

    // Folded, the section is its status card with the run's headline; the choice is kept.
    shown<QAbstractButton>(section, QStringLiteral("radarBriefCollapse"))->click();
    // The status card fades in.
    EXPECT_TRUE(spinUntil([&] { return section->findChildren<QGraphicsOpacityEffect*>().isEmpty(); }, 3000));
    EXPECT_FALSE(section->isExpanded());
    EXPECT_EQ(journey.appServices().defaults.boolean(AutoRadarExpandedSetting::key), false);
    EXPECT_TRUE(shows(section, QStringLiteral("Runs 5 scans a day, spread across the day.")));
    if (!run.conclusion.headline.isEmpty())
        EXPECT_TRUE(shows(section, run.conclusion.headline));
    journey.screenshotsInEveryLook(QStringLiteral("radar-home-collapsed"));
    shown<QAbstractButton>(section, QStringLiteral("autoRadarManage"))->click();
    test::drainEvents();
    EXPECT_TRUE(section->isExpanded());
    EXPECT_TRUE(section->mediaDigest().has_value());

    // The top finding goes to the AI product manager from the run it was shown in.
    journey.appServices().missionSeeds.take();
    auto* handOff = shown<QAbstractButton>(shown(section, QStringLiteral("radarOpportunityCard-0")),
                                           QStringLiteral("radarOpportunityHandOff"));
    ASSERT_NE(handOff, nullptr);
    handOff->click();
    EXPECT_EQ(journey.commands().selectedTab(), AppTab::aiProductManager);
    ASSERT_TRUE(journey.appServices().missionSeeds.pending().has_value());
    EXPECT_EQ(journey.appServices().missionSeeds.pending()->findingId, top.id());
    EXPECT_TRUE(std::ranges::any_of(store.runs().front().findings, [&](const DailyRadarFinding& f) {
        return f.id() == top.id() && f.isHandedOff();
    }));
    journey.appServices().radarExpanded.set(true);
}

TEST(RadarHomeJourney, AFoldedSectionFetchesNoMediaUntilItOpens) {
    test::ScopedManualClock& time = sharedTime();
    // Past the launch radar's cache of the other journey.
    time.clock.advance(16min);
    Journey journey({ShellSection{AppTab::radar, radarPage}},
                    [](AppServices& services) { services.radarExpanded.set(false); });
    auto* section = journey.window().findChild<AutoRadarHomeSection*>();
    ASSERT_NE(section, nullptr);
    test::drainEvents();
    EXPECT_FALSE(section->isExpanded());
    EXPECT_FALSE(section->isLoadingMedia());
    EXPECT_FALSE(section->mediaDigest());
    EXPECT_NE(shown(section, QStringLiteral("autoRadarStatusCard")), nullptr);

    // Opened on the review tab it still waits; the media tab fetches once.
    section->setFeedTab(DailyRadarFeedTab::review);
    shown<QAbstractButton>(section, QStringLiteral("autoRadarExpand"))->click();
    EXPECT_TRUE(section->isExpanded());
    EXPECT_FALSE(section->isLoadingMedia());
    section->setFeedTab(DailyRadarFeedTab::media);
    EXPECT_TRUE(section->isLoadingMedia());
    ASSERT_TRUE(
        drive(time.clock, journey.appServices().http, [&] { return section->mediaDigest().has_value(); }));
    section->setFeedTab(DailyRadarFeedTab::all);
    EXPECT_FALSE(section->isLoadingMedia());

    // Folded by another hand, the section shows its status card again.
    journey.appServices().radarExpanded.set(false);
    test::drainEvents();
    EXPECT_FALSE(section->isExpanded());
    EXPECT_NE(shown(section, QStringLiteral("autoRadarStatusCard")), nullptr);
}

TEST(RadarHomeJourney, RefreshIntelNowLeavesThePageWhereItWas) {
    test::ScopedManualClock& time = sharedTime();
    Journey journey({ShellSection{AppTab::radar, radarPage}}, [](AppServices& services) {
        services.homeRegion.setCode(QStringLiteral("us"));
        DailyRadarConfig config = services.radarStore.config();
        config.regionCodes = {QStringLiteral("us")};
        config.treasureAppLimit = 1;
        services.radarStore.updateConfig(config);
        services.radarStore.clearRuns();
    });
    auto& window = journey.window();
    window.resize(960, 620);
    auto* section = window.findChild<AutoRadarHomeSection*>();
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(
        drive(time.clock, journey.appServices().http, [&] { return section->mediaDigest().has_value(); }));
    kit::finishFramePaced();
    test::drainEvents();
    auto* page = journey.find<QScrollArea>(QStringLiteral("radarHomePage"));
    auto* refresh = shown<QAbstractButton>(section, QStringLiteral("radarBriefRefresh"));
    // The button at the foot of the view, the feed's controls below it out of sight.
    const int foot = refresh->mapTo(page->widget(), QPoint(0, refresh->height())).y();
    page->verticalScrollBar()->setValue(foot + 8 - page->viewport()->height());
    test::drainEvents();
    const int scrolled = page->verticalScrollBar()->value();
    ASSERT_LT(scrolled, page->verticalScrollBar()->maximum()) << "a page that could move";

    // The button is rebuilt disabled while the run goes on, and enabled again after it; the focus stays
    // with the brief meanwhile.
    QWidget* brief = refresh->parentWidget();
    while (brief && !qobject_cast<kit::BoundBase*>(brief))
        brief = brief->parentWidget();
    ASSERT_NE(brief, nullptr);
    QStringList strays;
    const auto watch =
        QObject::connect(qApp, &QApplication::focusChanged, &window, [&](QWidget*, QWidget* now) {
            if (!now || (now != brief && !brief->isAncestorOf(now)))
                strays.append(now ? now->objectName() : QStringLiteral("nothing"));
        });
    refresh->setFocus(Qt::MouseFocusReason); // as a press of the mouse gives it
    refresh->click();
    ASSERT_TRUE(journey.appServices().radar.isRunning());
    test::drainEvents();
    QObject::disconnect(watch);
    auto* disabled = shown<QAbstractButton>(section, QStringLiteral("radarBriefRefresh"));
    EXPECT_FALSE(disabled->isEnabled());
    EXPECT_EQ(page->verticalScrollBar()->value(), scrolled);
    EXPECT_TRUE(strays.isEmpty()) << "the focus went to " << strays.join(u',').toStdString();
    ASSERT_TRUE(drive(time.clock, journey.appServices().http,
                      [&] { return !journey.appServices().radar.isRunning(); }));
    kit::finishFramePaced();
    test::drainEvents();
    EXPECT_EQ(page->verticalScrollBar()->value(), scrolled);
    journey.screenshot(QStringLiteral("radar-home-refreshed"));

    // The next batch's run leaves the cards and the feed of the last one in place until it has its own.
    ASSERT_NE(shown(section, QStringLiteral("radarOpportunityCard-0")), nullptr);
    const auto counts = section->feedCounts();
    time.clock.advance(6h);
    shown<QAbstractButton>(section, QStringLiteral("radarBriefRefresh"))->click();
    ASSERT_TRUE(journey.appServices().radar.isRunning());
    kit::finishFramePaced();
    test::drainEvents();
    EXPECT_NE(shown(section, QStringLiteral("radarOpportunityCard-0")), nullptr);
    EXPECT_EQ(shown(section, QStringLiteral("radarBriefEmpty")), nullptr);
    EXPECT_EQ(section->feedCounts(), counts);
    EXPECT_EQ(page->verticalScrollBar()->value(), scrolled);
    ASSERT_TRUE(drive(time.clock, journey.appServices().http,
                      [&] { return !journey.appServices().radar.isRunning(); }));
}
