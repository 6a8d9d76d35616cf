// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Interactive scans against the stand-in store: the planted topics of its reviews, stopping, and a scan
// that replaces another while that one is being analysed.
#include "treasure/TreasureScanCoordinator.h"

#include "core/TaskScope.h"
#include "nlp/LocalNLPEngine.h"
#include "tests/support/RefusingTable.h"
#include "tests/support/TextEngine.h"
#include "tests/treasure/TreasureStandInFixture.h"
#include "treasure/TreasureFeatureStore.h"

#include <QSignalSpy>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

struct Notice {
    QString title, body;
};

class TreasureScanCoordinatorTest : public test::TreasureStandInFixture {
protected:
    void SetUp() override {
        // The base part must be set up first, because the store client it provides is dereferenced
        // for the services below.
        TreasureStandInFixture::SetUp();
        coordinator = std::make_unique<TreasureScanCoordinator>(TreasureScanCoordinator::Services{
            .store = *service,
            .cache = cache,
            .history = history,
            .analyzer = TreasureAnalyzer(test::textEngine(), features, manual.clock),
            .notice = [this](const QString& title, const QString& body) { notices.push_back({title, body}); },
            .clock = manual.clock,
            .random = random,
        });
    }

    // A scan still running when its coordinator goes ends on the next turns of the event loop.
    void TearDown() override {
        // The coordinator goes first, then the worker threads get up to five seconds to finish,
        // and the last drain delivers what they posted. Only then is the base torn down, so late
        // work still finds the cache, the history and the features.
        coordinator.reset();
        test::spinUntil([] { return workerPool().activeThreadCount() == 0; }, 5000);
        test::drainEvents();
        TreasureStandInFixture::TearDown();
    }

    // This is also true before any scan. A test may wait on it alone right after start(), which
    // raises isScanning at once.
    bool settled() const { return !coordinator->isScanning() && !coordinator->isFinalizing(); }

    // Matches the term exactly and needs a report to be there. The pointer leads into the
    // coordinator's own report, so it must not be kept once another scan may replace that.
    const TreasureTag* tagNamed(const QString& term) const {
        const auto& tags = coordinator->lastReport()->tags;
        const auto found =
            std::find_if(tags.begin(), tags.end(), [&](const TreasureTag& tag) { return tag.term == term; });
        return found == tags.end() ? nullptr : &*found;
    }
    // Serves the failure message, so that a missing topic is shown next to the terms that were
    // found.
    std::string termsOfReport() const {
        QStringList terms;
        for (const TreasureTag& tag : coordinator->lastReport()->tags)
            terms.append(tag.term);
        return terms.join(u" | ").toStdString();
    }

    // The coordinator is declared last and so destroyed first, before the feature store and the
    // notice list that it uses.
    TreasureFeatureStore features;
    std::vector<Notice> notices;
    std::unique_ptr<TreasureScanCoordinator> coordinator;
};

// One case of the parameterised test: a storefront and the terms its report must hold, each with
// its quadrant. Other terms in the report are allowed.
struct PlantedTopics {
    const char* region;
    std::vector<std::pair<QString, TreasureQuadrant>> topics;
};

// Googletest finds this function by the argument's type and prints the region as the parameter;
// otherwise it would fall back to its generic output.
void PrintTo(const PlantedTopics& planted, std::ostream* out) {
    *out << planted.region;
}

class PlantedTopicsTest : public TreasureScanCoordinatorTest,
                          public testing::WithParamInterface<PlantedTopics> {};

} // namespace

// The stand-in's customers of a game complain about its energy system often, praise its puzzles for having
// no timer pressure, ask now and then for a dark mode in reviews of four or five stars, and now and then
// meet a crash or cannot get into their account; in China they find its puzzles relaxing, complain of
// crashes and find the subscription too dear.
INSTANTIATE_TEST_SUITE_P(StandInStore, PlantedTopicsTest,
                         testing::Values(PlantedTopics{"us",
                                                       {{u"no timer pressure"_qs, TreasureQuadrant::moat},
                                                        {u"energy"_qs, TreasureQuadrant::bleeding},
                                                        {u"crash"_qs, TreasureQuadrant::noise},
                                                        {u"dark mode"_qs, TreasureQuadrant::gem},
                                                        {u"account"_qs, TreasureQuadrant::noise}}},
                                         PlantedTopics{"cn",
                                                       {{u"解谜解压"_qs, TreasureQuadrant::moat},
                                                        {u"crash"_qs, TreasureQuadrant::bleeding},
                                                        {u"深色模式"_qs, TreasureQuadrant::gem},
                                                        {u"愿意买断"_qs, TreasureQuadrant::bleeding}}}),
                         [](const auto& info) { return std::string(info.param.region); });

