// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/TreasureRequestPacer.h"

#include "core/Clock.h"
#include "core/Random.h"

#include <algorithm>

namespace tavlin {

// Hands out send times from one shared `nextSlot_`: acquire reserves a slot and sleeps until it
// comes, while recordFailure pushes the next slot back and, after enough failures with no success
// between them, stops the pacer for good.
TreasureRequestPacer::TreasureRequestPacer(std::chrono::milliseconds interval)
    : TreasureRequestPacer(interval, Clock::shared(), Random::shared()) {}

TreasureRequestPacer::TreasureRequestPacer(std::chrono::milliseconds interval, Clock& clock, Random& random)
    : interval_(interval)
    , clock_(clock)
    , random_(random) {}

Task<bool> TreasureRequestPacer::acquire(std::stop_token token) {
    if (stopped_ || token.stop_requested())
        co_return false;
    const QDateTime now = clock_.now();
    const QDateTime slot = nextSlot_.isValid() && nextSlot_ > now ? nextSlot_ : now;
    const auto jitter = random_.uniformInt(0, maximumJitter.count());
    nextSlot_ = slot.addMSecs(interval_.count() + jitter);
    if (slot > now) {
        try {
            co_await clock_.sleep(std::chrono::milliseconds(now.msecsTo(slot)), token);
        } catch (const Cancelled&) {
            co_return false;
        }
    }
    // The pacer can stop while this caller sleeps, so a slot that has come may still answer false.
    co_return !stopped_ && !token.stop_requested();
}

void TreasureRequestPacer::recordSuccess() {
    failures_ = 0;
}

void TreasureRequestPacer::recordFailure() {
    if (stopped_)
        return;
    ++failures_;
    if (failures_ >= failuresBeforeStop) {
        stopped_ = true;
        return;
    }
    // Failures 1 to 4 in a row give 1500, 3000, 4500 and 6000 ms.
    const auto backoff = std::min(backoffStep * failures_, longestBackoff);
    const QDateTime pushed = clock_.now().addMSecs(backoff.count());
    // Moves the slot only later; callers already asleep keep theirs.
    if (!nextSlot_.isValid() || nextSlot_ < pushed)
        nextSlot_ = pushed;
}

} // namespace tavlin
