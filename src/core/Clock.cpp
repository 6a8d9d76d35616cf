// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Clock.h"

#include "core/Completion.h"
#include "core/Numbers.h"

#include <QTimer>
#include <algorithm>

namespace tavlin {

namespace {

// Provides the shared clock and builds long and wall-clock pauses from short timer runs. The
// system clock's sleep chains runs of a single-shot timer, while the wall-clock pauses call the
// virtual sleep in steps and read the time anew after each, so they work with a replacement clock
// as well. While set, this pointer wins over the system clock and must outlive its use.
Clock* replacement = nullptr;

// One run of a single-shot timer; `duration` fits the timer's int.
Task<void> timerRun(std::chrono::milliseconds duration, std::stop_token token) {
    Completion<void> completion(token);
    QPointer<QTimer> timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(duration >= std::chrono::seconds(10) ? Qt::CoarseTimer : Qt::PreciseTimer);
    // The timer is deleted on either way out, here after firing or below on cancellation.
    QObject::connect(timer, &QTimer::timeout, timer, [resolver = completion.resolver(), timer] {
        resolver.resolve();
        timer->deleteLater();
    });
    completion.onCancel([timer] {
        if (timer)
            timer->deleteLater();
    });
    timer->start(int(duration.count()));
    co_await completion;
}

// `deadline` in milliseconds since 1970, so that the farthest moment still compares.
Task<void> sleepUntilWallTime(Clock& clock, qint64 deadline, std::stop_token token) {
    const auto left = [&clock, deadline] {
        // Measured anew each time: with 150 seconds left and no suspend, the steps are about 60,
        // 60 and 30 seconds.
        return std::chrono::milliseconds(saturatingSubtract(deadline, clock.now().toMSecsSinceEpoch()));
    };
    auto remaining = left();
    // Sleeps at least once, for zero milliseconds if the moment has passed.
    do {
        co_await clock.sleep(std::clamp(remaining, std::chrono::milliseconds::zero(), Clock::wallClockCheck),
                             token);
        remaining = left();
    } while (remaining > std::chrono::milliseconds::zero());
}

} // namespace

Clock& Clock::shared() {
    static SystemClock system;
    return replacement ? *replacement : system;
}

void Clock::setShared(Clock* clock) {
    replacement = clock;
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTimeUtc();
}

QTimeZone SystemClock::timeZone() const {
    return QTimeZone::systemTimeZone();
}

Task<void> SystemClock::sleep(std::chrono::milliseconds duration, std::stop_token token) {
    throwIfStopped(token);
    auto remaining = std::max(duration, std::chrono::milliseconds::zero());
    do {
        // A sleep of 30 days, 2,592,000,000 ms, takes one run of 2,147,483,647 ms and one of
        // 444,516,353 ms.
        const auto run = std::min(remaining, longestTimerRun);
        co_await timerRun(run, token);
        remaining -= run;
    } while (remaining > std::chrono::milliseconds::zero());
}

Task<void> Clock::sleepUntil(QDateTime moment, std::stop_token token) {
    // An invalid moment counts as now.
    return sleepUntilWallTime(
        *this, moment.isValid() ? moment.toMSecsSinceEpoch() : now().toMSecsSinceEpoch(), std::move(token));
}

Task<void> Clock::sleepWallTime(std::chrono::milliseconds duration, std::stop_token token) {
    return sleepUntilWallTime(*this, saturatingAdd<qint64>(now().toMSecsSinceEpoch(), duration.count()),
                              std::move(token));
}

} // namespace tavlin
