// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/StorePageGate.h"

#include "core/Random.h"
#include "store/TavlinOnlineAPIService.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

// Spacings of 2, 3, 1.5 and then 4 seconds.
class FixedSpacing final : public Random {
public:
    // The limits are milliseconds, and checking them here fails a test as soon as the gate asks
    // for another range. From the fourth draw on the answer is 4000, the upper limit.
    std::int64_t uniformInt(std::int64_t low, std::int64_t high) override {
        EXPECT_EQ(low, 1000);
        EXPECT_EQ(high, 4000);
        const std::int64_t values[] = {2000, 3000, 1500};
        return next_ < 3 ? values[next_++] : 4000;
    }

private:
    int next_ = 0;
};

enum class Outcome { waiting, granted, rateLimited, cancelled };

// `at` stays null while the caller waits and after a cancellation. It is set for a grant and for a
// refusal.
struct Caller {
    Outcome outcome = Outcome::waiting;
    QDateTime at;
};

// The tests drop the returned task and read `caller` later, so the result has to travel through
// the reference. The Caller must therefore outlive the wait. Both exceptions are caught here
// because nobody awaits the task to receive them.
Task<void> acquireInto(StorePageGate& gate, Caller& caller, std::stop_token token = {}) {
    try {
        co_await gate.acquire(token);
        caller.outcome = Outcome::granted;
        caller.at = Clock::shared().now();
    } catch (const StoreError& error) {
        EXPECT_EQ(error.kind(), TavlinOnlineAPIError::rateLimited);
        caller.outcome = Outcome::rateLimited;
        caller.at = Clock::shared().now();
    } catch (const Cancelled&) {
        caller.outcome = Outcome::cancelled;
    }
}

class StorePageGateTest : public testing::Test {
protected:
    // The constructor body runs after the members are built, so `spacing` exists when it becomes
    // the shared source. The destructor takes it out again before the members go, which leaves no
    // dangling pointer for the next test.
    StorePageGateTest() { Random::setShared(&spacing); }
    ~StorePageGateTest() override { Random::setShared(nullptr); }

    // Moving the clock alone resumes no coroutine that the event loop has to wake. Draining the
    // events lets those whose time has come run before the test reads their outcome.
    void advance(std::chrono::milliseconds by) {
        clock.clock.advance(by);
        test::drainEvents();
    }

    test::ScopedManualClock clock;
    FixedSpacing spacing;
    StorePageGate gate;
    // Members are initialised in order of declaration, so `clock` has to stay above this line.
    const QDateTime start = clock.clock.now();
};

} // namespace

// All three ask at time 0, and the gaps drawn are 2 s and 3 s. The slots fall at 0, 0 + 2 = 2 and
// 2 + 3 = 5 s, so the third is counted from the second slot and not from the moment of asking.
TEST_F(StorePageGateTest, SpacesSlotsFromThePreviousSlot) {
    Caller callers[3];
    for (auto& caller : callers)
        acquireInto(gate, caller);
    test::drainEvents();
    EXPECT_EQ(callers[0].outcome, Outcome::granted);
    EXPECT_EQ(callers[0].at, start);
    EXPECT_EQ(callers[1].outcome, Outcome::waiting);
    advance(2s);
    EXPECT_EQ(callers[1].at, start.addSecs(2));
    EXPECT_EQ(callers[2].outcome, Outcome::waiting);
    advance(3s);
    EXPECT_EQ(callers[2].outcome, Outcome::granted);
    EXPECT_EQ(callers[2].at, start.addSecs(5));
}

TEST_F(StorePageGateTest, ARateLimitRefusesEveryoneForNinetySeconds) {
    Caller first, sleeping[2];
    acquireInto(gate, first);
    for (auto& caller : sleeping)
        acquireInto(gate, caller);
    test::drainEvents();
    gate.recordRateLimit();
    // By 5 s both sleepers would have had their slots, at 2 s and 5 s. The limit recorded
    // meanwhile turns them into refusals.
    advance(5s);
    for (const auto& caller : sleeping)
        EXPECT_EQ(caller.outcome, Outcome::rateLimited);

    // 5 + 80 = 85 s, still inside the block. A new caller is refused at that moment instead of
    // being put to sleep until the block ends.
    advance(80s);
    Caller during;
    acquireInto(gate, during);
    test::drainEvents();
    EXPECT_EQ(during.outcome, Outcome::rateLimited);
    EXPECT_EQ(during.at, start.addSecs(85));

    advance(5s); // the block ends at 90 s
    Caller after;
    acquireInto(gate, after);
    test::drainEvents();
    EXPECT_EQ(after.outcome, Outcome::granted);
    EXPECT_GE(after.at, start.addSecs(90));
}

TEST_F(StorePageGateTest, AWaitingCallerCanBeCancelled) {
    Caller first, second;
    std::stop_source stop;
    acquireInto(gate, first);
    acquireInto(gate, second, stop.get_token());
    test::drainEvents();
    stop.request_stop();
    test::drainEvents();
    EXPECT_EQ(second.outcome, Outcome::cancelled);
}

TEST(StorePageHeaders, AskAsADesktopBrowserInEnglish) {
    const auto& headers = storePageHeaders();
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[0].first, "User-Agent");
    EXPECT_TRUE(headers[0].second.startsWith("Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7)"));
    EXPECT_EQ(headers[1], std::pair(QByteArray("Accept-Language"), QByteArray("en-US,en;q=0.9")));
}