TEST_P(PlantedTopicsTest, AScanFindsThePlantedTopicsInTheirQuadrants) {
    const QString region = QString::fromLatin1(GetParam().region);
    const auto app = topGame(region);
    // The spy must exist before the scan starts, or a signal could be missed.
    QSignalSpy saved(coordinator.get(), &TreasureScanCoordinator::reportSaved);
    coordinator->start(treasureApp(app), TreasureScanMode::standard, {region});
    EXPECT_TRUE(coordinator->isScanning());
    // The scan settling and the report being saved are waited for together, since the save may be
    // confirmed after the scan has settled.
    ASSERT_TRUE(driveUntil([&] { return settled() && saved.count() == 1; }));
    EXPECT_EQ(saved.first().first().toLongLong(), treasureApp(app).appId);

    ASSERT_TRUE(coordinator->lastReport());
    const TreasureReport& report = *coordinator->lastReport();
    EXPECT_EQ(report.reviewCount, qint64(coordinator->reviews().size()));
    for (const auto& [term, quadrant] : GetParam().topics) {
        const TreasureTag* tag = tagNamed(term);
        // An assertion, since the next line dereferences the tag.
        ASSERT_TRUE(tag) << term.toStdString() << " is not among " << termsOfReport();
        EXPECT_EQ(tag->quadrant, quadrant) << term.toStdString();
    }
    // "crashes", "crashed" and "crashing" are one topic, and so are 闪退 and 崩溃.
    for (const TreasureTag& tag : report.tags) {
        // contains() also catches a form inside a longer term, such as "crashes" in a phrase of
        // several words; the two Chinese words are compared as whole terms.
        for (const char16_t* form : {u"crashes", u"crashed", u"crashing"})
            EXPECT_FALSE(tag.term.contains(QStringView(form))) << tag.term.toStdString();
        EXPECT_NE(tag.term, u"闪退");
        EXPECT_NE(tag.term, u"崩溃");
    }
    // The crash tag can be dereferenced here because "crash" is among the topics of the "us" case,
    // and the loop above ended the test if one was missing.
    if (region == u"us") {
        QString crashTexts;
        // The texts are joined in lower case, so a form at the start of a sentence counts too.
        // Finding the three forms among the reviews of one tag shows that they were merged and not
        // just dropped.
        for (const TreasureReview& review : report.reviewsFor(*tagNamed(u"crash"_qs)))
            crashTexts += review.text().toLower() + u'\n';
        for (const char16_t* form : {u"crashes", u"crashed", u"crashing"})
            EXPECT_TRUE(crashTexts.contains(QStringView(form)))
                << "the crash topic holds reviews that say " << QString::fromUtf16(form).toStdString();
    }

    ASSERT_EQ(notices.size(), 1u) << "a scan that ends by itself is announced";
    EXPECT_EQ(notices[0].title, u"Treasure Report Ready");
    EXPECT_EQ(notices[0].body, app.name + u" analysis is complete. Tap to view the report."_qs);
    // The same report must come back from three places: the coordinator, the history, where it is
    // decoded by the entry's id, and the cache, where it is found by app, region and mode. The
    // cache also holds the reviews.
    ASSERT_EQ(history.entries().size(), 1u);
    EXPECT_EQ(test::runTask(history.entry(history.entries().front().id, {}))->report, report);
    const auto cached = test::runTask(cache.payload(app.id, region, TreasureScanMode::standard));
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->report, report);
    EXPECT_EQ(cached->reviews, coordinator->reviews());
    EXPECT_EQ(coordinator->progress().phase, TreasureProgress::Phase::finished);
}

