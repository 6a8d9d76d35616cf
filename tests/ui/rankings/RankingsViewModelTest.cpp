// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/RankingsViewModel.h"

#include "tests/support/ManualClock.h"
#include "tests/ui/ChartFixture.h"

#include <QSignalSpy>

using namespace tavlin;
using namespace std::chrono_literals;
using standins::Script;

namespace {

const StoreRegion us = *StoreRegion::of(QStringLiteral("us"));

// Splits at single spaces and keeps empty parts, so a doubled space adds an empty id and an empty
// string gives one empty id, not an empty list.
QStringList ids(const char* spaced) {
    return QString::fromLatin1(spaced).split(QLatin1Char(' '));
}

// Just the feed varies between requests; with region us and genre 0 the free chart is cached under
// v2_us_free_0.
ChartRequest request(ChartFeed feed) {
    return ChartRequest{us, feed, *AppGenre::genre(0), NewReleaseFeed::all};
}

// The model is built over the charts, cache and history of the base fixture, which is constructed
// before it and destroyed after it. The free chart gets three rows and the paid chart two, so the
// row count also shows which one is on screen.
class RankingsViewModelTest : public test::ChartFixture {
protected:
    void SetUp() override {
        ChartFixture::SetUp();
        serveChart(freePath, {100001, 100002, 100003});
        serveChart(paidPath, {200001, 200002});
    }

    // Runs the load to its end before returning and passes a stop token that can't be stopped.
    // Tests that must act while a load is still under way call model.show instead.
    void load(ChartFeed feed, bool ignoringCache = false) {
        test::runTask(model.load(request(feed), ignoringCache, {}));
    }

    const QString freePath = chartPath(QStringLiteral("us"), "topfreeapplications");
    const QString paidPath = chartPath(QStringLiteral("us"), "toppaidapplications");
    RankingsViewModel model{charts, cache, history};
};

} // namespace

TEST_F(RankingsViewModelTest, AFirstLoadShowsLoadingThenTheRowsWithAOnePointHistory) {
    std::vector<kit::LoadState> states;
    QObject::connect(&model, &RankingsViewModel::stateChanged, [&] { states.push_back(model.state()); });
    load(ChartFeed::free);
    EXPECT_EQ(states, (std::vector{kit::LoadState::loading(), kit::LoadState::loaded()}));
    EXPECT_EQ(idsOf(model.apps()), ids("100001 100002 100003"));
    EXPECT_TRUE(model.rankChanges().isEmpty());
    EXPECT_EQ(model.rankHistory().value(QStringLiteral("100002")), std::vector<std::int64_t>{2});

    // The same chart again changes nothing anyone observes.
    QSignalSpy apps(&model, &RankingsViewModel::appsChanged);
    load(ChartFeed::free);
    EXPECT_EQ(apps.count(), 0);
}

TEST_F(RankingsViewModelTest, ASlowAnswerForThePreviousChartNeverAppears) {
    server.script(freePath, Script::delayed(300ms));
    model.show(request(ChartFeed::free));
    // Switching charts before the request has reached the server could cancel it unsent, and then
    // there would be no late answer to test.
    ASSERT_TRUE(test::spinUntil([&] { return !server.requests(freePath).empty(); }));
    model.show(request(ChartFeed::paid));
    ASSERT_TRUE(test::spinUntil([&] { return model.state() == kit::LoadState::loaded(); }));
    EXPECT_EQ(idsOf(model.apps()), ids("200001 200002"));

    // The free chart still arrives and is cached, but stays off screen.
    ASSERT_TRUE(test::spinUntil(
        [&] { return test::runTask(cache.staleChart(QStringLiteral("v2_us_free_0"))).has_value(); }));
    // The cache can be filled before the model has handled the late answer, so pending events run
    // first; otherwise the check below could pass too early.
    test::drainEvents();
    EXPECT_EQ(idsOf(model.apps()), ids("200001 200002"));
}

