// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/BackgroundActivity.h"

#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

// Always draws the same offset from the interval.
class FixedRandom final : public Random {
public:
    explicit FixedRandom(std::int64_t value)
        : value_(value) {}
    // Keeps the range it was asked for, so a test can check it, and holds the fixed value within
    // that range. Low must not exceed high, as std::clamp requires.
    std::int64_t uniformInt(std::int64_t low, std::int64_t high) override {
        bounds = {low, high};
        return std::clamp(value_, low, high);
    }
    std::pair<std::int64_t, std::int64_t> bounds;

private:
    std::int64_t value_;
};

// Lets the work stopped at the end of a test finish before the next one starts.
class BackgroundActivityTest : public testing::Test {
protected:
    void TearDown() override { test::drainEvents(); }
};

} // namespace

TEST_F(BackgroundActivityTest, FiresAfterIntervalWithinToleranceAndWaitsForTheHandler) {
    test::ScopedManualClock clock;
    FixedRandom random(-300'000); // the earliest moment the tolerance allows
    int firings = 0;
    // Empty until the handler first runs. Each firing puts its own resolver here, so each run has
    // to be resolved separately.
    std::optional<Completion<void>::Resolver> running;
    BackgroundActivity activity(
        900s, 300s,
        [&](std::stop_token token) -> Task<void> {
            ++firings;
            Completion<void> done(token);
            running = done.resolver();
            // The handler stays suspended here until the test resolves it, which is how a
            // long-running handler is imitated.
            co_await done;
        },
        random);
    activity.start();
    test::drainEvents();
    // The tolerance of 300 s is drawn in milliseconds, to both sides of the interval.
    EXPECT_EQ(random.bounds, std::make_pair(std::int64_t{-300'000}, std::int64_t{300'000}));

    // 900 s less the drawn 300 s is a wait of 600 s: nothing at 599 s, a firing one second later.
    clock.clock.advance(599s);
    test::drainEvents();
    EXPECT_EQ(firings, 0);
    clock.clock.advance(1s);
    test::drainEvents();
    EXPECT_EQ(firings, 1);

    clock.clock.advance(3600s); // the handler is still running: no second firing, no waiting sleeper
    test::drainEvents();
    EXPECT_EQ(firings, 1);
    EXPECT_EQ(clock.clock.sleepers(), 0u);

    // The next wait begins only when the handler ends, so a full 600 s is needed again. The hour
    // that passed meanwhile is not made up for with extra firings.
    running->resolve();
    test::drainEvents();
    clock.clock.advance(600s);
    test::drainEvents();
    EXPECT_EQ(firings, 2);
    running->resolve();
}

TEST_F(BackgroundActivityTest, FailingHandlerKeepsTheScheduleAndDestructionStopsIt) {
    test::ScopedManualClock clock;
    FixedRandom random(0);
    int firings = 0;
    auto activity = std::make_unique<BackgroundActivity>(
        10s, 0s,
        [&](std::stop_token) -> Task<void> {
            ++firings;
            // The co_return after the throw is never reached but makes the lambda a coroutine, so
            // that the exception ends up in the task instead of leaving the call itself.
            throw std::runtime_error("feed unreachable");
            co_return;
        },
        random);
    activity->start();
    activity->start(); // a second start changes nothing
    EXPECT_TRUE(activity->isRunning());
    // The first drain lets the activity begin its wait, the advance ends that wait, and the second
    // drain runs the handler. Three rounds of 10 s give three firings although each one throws.
    for (int i = 0; i < 3; ++i) {
        test::drainEvents();
        clock.clock.advance(10s);
        test::drainEvents();
    }
    EXPECT_EQ(firings, 3);

    // Destroyed in the middle of a wait. After the drain no sleeper may be left on the clock, and
    // 60 s more, enough for six firings, must bring none.
    activity.reset();
    test::drainEvents();
    EXPECT_EQ(clock.clock.sleepers(), 0u);
    clock.clock.advance(60s);
    test::drainEvents();
    EXPECT_EQ(firings, 3);
}

TEST_F(BackgroundActivityTest, StopEndsTheWaitAndStartBeginsAgain) {
    test::ScopedManualClock clock;
    FixedRandom random(0);
    int firings = 0;
    BackgroundActivity activity(
        10s, 5s,
        [&](std::stop_token) -> Task<void> {
            ++firings;
            co_return;
        },
        random);
    activity.start();
    test::drainEvents();
    activity.stop();
    // Reported at once, before the stopped wait has had a chance to unwind.
    EXPECT_FALSE(activity.isRunning());
    test::drainEvents();
    // Twice the 10 s wait, so a wait that outlived the stop would show up as a firing.
    clock.clock.advance(20s);
    test::drainEvents();
    EXPECT_EQ(firings, 0);

    // The new start counts a whole interval from here; nothing of the earlier wait carries over.
    activity.start();
    test::drainEvents();
    clock.clock.advance(10s);
    test::drainEvents();
    EXPECT_EQ(firings, 1);
}