// A history the database refuses still shows the report for this run, but never says it was saved.
TEST_F(TreasureScanCoordinatorTest, AReportTheHistoryCouldNotStoreIsNotCalledSaved) {
    // The history is kept in the defaults, so refusing writes to that table makes its save fail
    // while the scan and its analysis go on. This has to come before the scan starts.
    test::refuseWrites(database.path(), QStringLiteral("defaults"));
    QSignalSpy saved(coordinator.get(), &TreasureScanCoordinator::reportSaved);
    coordinator->start(treasureApp(topGame(u"us"_qs)), TreasureScanMode::standard, {u"us"_qs});
    ASSERT_TRUE(driveUntil([&] { return settled(); }));
    ASSERT_TRUE(coordinator->lastReport() && !coordinator->lastReport()->tags.empty());
    // Waiting for the outcome of the save, and draining events after it, gives a wrong reportSaved
    // the time to arrive. Without this the count of 0 could simply be too early.
    EXPECT_FALSE(test::runTask(history.saved({})));
    test::drainEvents();
    EXPECT_EQ(saved.count(), 0);
}

TEST_F(TreasureScanCoordinatorTest, StoppingAOneRegionScanShowsResultsFromThePagesAlreadyFetched) {
    const auto app = topGame(u"us"_qs);
    // Deep: three first pages 1.5 s apart, then deeper ones. Stop while the second request waits.
    coordinator->start(treasureApp(app), TreasureScanMode::deep, {u"us"_qs});
    // settled() alone could also be met by a scan that ran to its end; with this flag the loop
    // ends only after the stop was really made.
    bool stopped = false;
    std::size_t requestsAtStop = 0;
    ASSERT_TRUE(driveUntil([&] { return stopped && settled(); },
                           [&] {
                               // This step runs on each round of the loop, before the clock may
                               // move, so the stop falls soon after the second request was
                               // received. The flag keeps it to one stop.
                               if (!stopped && reviewRequests().size() >= 2) {
                                   requestsAtStop = reviewRequests().size();
                                   coordinator->stop();
                                   stopped = true;
                               }
                           }));

    ASSERT_TRUE(coordinator->lastReport()) << "the pages fetched before the stop are analysed";
    EXPECT_GE(coordinator->reviews().size(), 50u);
    EXPECT_EQ(coordinator->lastReport()->reviewCount, qint64(coordinator->reviews().size()));
    EXPECT_TRUE(notices.empty()) << "a stopped scan is not announced";
    // A stopped scan is cached as well, under the mode it was started with.
    EXPECT_TRUE(test::runTask(cache.payload(app.id, u"us"_qs, TreasureScanMode::deep)));

    const auto reviewsAfter = coordinator->reviews();
    const auto progressAfter = coordinator->progress();
    // A minute is far longer than the 1.5 s between requests, so a crawl that was still alive
    // would send another one, or change the reviews or the progress noted just before.
    manual.clock.advance(60s);
    test::drainEvents();
    EXPECT_EQ(reviewRequests().size(), requestsAtStop);
    EXPECT_EQ(coordinator->reviews(), reviewsAfter);
    EXPECT_EQ(coordinator->progress(), progressAfter);
}

TEST_F(TreasureScanCoordinatorTest, QuittingEndsTheCrawlOfAScanInFlight) {
    coordinator->start(treasureApp(topGame(u"us"_qs)), TreasureScanMode::deep, {u"us"_qs});
    // Two requests show that the crawl is under way and has more to fetch, so there is something
    // for the quit to end.
    ASSERT_TRUE(driveUntil([&] { return reviewRequests().size() >= 2; }));
    TaskScope::stopAllForQuit();
    // Counted after the stop, so that only requests made later can raise the number.
    const std::size_t requestsAtQuit = reviewRequests().size();
    // Twenty rounds of two seconds give 40 s on the manual clock, time for many more requests if
    // the crawl were still running.
    for (int round = 0; round < 20; ++round) {
        manual.clock.advance(2s);
        test::drainEvents();
    }
    test::finishOutstandingWork(http, writer);
    // No sleeper left means that the crawl's wait itself ended; a crawl merely held up would still
    // be sleeping on the clock.
    EXPECT_EQ(manual.clock.sleepers(), 0u);
    EXPECT_EQ(reviewRequests().size(), requestsAtQuit);
    EXPECT_TRUE(notices.empty());
}

