#include "core/Clock.h"

#include "core/Completion.h"

#include <QTimer>

namespace tavlin {

namespace {
Clock* replacement = nullptr;
}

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
    Completion<void> completion(token);
    QPointer<QTimer> timer = new QTimer;
    timer->setSingleShot(true);
    timer->setTimerType(duration >= std::chrono::seconds(10) ? Qt::CoarseTimer : Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [resolver = completion.resolver(), timer] {
        resolver.resolve();
        timer->deleteLater();
    });
    completion.onCancel([timer] {
        if (timer)
            timer->deleteLater();
    });
    timer->start(std::max(duration, std::chrono::milliseconds::zero()));
    co_await completion;
}

} // namespace tavlin
