// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/TreasureRequestPacer.h"

#include "core/Random.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

// Jitter drawn as the largest value, so the spacing is the upper bound.
class LargestJitter final : public Random {
public:
    // The lower bound is ignored, which makes the waits exact numbers that the tests can compare.
    std::int64_t uniformInt(std::int64_t, std::int64_t high) override { return high; }
};

// An empty granted means no answer yet, which is different from false, a refusal.
struct Started {
    std::optional<bool> granted;
    qint64 atMs = -1;
};

class TreasureRequestPacerTest : public testing::Test {
protected:
    // The tests drop the returned task and read the answer from `started`, which is held by
    // reference and so must outlive the wait.
    Task<void> acquireInto(Started& started, std::stop_token token = {}) {
        started.granted = co_await pacer.acquire(token);
        started.atMs = origin.msecsTo(clock.now());
    }

    // Moves the clock in small steps until no caller sleeps any more.
    void runClock() {
        test::drainEvents();
        // The slots tested are multiples of 10 ms, so this step hits them exactly. 2000 steps, 20
        // s, bound the loop if a caller never wakes.
        for (int step = 0; step < 2000 && clock.sleepers() > 0; ++step) {
            clock.advance(10ms);
            test::drainEvents();
        }
    }

    // How long a fresh caller waits now.
    qint64 nextWaitMs() {
        // Asking takes a slot, so each call moves the next one on.
        const QDateTime before = clock.now();
        Started started;
        acquireInto(started);
        runClock();
        EXPECT_EQ(started.granted, true);
        return before.msecsTo(clock.now());
    }

    // The pacer is built from the clock and the jitter, so they come before it.
    test::ManualClock clock;
    LargestJitter jitter;
    QDateTime origin = clock.now();
    TreasureRequestPacer pacer{250ms, clock, jitter};
};

} // namespace

TEST_F(TreasureRequestPacerTest, ConcurrentCallersGetSuccessiveSlots) {
    Started first, second, third;
    acquireInto(first);
    acquireInto(second);
    acquireInto(third);
    test::drainEvents();
    EXPECT_EQ(first.granted, true) << "the first slot is now";
    EXPECT_EQ(first.atMs, 0);
    runClock();
    EXPECT_EQ(second.granted, true);
    // With the largest jitter, the 250 ms spacing becomes 330 ms, and the third caller waits for
    // two of them.
    EXPECT_EQ(second.atMs, 330);
    EXPECT_EQ(third.granted, true);
    EXPECT_EQ(third.atMs, 660);
}

TEST_F(TreasureRequestPacerTest, RateLimitsBackOffAndFiveInARowStop) {
    EXPECT_EQ(nextWaitMs(), 0);
    pacer.recordFailure();
    EXPECT_EQ(nextWaitMs(), 1500);
    // The slot granted in between did not reset the count: one failure before and three here make
    // four.
    pacer.recordFailure();
    pacer.recordFailure();
    pacer.recordFailure();
    EXPECT_EQ(nextWaitMs(), 6000) << "the fourth failure backs off six seconds";
    EXPECT_FALSE(pacer.isStopped());
    // Without this reset the four failures below would bring the row to eight, past the limit of
    // five.
    pacer.recordSuccess();
    for (int failure = 0; failure < 4; ++failure)
        pacer.recordFailure();
    EXPECT_FALSE(pacer.isStopped()) << "a success starts the count again";
    pacer.recordFailure();
    EXPECT_TRUE(pacer.isStopped());
    Started refused;
    acquireInto(refused);
    test::drainEvents();
    EXPECT_EQ(refused.granted, false);
    EXPECT_EQ(clock.sleepers(), 0u) << "a stopped pacer answers at once";
}

TEST_F(TreasureRequestPacerTest, ABackoffNeverBringsALaterSlotForward) {
    Started reserved[30];
    for (auto& started : reserved)
        acquireInto(started); // reserves slots up to 29 × 330 ms ahead
    test::drainEvents();
    // The next free slot is at 30 × 330 = 9900 ms. Had the backoff replaced it with 1500 ms, the
    // last wait, counted from 9570 ms, would not be 330.
    pacer.recordFailure(); // 1.5 s is nearer than the slots already handed out
    runClock();
    EXPECT_EQ(reserved[29].atMs, 29 * 330);
    EXPECT_EQ(nextWaitMs(), 330);
}

TEST_F(TreasureRequestPacerTest, ACallerStoppedWhileWaitingIsRefused) {
    Started first, waiting;
    std::stop_source stop;
    // The first caller takes the immediate slot, so the second has to sleep. The clock never moves
    // here, so only the stop can end that sleep.
    acquireInto(first);
    acquireInto(waiting, stop.get_token());
    test::drainEvents();
    stop.request_stop();
    test::drainEvents();
    EXPECT_EQ(waiting.granted, false);
}
