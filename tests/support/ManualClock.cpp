// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/ManualClock.h"

namespace tavlin::test {

ManualClock::ManualClock(QDateTime start, QTimeZone zone)
    : now_(std::move(start))
    , zone_(std::move(zone)) {}

// Cancels those still asleep, so no task is left waiting on a clock that is gone.
ManualClock::~ManualClock() {
    for (auto& [deadline, resolver] : sleepers_)
        resolver.cancel();
}

Task<void> ManualClock::sleep(std::chrono::milliseconds duration, std::stop_token token) {
    throwIfStopped(token);
    Completion<void> completion(token);
    sleepers_.emplace(now_.addMSecs(duration.count()), completion.resolver());
    co_await completion;
}

void ManualClock::advance(std::chrono::milliseconds by) {
    // Time jumps to its end before anyone wakes: after advancing 5 s, a sleeper due at 2 s reads 5
    // s from now().
    now_ = now_.addMSecs(by.count());
    while (!sleepers_.empty() && sleepers_.begin()->first <= now_) {
        sleepers_.begin()->second.resolve();
        sleepers_.erase(sleepers_.begin());
    }
}

// An entry can be settled before its deadline and stay in the map until advance() passes it, so
// settled ones are not counted.
std::size_t ManualClock::sleepers() const {
    std::size_t waiting = 0;
    for (const auto& [deadline, resolver] : sleepers_)
        waiting += resolver.isSettled() ? 0 : 1;
    return waiting;
}

} // namespace tavlin::test
