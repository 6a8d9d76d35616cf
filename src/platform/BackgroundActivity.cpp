// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/BackgroundActivity.h"

#include "core/Clock.h"
#include "core/Log.h"

#include <algorithm>

namespace tavlin {

// Runs a handler over and over in a task, with a randomly varied wait before each run, the first
// included. Starting hands the task copies of the schedule and handler, and stopping goes through
// the scope that holds it. A handler's failure is logged and the next round follows, while
// cancellation ends the loop.
BackgroundActivity::BackgroundActivity(std::chrono::milliseconds interval,
                                       std::chrono::milliseconds tolerance, Handler handler, Random& random)
    : schedule_{std::max(interval, std::chrono::milliseconds(1)), {}, &random}
    , handler_(std::move(handler)) {
    // The tolerance never lets a firing come at once or before the previous one.
    schedule_.tolerance = std::clamp(tolerance, std::chrono::milliseconds::zero(),
                                     schedule_.interval - std::chrono::milliseconds(1));
}

void BackgroundActivity::start() {
    if (running_)
        return;
    running_ = true;
    scope_.spawn([schedule = schedule_, handler = handler_](std::stop_token token) {
        return loop(schedule, handler, std::move(token));
    });
}

void BackgroundActivity::stop() {
    running_ = false;
    scope_.stop();
}

std::chrono::milliseconds BackgroundActivity::Schedule::nextDelay() const {
    // An interval of 1000 with a tolerance of 200 gives 800 to 1200 ms; the constructor's clamp
    // keeps the delay at 1 ms or more.
    const auto spread = random->uniformInt(-tolerance.count(), tolerance.count());
    return interval + std::chrono::milliseconds(spread);
}

Task<void> BackgroundActivity::loop(Schedule schedule, Handler handler, std::stop_token token) {
    for (;;) {
        co_await sleepFor(schedule.nextDelay(), token);
        try {
            co_await handler(token);
        } catch (const Cancelled&) {
            throw;
        } catch (const std::exception& error) {
            qCWarning(logTasks, "✕ background activity failed: %s", error.what());
        }
        // Ends the loop also when the handler finished or failed without noticing the stop.
        throwIfStopped(token);
    }
}

} // namespace tavlin
