// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/StorePageGate.h"

#include "core/Clock.h"
#include "core/Random.h"
#include "store/TavlinOnlineAPIService.h"

namespace tavlin {

namespace {

// Spaces out store page requests by handing out time slots. acquire() takes the next slot, sleeps
// until it comes, and then checks again whether the gate was blocked in the meantime;
// recordRateLimit() sets that block. The two time points are the only shared state, and an invalid
// one counts as already past.
bool isBefore(const QDateTime& now, const QDateTime& limit) {
    return limit.isValid() && now < limit;
}

} // namespace

Task<void> StorePageGate::acquire(std::stop_token token) {
    const QDateTime now = Clock::shared().now();
    if (isBefore(now, blockedUntil_))
        throw StoreError(TavlinOnlineAPIError::rateLimited);
    const QDateTime start = isBefore(now, nextSlot_) ? nextSlot_ : now;
    const auto spacing = std::chrono::milliseconds(
        Random::shared().uniformInt(std::chrono::milliseconds(shortestSpacing).count(),
                                    std::chrono::milliseconds(longestSpacing).count()));
    // Reserved before the sleep, so a caller arriving meanwhile queues behind this one. With an
    // idle gate at 0 s and a spacing of 3 s, the first caller goes at once and one at 1 s waits 2
    // s. A cancelled wait does not give its slot back.
    nextSlot_ = start.addMSecs(spacing.count());
    if (start > now)
        co_await Clock::shared().sleep(std::chrono::milliseconds(now.msecsTo(start)), token);
    throwIfStopped(token);
    if (isBefore(Clock::shared().now(), blockedUntil_))
        throw StoreError(TavlinOnlineAPIError::rateLimited);
}

void StorePageGate::recordRateLimit() {
    blockedUntil_ = Clock::shared().now().addSecs(cooldown.count());
    // Moves the next slot to the end of the block, but never earlier, so slots already reserved
    // beyond it keep their spacing.
    if (!nextSlot_.isValid() || nextSlot_ < blockedUntil_)
        nextSlot_ = blockedUntil_;
}

std::optional<QDateTime> StorePageGate::blockedUntil() const {
    if (!isBefore(Clock::shared().now(), blockedUntil_))
        return std::nullopt;
    return blockedUntil_;
}

const HttpHeaders& storePageHeaders() {
    static const HttpHeaders headers{
        {QByteArrayLiteral("User-Agent"),
         QByteArrayLiteral(
             "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like "
             "Gecko) Version/17.0 Safari/605.1.15")},
        {QByteArrayLiteral("Accept-Language"), QByteArrayLiteral("en-US,en;q=0.9")},
    };
    return headers;
}

} // namespace tavlin
