// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Whole radar runs against the stand-in services: the scan of a storefront from charts to the stored,
// judged run, a store that does not answer, the summary upload, the notification, and a week of
// scheduled runs across a restart on the test clock.
#include "tests/radar/RadarFixture.h"
#include "tests/support/TextEngine.h"

#include <QJsonArray>
#include <algorithm>
#include <set>

using namespace tavlin;
using namespace tavlin::test;
using namespace std::chrono_literals;

namespace {

class DailyRadarRunTest : public RadarFixture {
protected:
    void SetUp() override {
        RadarFixture::SetUp();
        startRadar();
        useConfig([](DailyRadarConfig& config) {
            config.regionCodes = {QStringLiteral("us")};
            config.treasureAppLimit = 2;
        });
    }
};

bool contains(const std::vector<QString>& list, const QString& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace

TEST_F(DailyRadarRunTest, ScansTheStorefrontWritesTheBriefWithTheModelAndUploadsOncePerSlot) {
    addLlmAccount();
    setCrowdSharing(true);
    // A first scan has no baseline; a reshuffled batch recorded after it makes the next scan see movers.
    const DailyRadarRun first = runNow();
    EXPECT_EQ(first.conclusion.scannedChartCount, 1);
    // The first run must have left its chart in the cache under this key, since the second batch
    // is built from it.
    const auto cached = runTask(chartCache->staleChart(QStringLiteral("v2_us_free_0")));
    ASSERT_TRUE(cached);
    std::vector<RankingApp> shuffled = cached->apps;
    // Swaps entry 1 with 60, 2 with 59 and so on, and leaves the rest in place. The chart must
    // hold at least 60 apps, or the range would run past its end.
    std::reverse(shuffled.begin(), shuffled.begin() + 60);
    manual.clock.advance(1h);
    runTask(rankHistory->record(shuffled, QStringLiteral("us"), ChartFeed::free, 0, manual.clock.now()));
    manual.clock.advance(5h);
    // Not forced, so a run already held by the slot would come back instead of a new scan, as the
    // repeated call at the end of this test shows.
    const DailyRadarRun run = runNow(DailyRadarTrigger::manual, false);

    EXPECT_EQ(run.regionCodes, std::vector<QString>{QStringLiteral("us")});
    EXPECT_EQ(run.conclusion.scannedChartCount, 1);
    EXPECT_TRUE(contains(run.conclusion.sourcesUsed, QStringLiteral("charts:us:free:0")));
    EXPECT_TRUE(run.errors.empty());
    EXPECT_FALSE(run.findings.empty());
    ASSERT_TRUE(run.qualityGate);
    EXPECT_FALSE(run.qualityGate->llmFellBack);
    EXPECT_TRUE(run.conclusion.headline.contains(QStringLiteral("leads today's radar")))
        << run.conclusion.headline.toStdString();
    EXPECT_NE(run.status, DailyRadarRunStatus::running);
    EXPECT_EQ(store->runs().front(), run);
    EXPECT_FALSE(radar->isRunning());
    EXPECT_EQ(radar->stage(), DailyRadarStage::idle);
    EXPECT_FALSE(requestsBelow(QStringLiteral("/launches")).empty()) << "the media stage read no launch feed";

    // Uploads may still be under way when a run has ended, so the loop is driven on. There are two
    // because the first, forced run sends one as well; the last belongs to the second run.
    ASSERT_TRUE(drive([&] { return radarUploads().size() == 2; }));
    const QJsonObject body = radarUploads().back().body;
    EXPECT_EQ(body.value(QStringLiteral("region")).toString(), QStringLiteral("us"));
    EXPECT_EQ(body.value(QStringLiteral("slot")).toString(), run.slotKey.value_or(QString()));
    EXPECT_EQ(body.value(QStringLiteral("findings")).toArray().size(),
              static_cast<qsizetype>(run.findings.size()));
    EXPECT_TRUE(body.value(QStringLiteral("llm_used")).toBool());

    // Only a succeeded run notifies. The single entry also shows that the first run sent none,
    // since the list is not cleared between the two.
    if (run.status == DailyRadarRunStatus::succeeded) {
        ASSERT_EQ(notifications.size(), 1u);
        EXPECT_EQ(notifications.front(),
                  (std::pair{QStringLiteral("Daily Radar Ready"), run.conclusion.headline}));
    } else {
        EXPECT_TRUE(notifications.empty());
    }

    // The slot holds its run: asking again scans nothing and sends nothing.
    const auto storeCalls = requestsBelow(QStringLiteral("/store")).size();
    EXPECT_EQ(runNow(DailyRadarTrigger::manual, false), run);
    EXPECT_EQ(requestsBelow(QStringLiteral("/store")).size(), storeCalls);
    // A late upload would slip past the count, so open requests and writes are finished first.
    finishOutstandingWork(http, writer);
    EXPECT_EQ(radarUploads().size(), 2u);
}

TEST_F(DailyRadarRunTest, WithoutAModelOrCrowdSharingTheRunFallsBackAndSendsNothing) {
    setCrowdSharing(false);
    const DailyRadarRun run = runNow();
    ASSERT_TRUE(run.qualityGate);
    EXPECT_TRUE(run.qualityGate->llmFellBack);
    EXPECT_EQ(run.status, DailyRadarRunStatus::degraded);
    // runNow forces by default, and a forced run's slot key carries this ending.
    EXPECT_TRUE(run.slotKey.value_or(QString()).endsWith(QStringLiteral("-f")));
    EXPECT_FALSE(run.conclusion.headline.isEmpty());
    EXPECT_TRUE(requestsBelow(QStringLiteral("/llm")).empty());
    EXPECT_TRUE(notifications.empty());
    finishOutstandingWork(http, writer);
    EXPECT_TRUE(radarUploads().empty());
}

TEST_F(DailyRadarRunTest, StoreDownEndsTheRunFailedWithItsErrorLine) {
    addLlmAccount();
    // The chart request also lies below this path, so the run loses its chart and not only its
    // reviews.
    server.addRoute(QStringLiteral("/store"), [](const standins::ReceivedRequest&) {
        return standins::Reply{503, "text/plain", "down", {}};
    });
    const DailyRadarRun down = runNow();
    EXPECT_EQ(down.status, DailyRadarRunStatus::failed);
    EXPECT_EQ(down.conclusion.scannedChartCount, 0);
    EXPECT_EQ(down.errors, std::vector<QString>{QStringLiteral("chart us free 0")});
    ASSERT_TRUE(down.qualityGate);
    EXPECT_FALSE(down.qualityGate->passed);
    EXPECT_TRUE(notifications.empty());
    EXPECT_EQ(store->runs().front().status, DailyRadarRunStatus::failed);
}

TEST_F(DailyRadarRunTest, ReviewsThatCannotBeReadLeaveErrorLinesAndTheRunDegraded) {
    addLlmAccount();
    // Only reviews and lookups fail. The chart has another path and still answers, which is why
    // one chart is scanned and the run is degraded, not failed.
    server.addRoute(QStringLiteral("/store/us/rss/customerreviews"), [](const standins::ReceivedRequest&) {
        return standins::Reply{503, "text/plain", "down", {}};
    });
    server.addRoute(QStringLiteral("/store/lookup"), [](const standins::ReceivedRequest&) {
        return standins::Reply{503, "text/plain", "down", {}};
    });
    const DailyRadarRun run = runNow();
    EXPECT_EQ(run.conclusion.scannedChartCount, 1);
    ASSERT_FALSE(run.errors.empty());
    for (const QString& line : run.errors)
        EXPECT_TRUE(line.startsWith(QStringLiteral("treasure us "))) << line.toStdString();
    EXPECT_EQ(run.status, DailyRadarRunStatus::degraded);
    ASSERT_TRUE(run.qualityGate);
    // The gate repeats the error lines themselves, in the same order.
    EXPECT_EQ(run.qualityGate->failedSources, run.errors);
}

// Reviews whose language's tools cannot be had give no review finding: each such app is an error line.
TEST_F(DailyRadarRunTest, ReportsOfUnreadReviewsGiveNoFindingAndLeaveErrorLines) {
    // The radar is built on *treasure, so it is taken down before that object is replaced and made
    // again afterwards.
    stopRadar();
    TreasureTextTools tools = TreasureTextTools::of(test::textEngine());
    // Gives one entry per text, so three reviews yield three entries, each with no phrases and the
    // language es.
    tools.topicPhrasesOfEach = [](const std::vector<QString>& texts) {
        return std::vector<TreasureTextTools::ReviewPhrases>(texts.size(), {{}, QStringLiteral("es")});
    };
    treasure = std::make_unique<ReviewTreasureService>(
        *service, cache, TreasureAnalyzer(tools, features, manual.clock), manual.clock, random);
    startRadar();
    useConfig([](DailyRadarConfig& config) {
        config.regionCodes = {QStringLiteral("us")};
        config.treasureAppLimit = 2;
    });
    const DailyRadarRun run = runNow();
    // This also holds for an empty list, so the error lines below are what show that the reviews
    // were tried.
    EXPECT_TRUE(std::none_of(run.findings.begin(), run.findings.end(), [](const DailyRadarFinding& finding) {
        return finding.kind == DailyRadarFindingKind::treasure;
    }));
    ASSERT_FALSE(run.errors.empty());
    for (const QString& line : run.errors)
        EXPECT_TRUE(line.startsWith(QStringLiteral("treasure us "))) << line.toStdString();
}

TEST_F(DailyRadarRunTest, ARunInProgressIsShownAndCancelledWhenTheProgramEndsDuringIt) {
    // Holds back the chart answer long enough for the test to look at the run while it is still
    // going.
    server.script(QStringLiteral("/store/us/rss/topfreeapplications/limit=200/json"),
                  standins::Script::delayed(300ms));
    std::optional<DailyRadarRun> first;
    // The lambda captures nothing because the coroutine outlives the lambda object, and captures
    // would die with it. What it needs goes in as parameters; the two references must stay valid
    // until the task ends.
    auto task = [](DailyRadarService& service, DailyRadarConfig config, QDateTime now,
                   std::optional<DailyRadarRun>& out) -> Task<void> {
        try {
            out =
                co_await service.run(std::move(config), {}, DailyRadarTrigger::manual, true, std::move(now));
        } catch (const Cancelled&) {
        }
    }(*radar, store->config(), manual.clock.now(), first);
    // Both conditions count: the run must be under way and already stored, because its stored id
    // is compared below.
    ASSERT_TRUE(spinUntil([&] { return radar->isRunning() && !store->runs().empty(); }));
    // Even a forced call starts no second run here; it gets the one in progress.
    const DailyRadarRun shown = runNow(DailyRadarTrigger::manual, true);
    EXPECT_EQ(shown.status, DailyRadarRunStatus::running);
    EXPECT_EQ(shown.id, store->runs().front().id);

    stopRadar(); // the program ends mid-run
    // Lets the cancelled coroutine unwind before a new radar is built over the same defaults.
    drainEvents();
    startRadar();
    ASSERT_EQ(store->runs().size(), 1u);
    EXPECT_EQ(store->runs().front().status, DailyRadarRunStatus::cancelled);
    // The cancelled run ends at its own start time, not at the time of the restart.
    EXPECT_EQ(store->runs().front().finishedAt, shown.startedAt);
    // Still empty, because the coroutine was left through Cancelled before the assignment.
    EXPECT_FALSE(first);
}

TEST_F(DailyRadarRunTest, AWeekOfScheduledRunsFillsEachSlotOnceAcrossARestart) {
    useConfig([](DailyRadarConfig& config) {
        // With a batch every 4 hours the expected slots are 08, 12 and 16. The 08 slot begins
        // before the window opens at 9, yet its run may not start earlier than 9.
        config.windowStartHour = 9;
        config.windowEndHour = 18;
        config.batchIntervalHours = 4;
        config.dailyBatchCount = 3;
        config.notifyWhenFinished = false;
    });
    // Set before the scheduler starts and at midnight UTC, so that the week covers seven full
    // days.
    manual.clock.setNow(QDateTime(QDate(2026, 12, 7), QTime(0, 0), QTimeZone::utc()));
    scheduler->start();
    EXPECT_TRUE(loginItem->isRegistered());
    EXPECT_TRUE(scheduler->hasActivity());

    const QDateTime end = manual.clock.now().addDays(7);
    // Three days and 13 hours in, which is one hour into a 12 slot. A new scheduler that forgot
    // the stored runs would fill that slot twice.
    const QDateTime restartAt = manual.clock.now().addDays(3).addSecs(13 * 3600);
    bool restarted = false;
    while (manual.clock.now() < end) {
        manual.clock.advance(5min);
        drainEvents();
        // A run started by this step is finished before the clock takes the next one.
        if (radar->isRunning())
            ASSERT_TRUE(drive([&] { return !radar->isRunning(); }));
        // The flag and the comparison with >= allow for a clock that passes the exact moment,
        // since drive may advance it too.
        if (!restarted && manual.clock.now() >= restartAt) {
            restarted = true;
            stopRadar();
            startRadar();
            scheduler->start();
            drainEvents();
            // Starting the scheduler can set off a catch-up run at once, so it is finished here as
            // well.
            if (radar->isRunning())
                ASSERT_TRUE(drive([&] { return !radar->isRunning(); }));
        }
    }
    scheduler->stop();

    std::map<QString, int> perSlot;
    for (const DailyRadarRun& run : store->runs()) {
        ++perSlot[run.slotKey.value_or(QString())];
        EXPECT_TRUE(run.trigger == DailyRadarTrigger::backgroundActivity ||
                    run.trigger == DailyRadarTrigger::launchCatchUp);
        const int hour = run.startedAt.toUTC().time().hour();
        EXPECT_GE(hour, 9);
        // The hour alone is compared, so a start at 18:59 still passes.
        EXPECT_LE(hour, 18);
    }
    std::set<QString> expected;
    // Seven days with three slots give 21 keys. Day 7 is padded to two digits, so its first key
    // ends in 07-08.
    for (int day = 7; day < 14; ++day)
        for (const char* slot : {"08", "12", "16"})
            expected.insert(
                QStringLiteral("2026-12-%1-%2").arg(day, 2, 10, QLatin1Char('0')).arg(QLatin1String(slot)));
    std::set<QString> found;
    for (const auto& [slot, count] : perSlot) {
        EXPECT_EQ(count, 1) << slot.toStdString();
        found.insert(slot);
    }
    // Equal sets rule out both a missed slot and an extra one; the counts above rule out repeats.
    EXPECT_EQ(found, expected);
}

TEST_F(DailyRadarRunTest, TurningTheRadarOffRemovesTheActivityAndTheLoginItem) {
    scheduler->start();
    EXPECT_TRUE(scheduler->hasActivity());
    EXPECT_TRUE(loginItem->isRegistered());
    useConfig([](DailyRadarConfig& config) { config.isEnabled = false; });
    // The scheduler is not told directly; it learns of the change through the store, and the loop
    // gets a turn for that.
    drainEvents();
    EXPECT_FALSE(scheduler->hasActivity());
    EXPECT_FALSE(loginItem->isRegistered());
    EXPECT_FALSE(scheduler->isDue(manual.clock.now()));
}

TEST_F(DailyRadarRunTest, AClusteringAnswerSparesTheBriefItsModelCall) {
    addLlmAccount();
    useConfig([](DailyRadarConfig& config) { config.llmSemanticClusteringEnabled = true; });
    const DailyRadarRun run = runNow();
    ASSERT_GE(run.findings.size(), 2u);
    ASSERT_TRUE(run.qualityGate);
    EXPECT_FALSE(run.qualityGate->llmFellBack);
    // The one request is the clustering call. A brief written by a call of its own would make it
    // two.
    EXPECT_EQ(requestsBelow(QStringLiteral("/llm")).size(), 1u);
    for (const DailyRadarFinding& finding : run.findings)
        if (finding.themeKey.startsWith(QStringLiteral("semantic-")))
            EXPECT_EQ(finding.strength, DailyRadarStrength::strong);
}
