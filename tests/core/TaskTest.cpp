// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/BoundedGroup.h"
#include "core/Offload.h"
#include "core/TaskScope.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"

#include <atomic>
#include <map>
#include <memory>
#include <thread>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

// Members go in reverse order, so `state` drops its reference before `scope` is destroyed and
// stops its tasks. A task that still needs the int after that must hold its own shared_ptr to it.
struct Owner {
    TaskScope scope;
    std::shared_ptr<int> state = std::make_shared<int>(0);
};

// Sleeps for an hour; a stop adds one to `cancelled`.
auto sleeperCounting(int& cancelled) {
    // The closure keeps only a reference, so the counter must outlive the tasks spawned from it.
    // Because Cancelled is swallowed, each of these tasks ends normally after a stop.
    return [&cancelled](std::stop_token token) -> Task<void> {
        try {
            co_await sleepFor(1h, token);
        } catch (const Cancelled&) {
            ++cancelled;
        }
    };
}

} // namespace

TEST(Tasks, DestroyedScopeCancelsSleepAndNeverTouchesItsOwner) {
    test::ScopedManualClock manual;
    bool cancelled = false;
    bool reachedOwner = false;
    auto owner = std::make_unique<Owner>();
    // The flags are locals of the test and outlive the owner. The int belongs to the owner, so the
    // closure takes a shared_ptr copy instead of a reference into the object that is about to go.
    owner->scope.spawn(
        [&cancelled, &reachedOwner, state = owner->state](std::stop_token token) -> Task<void> {
            try {
                co_await sleepFor(10min, token);
                reachedOwner = true;
                ++*state;
            } catch (const Cancelled&) {
                cancelled = true;
                // Rethrowing makes the task itself end with Cancelled, where the tasks of
                // sleeperCounting end normally. A scope has to accept both endings.
                throw;
            }
        });
    // No event has been processed since the spawn, so this also shows that spawn runs a coroutine
    // up to its first suspension before it returns.
    EXPECT_EQ(manual.clock.sleepers(), 1u);
    owner.reset();
    EXPECT_FALSE(cancelled) << "a stop never resumes the coroutine inline";
    ASSERT_TRUE(test::spinUntil([&] { return cancelled; }));
    // Moves well past the 10 minutes asked for. A sleep left behind on the clock would fire now,
    // and draining the events would let it set `reachedOwner`.
    manual.clock.advance(20min);
    test::drainEvents();
    EXPECT_FALSE(reachedOwner);
}

TEST(Tasks, ManualClockWakesSleepersWithoutWaiting) {
    test::ScopedManualClock manual;
    TaskScope scope;
    int woke = 0;
    scope.spawn([&](std::stop_token token) -> Task<void> {
        co_await sleepFor(30s, token);
        ++woke;
        co_await sleepFor(30s, token);
        ++woke;
    });
    // 29 s and then 1 s reach the 30 s deadline exactly: one second short must not wake the
    // sleeper, and the deadline itself must.
    manual.clock.advance(29s);
    // Gives a wrongly queued wake-up the chance to run. Without it the zero below would prove
    // nothing, as resumptions come through the event loop.
    test::drainEvents();
    EXPECT_EQ(woke, 0);
    manual.clock.advance(1s);
    // `woke` becomes 1 in the same resumption that starts the second sleep, so that sleep is on
    // the clock once this returns. Advancing earlier would move time before its deadline had been
    // set.
    ASSERT_TRUE(test::spinUntil([&] { return woke == 1; }));
    manual.clock.advance(30s);
    ASSERT_TRUE(test::spinUntil([&] { return woke == 2; }));
}

