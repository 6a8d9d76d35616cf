/*
 * Runs numbered requests in a few parallel chains, each link starting the next free index. The
 * state the chains share counts what was handed out, finished and is still running, and the caller
 * resumes when the running count falls to zero. Stopping only cuts pauses short: the remaining
 * indexes still go out, so a request has to watch for the stop itself.
 */
#include "research/planning/PacedRequests.h"

#include "core/Clock.h"
#include "core/Completion.h"
#include "core/Random.h"

#include <memory>

namespace tavlin {

namespace {

struct PacedRun {
    PacedRun(std::size_t count, int maxConcurrent, PauseRange pause,
             std::function<Task<void>(std::size_t)> request, std::stop_token token)
        : count(count)
        , maxConcurrent(std::size_t(maxConcurrent))
        , pause(pause)
        , request(std::move(request))
        , token(std::move(token)) {}

    std::size_t count;
    std::size_t maxConcurrent;
    PauseRange pause;
    std::function<Task<void>(std::size_t)> request;
    std::stop_token token;
    std::size_t next = 0;
    std::size_t finished = 0;
    std::size_t running = 0;
    // Given an empty token, so a stop cannot end the wait while requests still run.
    Completion<void> allDone{std::stop_token{}};
    Completion<void>::Resolver done = allDone.resolver();
};

Task<void> pauseAWhile(PauseRange range, std::stop_token token) {
    const auto millis = Random::shared().uniformInt(range.low.count(), range.high.count());
    // Letting `Cancelled` out would skip the decrement in `runOne`, and `runPaced` would wait
    // forever.
    try {
        co_await sleepFor(std::chrono::milliseconds(millis), token);
    } catch (const Cancelled&) {
    }
}

Task<void> runOne(std::shared_ptr<PacedRun> run, std::size_t index) {
    ++run->running;
    co_await run->request(index);
    ++run->finished;
    // With a limit of 3, the third and sixth finish pause while the other chains go on.
    if (run->next < run->count && run->finished % run->maxConcurrent == 0)
        co_await pauseAWhile(run->pause, run->token);
    // Another request may have taken the last index while this one paused.
    if (run->next < run->count) {
        const std::size_t following = run->next++;
        // Started before this chain gives up its count, so `running` cannot touch zero while
        // indexes remain.
        runOne(run, following);
    }
    if (--run->running == 0)
        run->done.resolve();
}

} // namespace

Task<void> runPaced(std::size_t count, int maxConcurrent, PauseRange pause,
                    std::function<Task<void>(std::size_t)> request, std::stop_token token) {
    // A negative limit would turn into a huge unsigned one and start everything at once.
    if (count == 0 || maxConcurrent < 1)
        co_return;
    auto run = std::make_shared<PacedRun>(count, maxConcurrent, pause, std::move(request), std::move(token));
    const std::size_t first = std::min(count, run->maxConcurrent);
    run->next = first;
    // The launcher counts as running, so that a request that finishes at once does not end the run.
    run->running = 1;
    for (std::size_t index = 0; index < first; ++index)
        runOne(run, index);
    if (--run->running == 0)
        run->done.resolve();
    co_await run->allDone;
}

} // namespace tavlin
