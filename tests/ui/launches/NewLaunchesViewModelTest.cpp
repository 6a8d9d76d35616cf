// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The new-launches model against the stand-in backend and a launch cache in memory, on the test clock.
#include "ui/launches/NewLaunchesViewModel.h"

#include "launches/ProductHuntCache.h"
#include "platform/FileWriter.h"
#include "platform/StorageStatus.h"
#include "tests/launches/LaunchServicesFixture.h"
#include "tests/support/RunTask.h"

using namespace tavlin;
using namespace std::chrono_literals;
using Kind = kit::LoadState::Kind;

namespace {

// Drives a NewLaunchesViewModel against a scripted server, a real ProductHuntCache and a clock
// moved by hand, and checks what it publishes, what it stores and how often it asks the backend.
// Tests start loads through the model, run the tasks, and then compare the model's posts and
// state, the kinds recorded from its signal, and the snapshot read back from the cache. This path
// has to agree with the "/backend" prefix set in SetUp, or the request counts and the scripts
// would miss the model's traffic.
const QString backendLaunches = QStringLiteral("/backend/api/launches");

// The id lets a test tell a list it stored itself from one the backend served. The creation time
// is fixed and does not follow the test clock; a list's age comes from the time handed to the
// cache's store().
LaunchPost oldLaunch(const QString& id) {
    LaunchPost post;
    post.id = id;
    post.name = QStringLiteral("Old ") + id;
    post.discussionURLString = QStringLiteral("https://launch.test/") + id;
    post.createdAt = QDateTime(QDate(2026, 11, 1), QTime(12, 0), QTimeZone::utc());
    return post;
}

class NewLaunchesViewModelTest : public test::LaunchServicesFixture {
protected:
    void SetUp() override {
        LaunchServicesFixture::SetUp();
        pointAt({{"backend", "/backend"}});
        // Notes the kind at the moment of each signal, so a passing state such as loading is kept
        // although the task has ended by the time a test looks.
        QObject::connect(&model, &NewLaunchesViewModel::stateChanged,
                         [this] { states.push_back(model.state().kind()); });
    }

    // Runs the task to its end before returning. The empty token can never ask for a stop, so
    // checks right after this see the final result.
    void load(LaunchPeriod period, bool force) { test::runTask(model.load(period, force, {})); }
    std::size_t requests() const { return server.requests(backendLaunches).size(); }
    std::optional<ProductHuntCache::Snapshot> cached(LaunchPeriod period) {
        return test::runTask(cache.cached(period));
    }

