#pragma once
// The one source of time: the current instant, the local time zone and pauses. Tests put a manual clock
// in its place, so that no test waits out a pause.

#include "core/Task.h"

#include <QDateTime>
#include <QTimeZone>
#include <chrono>

namespace tavlin {

class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0; // in UTC
    virtual QTimeZone timeZone() const = 0;
    // Resumes after `duration` or, when the token stops first, with Cancelled.
    virtual Task<void> sleep(std::chrono::milliseconds duration, std::stop_token token) = 0;

    QDateTime localNow() const { return now().toTimeZone(timeZone()); }

    static Clock& shared();
    // Replaces the shared clock; the caller keeps ownership. nullptr restores the system clock.
    static void setShared(Clock* clock);
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    QTimeZone timeZone() const override;
    Task<void> sleep(std::chrono::milliseconds duration, std::stop_token token) override;
};

inline Task<void> sleepFor(std::chrono::milliseconds duration, std::stop_token token) {
    return Clock::shared().sleep(duration, std::move(token));
}

} // namespace tavlin