TEST_F(TreasureScanCoordinatorTest, StartingTheSameScanAgainChangesNothingAndStopWithoutAScanDoesNothing) {
    coordinator->stop();
    EXPECT_FALSE(coordinator->isScanning());
    const auto app = treasureApp(topGame(u"us"_qs));
    coordinator->start(app, TreasureScanMode::standard, {u"us"_qs});
    // The spies are made after the first start and the test does not drain events before the
    // checks, so what they count comes from the second start.
    QSignalSpy reviewsChanged(coordinator.get(), &TreasureScanCoordinator::reviewsChanged);
    QSignalSpy progressChanged(coordinator.get(), &TreasureScanCoordinator::progressChanged);
    QSignalSpy startedAtChanged(coordinator.get(), &TreasureScanCoordinator::startedAtChanged);
    // A second later, a scan that did start anew would have another start time, and
    // startedAtChanged would show it.
    manual.clock.advance(1s);
    coordinator->start(app, TreasureScanMode::standard, {u"us"_qs});
    EXPECT_EQ(progressChanged.count(), 0);
    EXPECT_EQ(startedAtChanged.count(), 0);
    EXPECT_EQ(reviewsChanged.count(), 0);
    EXPECT_TRUE(coordinator->isRunning(app.appId));
}

TEST_F(TreasureScanCoordinatorTest, AnEmptyRegionListEndsWithoutAReport) {
    coordinator->start(treasureApp(topGame(u"us"_qs)), TreasureScanMode::standard, {});
    EXPECT_EQ(coordinator->scanRegionCode(), QString());
    // The total is 1 even for an empty list, so progress is never measured against zero regions.
    EXPECT_EQ(coordinator->progress().totalRegions, 1);
    ASSERT_TRUE(driveUntil([&] { return settled(); }));
    EXPECT_FALSE(coordinator->lastReport());
    // The scan counts as finished and has an end time, though it made no request and has no
    // report, notice or history entry.
    EXPECT_TRUE(coordinator->finishedAt());
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(history.entries().empty());
    EXPECT_TRUE(reviewRequests().empty());
}

TEST_F(TreasureScanCoordinatorTest, AScanStartedWhileAnotherIsAnalysedKeepsItsOwnStateAndReport) {
    const auto first = treasureApp(topGame(u"us"_qs));
    const auto second = treasureApp(topGame(u"gb"_qs));
    // The scans are told apart by app id below, so the test means nothing unless the two
    // storefronts have different top games.
    ASSERT_NE(first.appId, second.appId);
    coordinator->start(first, TreasureScanMode::standard, {u"us"_qs});
    // Waits until the first scan has its reviews and is being analysed; the second start then
    // overlaps with that analysis.
    ASSERT_TRUE(driveUntil([&] { return coordinator->isFinalizing(); }));

    // From here on, every change of the published state must belong to the second scan.
    std::vector<std::pair<bool, bool>> finalizingWithReport; // isFinalizing, a report of the second app
    std::vector<std::int64_t> reportedApps;
    QObject::connect(coordinator.get(), &TreasureScanCoordinator::isFinalizingChanged, [&] {
        // Each change of the flag is noted along with whether a report is there at that moment,
        // which records the order of the two.
        finalizingWithReport.emplace_back(coordinator->isFinalizing(), coordinator->lastReport().has_value());
    });
    QObject::connect(coordinator.get(), &TreasureScanCoordinator::lastReportChanged, [&] {
        // The signal also comes when the report is cleared, so only a report that is present is
        // noted.
        if (coordinator->lastReport())
            reportedApps.push_back(coordinator->lastReport()->app.appId);
    });
    coordinator->start(second, TreasureScanMode::standard, {u"gb"_qs});
    // The second scan may settle while the first analysis still runs on a worker. Waiting for the
    // pool, then draining, lets that late result arrive before the checks.
    ASSERT_TRUE(driveUntil([&] { return settled() && workerPool().activeThreadCount() == 0; }));
    test::drainEvents();

    EXPECT_EQ(reportedApps, std::vector<std::int64_t>{second.appId});
    ASSERT_TRUE(coordinator->lastReport());
    EXPECT_EQ(coordinator->lastReport()->app.appId, second.appId);
    // The second start lowers the flag and has no report, its own analysis raises it, and at the
    // end the report is set before the flag falls. If the first scan also lowered the flag, the
    // list would be different.
    const std::vector<std::pair<bool, bool>> expected{{false, false}, {true, false}, {false, true}};
    EXPECT_EQ(finalizingWithReport, expected) << "only the second scan ends its own finalizing";
    // The replaced scan leaves nothing behind: no history entry and no notice.
    ASSERT_EQ(history.entries().size(), 1u);
    EXPECT_EQ(history.entries().front().outline.app.appId, second.appId);
    EXPECT_EQ(notices.size(), 1u);
}