    // Order matters: files needs storage, cache needs files and model needs cache. Members are
    // built from top to bottom and destroyed in reverse, so each outlives its user.
    StorageStatus storage;
    FileWriter files{storage};
    ProductHuntCache cache{std::nullopt, files};
    NewLaunchesViewModel model{cache, launches};
    std::vector<Kind> states;
};

TEST_F(NewLaunchesViewModelTest, AFetchedListIsCachedForADayAndARefreshFetchesAnyway) {
    EXPECT_EQ(model.state().kind(), Kind::idle);
    load(LaunchPeriod::week, false);
    EXPECT_EQ(states, (std::vector{Kind::loading, Kind::loaded}));
    ASSERT_FALSE(model.posts().empty());
    EXPECT_EQ(model.lastSyncedAt(), manual.clock.now());
    ASSERT_TRUE(cached(LaunchPeriod::week));
    EXPECT_EQ(cached(LaunchPeriod::week)->posts, model.posts());
    EXPECT_EQ(requests(), 1U);

    // Within the day the cached copy is shown with no request.
    manual.clock.advance(std::chrono::hours(23));
    // Copied before the load, to show that a cache hit keeps the time of the fetch, now 23 hours
    // old, and does not move to the present.
    const QDateTime storedAt = *model.lastSyncedAt();
    load(LaunchPeriod::week, false);
    EXPECT_EQ(requests(), 1U);
    EXPECT_EQ(model.lastSyncedAt(), storedAt);

    // A refresh fetches all the same; an equal list leaves the posts and state quiet, not the time.
    int postSignals = 0;
    QObject::connect(&model, &NewLaunchesViewModel::postsChanged, [&] { ++postSignals; });
    // Drops the kinds left by the first fetch. The list staying empty then proves that the refresh
    // signalled nothing, not even a passing loading.
    states.clear();
    load(LaunchPeriod::week, true);
    EXPECT_EQ(requests(), 2U);
    EXPECT_EQ(postSignals, 0);
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(model.lastSyncedAt(), manual.clock.now());
}

TEST_F(NewLaunchesViewModelTest, AnOlderListStaysWhenTheFetchFailsAndNoListMeansAFailure) {
    const QDateTime twoDaysAgo = manual.clock.now().addDays(-2);
    // Two days is past the day a cached copy lasts, so even an unforced load has to ask the
    // backend. Only the month is stored, which leaves the year with nothing to fall back on.
    test::runTask(cache.store({oldLaunch(QStringLiteral("1")), oldLaunch(QStringLiteral("2"))},
                              LaunchPeriod::month, twoDaysAgo));
    server.script(backendLaunches, standins::Script::answering(500));
    QStringList told;
    QObject::connect(&model, &NewLaunchesViewModel::refreshFailed,
                     [&](const QString& message) { told.append(message); });

    load(LaunchPeriod::month, false);
    EXPECT_EQ(model.state().kind(), Kind::loaded);
    EXPECT_EQ(model.posts().size(), 2U);
    EXPECT_EQ(model.lastSyncedAt(), twoDaysAgo);
    EXPECT_EQ(states, std::vector{Kind::loaded}) << "the error is not shown over the older list";
    // Instead it is told, on every failed refresh.
    load(LaunchPeriod::month, true);
    // One message comes from the unforced load and one from the forced load: both kinds of failed
    // fetch are told.
    EXPECT_EQ(told, QStringList(2, QStringLiteral("Product Hunt returned an unexpected response.")));
    EXPECT_EQ(model.posts().size(), 2U);

    load(LaunchPeriod::year, false);
    EXPECT_EQ(model.state(),
              kit::LoadState::failed(QStringLiteral("Product Hunt returned an unexpected response.")));

    // Once the backend answers again, the older list is replaced.
    server.clearScripts();
    // Not forced, yet it fetches: the failed attempts did not renew the stored time, so the
    // month's list still counts as two days old.
    load(LaunchPeriod::month, false);
    EXPECT_EQ(model.state().kind(), Kind::loaded);
    EXPECT_NE(model.posts().front().id, QStringLiteral("1"));
    EXPECT_EQ(cached(LaunchPeriod::month)->posts, model.posts());
}

TEST_F(NewLaunchesViewModelTest, OnlyTheLatestPeriodPublishesButEveryFetchIsCached) {
    // A refresh of this week is under way when the user switches to this year.
    auto week = model.load(LaunchPeriod::week, true, {});
    auto year = model.load(LaunchPeriod::year, false, {});
    // The week is run to its end first, but the year was asked for last. The week's result may
    // therefore reach the cache and not the model.
    test::runTask(std::move(week));
    test::runTask(std::move(year));
    ASSERT_TRUE(cached(LaunchPeriod::week));
    ASSERT_TRUE(cached(LaunchPeriod::year));
    EXPECT_EQ(model.posts(), cached(LaunchPeriod::year)->posts);
    // Gives the check above its meaning: with equal lists for both periods it could not tell which
    // load had published.
    EXPECT_NE(model.posts(), cached(LaunchPeriod::week)->posts);

    // A load whose task was cancelled leaves nothing behind.
    std::stop_source stop;
    auto cancelled = model.load(LaunchPeriod::month, false, stop.get_token());
    stop.request_stop();
    test::runTask(std::move(cancelled));
    EXPECT_EQ(model.posts(), cached(LaunchPeriod::year)->posts);
    EXPECT_FALSE(cached(LaunchPeriod::month));
}

} // namespace

TEST_F(NewLaunchesViewModelTest, ARefreshTheUserAskedForIsStoredEvenWhenItsPageStopsWaiting) {
    // The delay opens a gap between the request arriving and its answer, in which the stop has to
    // land.
    server.script(backendLaunches, standins::Script::delayed(200ms));
    std::stop_source page;
    auto refresh = model.load(LaunchPeriod::today, true, page.get_token());
    ASSERT_TRUE(test::spinUntil([&] { return requests() == 1; }));
    page.request_stop(); // the page goes while the feed is still answering
    // The awaited task ends without publishing, while the store happens on its own later. That is
    // why the cache is polled next and not read just once.
    test::runTask(std::move(refresh));
    EXPECT_TRUE(model.posts().empty());
    ASSERT_TRUE(test::spinUntil([&] { return cached(LaunchPeriod::today).has_value(); }, 5000))
        << "the refresh ran to its end and stored what it fetched";

    // A load the page made for itself still stops with it.
    server.script(backendLaunches, standins::Script::delayed(200ms));
    std::stop_source other;
    auto load = model.load(LaunchPeriod::year, false, other.get_token());
    // Two, because the server's count still includes the request for today.
    ASSERT_TRUE(test::spinUntil([&] { return requests() == 2; }));
    other.request_stop();
    test::runTask(std::move(load));
    test::drainEvents();
    EXPECT_FALSE(cached(LaunchPeriod::year));
}
