// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A clock that stands still until a test advances it; sleepers wake in deadline order.

#include "core/Clock.h"
#include "core/Completion.h"

#include <map>

namespace tavlin::test {

class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start = QDateTime(QDate(2026, 12, 1), QTime(9, 0), QTimeZone::utc()),
                         QTimeZone zone = QTimeZone::utc());
    ~ManualClock() override;

    QDateTime now() const override { return now_; }
    QTimeZone timeZone() const override { return zone_; }
    Task<void> sleep(std::chrono::milliseconds duration, std::stop_token token) override;

    void advance(std::chrono::milliseconds by);
    void setNow(QDateTime now) { now_ = std::move(now); }
    void setTimeZone(QTimeZone zone) { zone_ = std::move(zone); }
    std::size_t sleepers() const;

private:
    QDateTime now_;
    QTimeZone zone_;
    std::multimap<QDateTime, Completion<void>::Resolver> sleepers_;
};

// Installs a manual clock as the shared clock for one scope.
class ScopedManualClock {
public:
    ScopedManualClock() { Clock::setShared(&clock); }
    ~ScopedManualClock() { Clock::setShared(nullptr); }
    ManualClock clock;
};

} // namespace tavlin::test
