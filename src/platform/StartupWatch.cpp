// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/StartupWatch.h"

#include "core/Log.h"

namespace tavlin {

namespace {

// A separate thread sleeps on a condition variable until the window is shown, a stop is requested
// or the next deadline passes, and logs the current step at each missed deadline. The step and the
// shown flag are shared with the callers under the mutex.
constexpr auto betweenReminders = std::chrono::seconds(10);

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

StartupWatch::StartupWatch(std::chrono::milliseconds patience)
    : patience_(patience)
    , thread_([this](const std::stop_token& stop) { watch(stop); }) {}

StartupWatch::~StartupWatch() {
    // Also wakes the wait, which was given the stop token; the jthread then joins as it is
    // destroyed.
    thread_.request_stop();
}

void StartupWatch::waitingFor(const char* step) {
    const std::scoped_lock lock(mutex_);
    step_ = step;
}

void StartupWatch::windowShown() {
    {
        const std::scoped_lock lock(mutex_);
        shown_ = true;
    }
    wake_.notify_all();
}

void StartupWatch::watch(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    auto deadline = started_ + patience_;
    bool said = false;
    while (!stop.stop_requested()) {
        // Returns the predicate's value, so false means either a missed deadline or a stop.
        if (wake_.wait_until(lock, stop, deadline, [this] { return shown_; })) {
            if (said)
                qCWarning(logApp, "· the window is up, %.1f s after the start", secondsSince(started_));
            return;
        }
        if (stop.stop_requested())
            return;
        qCWarning(logApp, "… no window yet after %.0f s: the start is waiting for %s", secondsSince(started_),
                  step_);
        said = true;
        // Counted from the previous deadline: with 5 seconds of patience, reminders fall due at 5,
        // 15 and 25.
        deadline += betweenReminders;
    }
}

} // namespace tavlin
