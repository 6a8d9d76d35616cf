// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Spaces the requests of one review crawl: starts at least `interval` apart (plus up to 80 ms of jitter),
// longer after the store limited us, and none at all after five limits in a row. A serialized service on
// the GUI thread; a slot is reserved before its wait, so concurrent callers get successive slots.

#include "core/Task.h"

#include <QDateTime>
#include <chrono>

namespace tavlin {

class Clock;
class Random;

class TreasureRequestPacer {
public:
    static constexpr int failuresBeforeStop = 5;
    static constexpr std::chrono::milliseconds maximumJitter{80};
    static constexpr std::chrono::milliseconds backoffStep{1500};
    static constexpr std::chrono::milliseconds longestBackoff{6000};

    explicit TreasureRequestPacer(std::chrono::milliseconds interval);
    TreasureRequestPacer(std::chrono::milliseconds interval, Clock& clock, Random& random);

    bool isStopped() const { return stopped_; }
    // True: send the request now. False: don't (the pacer has stopped, or the token has).
    Task<bool> acquire(std::stop_token token);
    void recordSuccess();
    // A request the store refused with its rate limit.
    void recordFailure();

private:
    std::chrono::milliseconds interval_;
    Clock& clock_;
    Random& random_;
    QDateTime nextSlot_; // invalid: the distant past
    int failures_ = 0;
    bool stopped_ = false;
};

} // namespace tavlin