TEST(Tasks, SystemClockSleepsAndStopsEarly) {
    std::stop_source source;
    const auto started = std::chrono::steady_clock::now();
    test::runTask(SystemClock().sleep(20ms, source.get_token()));
    // The bound lies one millisecond under the 20 ms asked for, which leaves room for rounding
    // between the timer and steady_clock.
    EXPECT_GE(std::chrono::steady_clock::now() - started, 19ms);

    TaskScope scope;
    bool cancelled = false;
    scope.spawn([&](std::stop_token token) -> Task<void> {
        try {
            co_await SystemClock().sleep(1h, token);
        } catch (const Cancelled&) {
            cancelled = true;
        }
    });
    scope.stop();
    // The sleep would take an hour of real time, so only the stop can set the flag while this
    // waits.
    EXPECT_TRUE(test::spinUntil([&] { return cancelled; }));
}

TEST(Tasks, ASleepLongerThanTheTimerTakesNeitherWrapsNorEndsEarly) {
    // 2^31 ms and more (about 35,800 minutes) no longer fit the timer's int: it would fire at once.
    TaskScope scope;
    bool woke = false;
    bool cancelled = false;
    // The first value is just past a single timer run. The second, cut to 32 bits, would turn
    // negative: 3,000,000,000 - 4,294,967,296 = -1,294,967,296. The last would overflow if
    // anything were added to it, such as the current time.
    for (const auto duration : {SystemClock::longestTimerRun + 1ms,
                                std::chrono::milliseconds(3'000'000'000LL), std::chrono::milliseconds::max()})
        scope.spawn([&, duration](std::stop_token token) -> Task<void> {
            try {
                co_await SystemClock().sleep(duration, token);
                woke = true;
            } catch (const Cancelled&) {
                cancelled = true;
            }
        });
    // A short sleep started after them wakes after any of them that fired at once.
    bool shortWoke = false;
    scope.spawn([&](std::stop_token token) -> Task<void> {
        co_await SystemClock().sleep(20ms, token);
        shortWoke = true;
    });
    ASSERT_TRUE(test::spinUntil([&] { return shortWoke; }));
    EXPECT_FALSE(woke);
    scope.stop();
    // The three long sleeps share this flag, so the first one to be cancelled satisfies the wait.
    EXPECT_TRUE(test::spinUntil([&] { return cancelled; }));
    EXPECT_FALSE(woke);
}

TEST(Tasks, AWallTimePauseEndsSoonAfterItsMomentAlsoWhenTheComputerSlept) {
    test::ScopedManualClock manual;
    TaskScope scope;
    bool woke = false;
    scope.spawn([&](std::stop_token token) -> Task<void> {
        // The pause is asked for through the shared clock, yet the manual clock below drives it:
        // ScopedManualClock stands in for the shared one while it lives.
        co_await Clock::shared().sleepWallTime(30min, token);
        woke = true;
    });
    // Suspended for an hour: the wall clock jumps, the running time does not.
    manual.clock.setNow(manual.clock.now().addSecs(3600));
    test::drainEvents();
    // The wall clock is already 30 minutes past the target, but a jump alone wakes nobody. The
    // pause notices it at its next check, which comes only when running time advances by
    // `wallClockCheck`.
    EXPECT_FALSE(woke);
    manual.clock.advance(Clock::wallClockCheck);
    EXPECT_TRUE(test::spinUntil([&] { return woke; }));

    // Without a suspend it lasts its whole time, however many checks that takes.
    woke = false;
    scope.spawn([&](std::stop_token token) -> Task<void> {
        co_await Clock::shared().sleepWallTime(std::chrono::hours(24 * 400), token);
        woke = true;
    });
    for (int check = 0; check < 3; ++check) {
        // Each check ends one sleep and begins another. Waiting for the new sleeper before
        // advancing again keeps a step from passing while nothing is registered to see it.
        ASSERT_TRUE(test::spinUntil([&] { return manual.clock.sleepers() == 1; }));
        manual.clock.advance(Clock::wallClockCheck);
    }
    test::drainEvents();
    EXPECT_FALSE(woke);
    manual.clock.advance(std::chrono::hours(24 * 400));
    EXPECT_TRUE(test::spinUntil([&] { return woke; }));
}

TEST(Tasks, OffloadReturnsValuesAndErrorsOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::stop_source source;
    // The job returns its own thread's id along with the value, which is how the test can tell
    // that it did not run on the calling thread.
    auto [value, workerThread] = test::runTask(
        offload(source.get_token(), [] { return std::pair{6 * 7, std::this_thread::get_id()}; }));
    EXPECT_EQ(value, 42);
    EXPECT_NE(workerThread, mainThread);

    // The exception is thrown on the worker and must travel with the task: it surfaces where the
    // task is run, not where offload is called.
    auto failing = offload(source.get_token(), []() -> int { throw std::runtime_error("bad input"); });
    EXPECT_THROW(test::runTask(std::move(failing)), std::runtime_error);
    EXPECT_NO_THROW(test::runTask(offload(source.get_token(), [] {})));
}

TEST(Tasks, DestroyedScopeDuringOffloadDropsTheResultAndLetsTheJobEnd) {
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    std::atomic<bool> jobSawStop{false};
    bool resumedWithValue = false;
    bool cancelled = false;
    auto owner = std::make_unique<Owner>();
    owner->scope.spawn([&](std::stop_token token) -> Task<void> {
        try {
            // The job may outlive the coroutine that awaits it, so it captures nothing from the
            // coroutine's frame, only atomics that belong to the test.
            co_await offload(token, [&started, &release, &jobSawStop](std::stop_token jobToken) {
                started = true;
                // Blocks the worker for as long as the value is false. This holds the job at a
                // known point while the owner is destroyed.
                release.wait(false);
                jobSawStop = jobToken.stop_requested();
                return std::vector<int>(1000, 7);
            });
            resumedWithValue = true;
        } catch (const Cancelled&) {
            cancelled = true;
        }
    });
    ASSERT_TRUE(test::spinUntil([&] { return started.load(); }));
    owner.reset();
    // The job is still blocked here, so the awaiting coroutine must get Cancelled without waiting
    // for the job to end.
    ASSERT_TRUE(test::spinUntil([&] { return cancelled; }));
    release = true;
    release.notify_all();
    // The job uses atomics on this stack, so it must have ended before the test returns. Its
    // result is complete by then as well, and the drain that follows would deliver it if it had
    // not been dropped.
    workerPool().waitForDone();
    test::drainEvents();
    EXPECT_TRUE(jobSawStop);
    EXPECT_FALSE(resumedWithValue);
}

TEST(Tasks, BoundedMapKeepsOrderAndNeverExceedsItsLimit) {
    test::ScopedManualClock manual;
    int inFlight = 0;
    int peak = 0;
    std::vector<int> inputs{5, 1, 4, 2, 3, 6, 7};
    std::stop_source source;
    // With a limit of 3, jobs 5, 1 and 4 start first. Job 1 ends at 1 s and lets 2 in, which ends
    // at 3 s; 3 then runs until 6 s, 6 from 4 s to 10 s, and 7 from 5 s to 12 s. Jobs thus end in
    // another order than their inputs, while the results must keep the input order.
    auto task = boundedMap(inputs, 3, source.get_token(), [&](int n, std::stop_token token) -> Task<int> {
        // Counted before the first suspension, so a job counts from the moment it starts. Plain
        // ints are enough because the jobs share one thread.
        peak = std::max(peak, ++inFlight);
        co_await sleepFor(std::chrono::seconds(n), token);
        --inFlight;
        co_return n * 10;
    });
    bool finished = false;
    std::vector<int> results;
    // The closure is a temporary that dies with this statement while the coroutine lives on. It
    // therefore captures nothing and takes what it needs as parameters, which are kept in the
    // coroutine's frame.
    auto driver = [](auto t, bool& flag, std::vector<int>& out) -> Task<void> {
        out = co_await t;
        flag = true;
    }(std::move(task), finished, results);
    for (int second = 0; second < 20 && !finished; ++second) {
        // Draining first lets resumed jobs register their next sleep before time moves on. The
        // whole run takes 12 simulated seconds, so 20 rounds are enough.
        test::drainEvents();
        manual.clock.advance(1s);
    }
    ASSERT_TRUE(test::spinUntil([&] { return finished; }));
    EXPECT_EQ(results, (std::vector<int>{50, 10, 40, 20, 30, 60, 70}));
    // Equality checks both sides: the limit is never passed, and it is really reached.
    EXPECT_EQ(peak, 3);
}

TEST(Tasks, BoundedMapStopsOnFirstFailureAndWaitsForStartedJobs) {
    test::ScopedManualClock manual;
    std::vector<int> started;
    std::stop_source source;
    // Jobs 1 and 2 fill the limit. Job 1 throws at 1 s while job 2 sleeps until 2 s, so there is a
    // second in which the failure is known but the batch must stay open.
    auto task = boundedMap(std::vector<int>{1, 2, 3, 4}, 2, source.get_token(),
                           [&](int n, std::stop_token token) -> Task<int> {
                               started.push_back(n);
                               co_await sleepFor(std::chrono::seconds(n), token);
                               if (n == 1)
                                   throw std::runtime_error("region failed");
                               co_return n;
                           });
    bool threw = false;
    auto driver = [](auto t, bool& flag) -> Task<void> {
        try {
            co_await t;
        } catch (const std::runtime_error&) {
            flag = true;
        }
    }(std::move(task), threw);
    test::drainEvents();
    manual.clock.advance(1s);
    test::drainEvents();
    EXPECT_FALSE(threw) << "the job still running holds the batch open";
    manual.clock.advance(1s);
    ASSERT_TRUE(test::spinUntil([&] { return threw; }));
    EXPECT_EQ(started, (std::vector<int>{1, 2})) << "inputs after the failure are skipped";
}

TEST(Tasks, StoppedBoundedMapEndsWithCancelledAfterItsJobs) {
    test::ScopedManualClock manual;
    TaskScope scope;
    int jobsCancelled = 0;
    bool mapCancelled = false;
    scope.spawn([&](std::stop_token token) -> Task<void> {
        try {
            // The limit of 4 exceeds the three inputs, so all the jobs are asleep when the stop
            // comes.
            co_await boundedMap(std::vector<int>{1, 2, 3}, 4, token,
                                [&](int, std::stop_token jobToken) -> Task<int> {
                                    try {
                                        co_await sleepFor(1h, jobToken);
                                    } catch (const Cancelled&) {
                                        ++jobsCancelled;
                                        throw;
                                    }
                                    co_return 0;
                                });
        } catch (const Cancelled&) {
            mapCancelled = true;
        }
    });
    scope.stop();
    ASSERT_TRUE(test::spinUntil([&] { return mapCancelled; }));
    // Checked as soon as the map has ended, with no further draining: all three jobs must have
    // finished their own handling before the map reports Cancelled.
    EXPECT_EQ(jobsCancelled, 3);
}

TEST(Tasks, AResultThatArrivedJustBeforeTheStopIsDropped) {
    auto owner = std::make_unique<Owner>();
    bool resumedWithValue = false;
    bool cancelled = false;
    std::optional<Completion<int>::Resolver> resolver;
    owner->scope.spawn([&](std::stop_token token) -> Task<void> {
        Completion<int> completion(token);
        // Runs inside spawn, before the first suspension, so the optional is filled by the time
        // the test body uses it.
        resolver = completion.resolver();
        try {
            co_await completion;
            resumedWithValue = true;
        } catch (const Cancelled&) {
            cancelled = true;
        }
    });
    resolver->resolve(7); // the resumption is queued...
    owner.reset();        // ...and the owner goes before it runs
    // Waits for either outcome, so a wrongly delivered value ends the wait at once and fails the
    // checks below.
    ASSERT_TRUE(test::spinUntil([&] { return cancelled || resumedWithValue; }));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(resumedWithValue);
}

TEST(Tasks, AChildScopeStopsAloneOrWithItsParent) {
    test::ScopedManualClock manual;
    auto parent = std::make_unique<TaskScope>();
    int cancelled = 0;
    auto sleeper = sleeperCounting(cancelled);
    parent->spawn(sleeper);
    auto first = parent->child();
    first->spawn(sleeper);
    first.reset();
    ASSERT_TRUE(test::spinUntil([&] { return cancelled == 1; }));
    EXPECT_FALSE(parent->token().stop_requested()) << "a child's stop stays in the child";

    auto second = parent->child();
    second->stop();
    EXPECT_FALSE(second->token().stop_requested()) << "a child stopped alone starts afresh";
    second->spawn(sleeper);
    // The child outlives its parent here. The count goes from 1 to 3: the parent's own sleeper and
    // the one in `second`.
    parent.reset();
    ASSERT_TRUE(test::spinUntil([&] { return cancelled == 3; }));
    second->stop();
    EXPECT_TRUE(second->token().stop_requested()) << "the child of a stopped scope stays stopped";
}

TEST(Tasks, ABoundedMapPausesAfterEveryFewEndsButNotAfterTheLastStart) {
    test::ScopedManualClock clock;
    std::vector<int> started;
    std::map<int, Completion<void>::Resolver> pending;
    bool done = false;
    auto job = [&started, &pending](int index, std::stop_token) -> Task<int> {
        started.push_back(index);
        // The token belongs to no stop source, so a job can end only through its resolver and the
        // test decides the order of the ends.
        Completion<void> completion{std::stop_token{}};
        pending.emplace(index, completion.resolver());
        co_await completion;
        co_return index;
    };
    auto pause = [](std::stop_token token) { return sleepFor(800ms, token); };
    auto run = [&]() -> Task<void> {
        const std::vector<int> results = co_await boundedMap(std::vector<int>{0, 1, 2, 3}, 2, {}, job, pause);
        EXPECT_EQ(results, (std::vector<int>{0, 1, 2, 3}));
        done = true;
    };
    // Nothing drains events before `finish(0)`, so the first two jobs must already have stored
    // their resolvers here; `pending.at` would throw otherwise. The variable keeps the running
    // task alive.
    auto running = run();
    const auto finish = [&](int index) {
        pending.at(index).resolve();
        test::drainEvents();
    };
    finish(0); // the first to end starts the third at once
    finish(1); // the second pauses before it lets the fourth start
    finish(2); // meanwhile the third's end starts the fourth
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(clock.clock.sleepers(), 1u);
    finish(3); // the fourth is the second pair's end, and nothing waits to start: no pause
    EXPECT_EQ(clock.clock.sleepers(), 1u);
    // All four jobs have ended, but the pause begun after the second end is still asleep, and the
    // map finishes only once that is over.
    EXPECT_FALSE(done);
    clock.clock.advance(800ms);
    test::drainEvents();
    EXPECT_TRUE(done);
}

// Scopes of services outlive the windows; quitting must end their work while
// the event loop can still resume it, and keep anything from starting afresh.
TEST(Tasks, QuittingStopsEveryScopeForGood) {
    test::ScopedManualClock manual;
    TaskScope service;
    TaskScope restarted;
    int cancelled = 0;
    auto sleeper = sleeperCounting(cancelled);
    service.spawn(sleeper);
    restarted.spawn(sleeper);
    ASSERT_EQ(manual.clock.sleepers(), 2u);

    // A static call: it reaches both scopes without being given them.
    TaskScope::stopAllForQuit();
    EXPECT_TRUE(TaskScope::quitToken().stop_requested());
    ASSERT_TRUE(test::spinUntil([&] { return cancelled == 2; }));

    // Elsewhere a stopped scope starts afresh with a new token. After quitting, this stop must not
    // revive it.
    restarted.stop();
    TaskScope madeAfterwards;
    for (TaskScope* scope : {&service, &restarted, &madeAfterwards}) {
        EXPECT_TRUE(scope->token().stop_requested());
        // Spawning still works after the quit, but the task gets a stopped token and its sleep
        // ends with Cancelled. Three more tasks bring the count from 2 to 5.
        scope->spawn(sleeper);
    }
    ASSERT_TRUE(test::spinUntil([&] { return cancelled == 5; }));
    EXPECT_EQ(manual.clock.sleepers(), 0u);
}