TEST_F(RankingsViewModelTest, AServerErrorKeepsTheRowsAsAWarningOrFailsAnEmptyScreen) {
    load(ChartFeed::free);
    server.script(freePath, Script::answering(500));
    QSignalSpy warnings(&model, &RankingsViewModel::refreshWarningChanged);
    QSignalSpy failures(&model, &RankingsViewModel::refreshFailed);
    // The first load cached this chart, so the cache must be bypassed for the 500 to be met.
    load(ChartFeed::free, true);
    load(ChartFeed::free, true);
    EXPECT_EQ(model.state(), kit::LoadState::loaded());
    EXPECT_EQ(model.apps().size(), 3u);
    ASSERT_TRUE(model.refreshWarning());
    EXPECT_EQ(*model.refreshWarning(), QStringLiteral("The App Store is temporarily unavailable."));
    EXPECT_EQ(warnings.count(), 1); // the same message twice is one change
    EXPECT_EQ(failures.count(), 2); // but each failed refresh is told

    server.clearScripts();
    load(ChartFeed::free, true);
    EXPECT_EQ(model.refreshWarning(), std::nullopt);

    server.script(paidPath, Script::answering(500));
    // Nothing has loaded the paid chart yet, so there are no rows to keep: the error becomes the
    // state and the free rows go.
    load(ChartFeed::paid);
    EXPECT_TRUE(model.apps().empty());
    EXPECT_EQ(model.state(),
              kit::LoadState::failed(QStringLiteral("The App Store is temporarily unavailable.")));
}

TEST_F(RankingsViewModelTest, ALoadStoppedWhileReadingTheDiskLeavesNoOldRowsUnderTheNewChart) {
    load(ChartFeed::free);
    {
        // The paid chart is on disk from an earlier run, so reading it takes a trip to the worker pool.
        RankingCache earlier{dir.path() + QStringLiteral("/charts"), refresh, writer};
        RankingApp stored;
        stored.appId = QStringLiteral("300001");
        stored.rank = 1;
        test::runTask(
            earlier.store({stored}, QStringLiteral("v2_us_paid_0"), QDateTime::currentDateTimeUtc(), false));
        writer.flush();
    }
    RankingCache reopened{dir.path() + QStringLiteral("/charts"), refresh, writer};
    ChartService reopenedCharts{api, reopened};
    RankingsViewModel fresh{reopenedCharts, reopened, history};
    test::runTask(fresh.load(request(ChartFeed::free), false, {}));
    ASSERT_EQ(fresh.apps().size(), 3u);

    // Stopped before the read can finish, whatever the worker pool's timing: the paid chart's key is
    // current while the free chart's rows are still shown.
    std::stop_source stop;
    stop.request_stop();
    test::runTask(fresh.load(request(ChartFeed::paid), false, stop.get_token()));
    ASSERT_EQ(fresh.apps().size(), 3u);

    // The server's paid chart is 200001 and 200002 and its path now answers 500, so 300001 can
    // come from nowhere but the stored chart.
    server.script(paidPath, Script::answering(500));
    test::runTask(fresh.load(request(ChartFeed::paid), false, {}));
    EXPECT_EQ(idsOf(fresh.apps()), ids("300001"));
}

TEST_F(RankingsViewModelTest, RisingWithoutABaselineAsksForOneThenShowsTheClimbers) {
    test::ScopedManualClock time;
    time.clock.setNow(QDateTime::currentDateTimeUtc());
    load(ChartFeed::rising);
    // With no earlier chart to compare, rising counts as loaded with no rows, and this flag tells
    // that apart from a chart where nothing climbed.
    EXPECT_TRUE(model.risingNeedsBaseline());
    EXPECT_EQ(model.state(), kit::LoadState::loaded());
    EXPECT_TRUE(model.apps().empty());

    // Five new apps push the old ones down; the new entry at rank 1 climbed from "101".
    serveChart(freePath, {100009, 100001, 100002, 100003});
    // 100009 enters at rank 1 while the other three slip from 1, 2, 3 to 2, 3, 4, so it is the one
    // climber against the chart loaded an hour before.
    time.clock.advance(std::chrono::hours(1));
    load(ChartFeed::rising, true);
    EXPECT_FALSE(model.risingNeedsBaseline());
    EXPECT_EQ(idsOf(model.apps()), ids("100009"));
    EXPECT_TRUE(model.rankChanges().value(QStringLiteral("100009")).isNewEntry);
}
