// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The one source of time: the current instant, the local time zone and pauses. Tests put a manual clock
// in its place, so that no test waits out a pause.

#include "core/Task.h"

#include <QDateTime>
#include <QTimeZone>
#include <chrono>
#include <limits>

namespace tavlin {

class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0; // in UTC
    virtual QTimeZone timeZone() const = 0;
    // Resumes after `duration` or, when the token stops first, with Cancelled. The time is the computer's
    // running time: while it is suspended the pause stands still.
    virtual Task<void> sleep(std::chrono::milliseconds duration, std::stop_token token) = 0;

    // Pauses measured on the wall clock: they go on counting while the computer is suspended. They sleep
    // in steps of at most `wallClockCheck` and look at the clock again on every waking, so they end at most
    // one step after the moment has passed, also after a suspend.
    static constexpr std::chrono::milliseconds wallClockCheck = std::chrono::minutes(1);
    Task<void> sleepUntil(QDateTime moment, std::stop_token token);
    Task<void> sleepWallTime(std::chrono::milliseconds duration, std::stop_token token);

    QDateTime localNow() const { return now().toTimeZone(timeZone()); }

    static Clock& shared();
    // Replaces the shared clock; the caller keeps ownership. nullptr restores the system clock.
    static void setShared(Clock* clock);
};

class SystemClock final : public Clock {
public:
    // The longest single run of the platform timer, whose interval is an int of milliseconds (about 24.8
    // days); a longer sleep is several runs in a row.
    static constexpr std::chrono::milliseconds longestTimerRun{std::numeric_limits<int>::max()};

    QDateTime now() const override;
    QTimeZone timeZone() const override;
    Task<void> sleep(std::chrono::milliseconds duration, std::stop_token token) override;
};

inline Task<void> sleepFor(std::chrono::milliseconds duration, std::stop_token token) {
    return Clock::shared().sleep(duration, std::move(token));
}

} // namespace tavlin
