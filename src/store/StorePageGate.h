// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The pacer of store web page requests, and only of them: slots spaced by a random 1 to 4 seconds,
// counted from the previous slot, and none at all for 90 seconds after the store limited us. A
// serialized service on the GUI thread; acquire() lets others reserve slots while it sleeps.

#include "core/Task.h"
#include "platform/HttpClient.h"

#include <QDateTime>
#include <chrono>
#include <optional>

namespace tavlin {

class StorePageGate {
public:
    static constexpr std::chrono::seconds cooldown{90};
    static constexpr std::chrono::seconds shortestSpacing{1};
    static constexpr std::chrono::seconds longestSpacing{4};

    StorePageGate() = default;

    // Returns when one store page may be requested. Throws StoreError(rateLimited) during a block (also
    // one that began while waiting), Cancelled when the token stops.
    Task<void> acquire(std::stop_token token);
    // Starts, or restarts, the block.
    void recordRateLimit();
    // When the block ends; nothing while none is in force.
    std::optional<QDateTime> blockedUntil() const;

private:
    QDateTime nextSlot_;     // invalid: the distant past
    QDateTime blockedUntil_; // invalid: the distant past
};

// The headers of every store page request: the store serves its full page data to a desktop browser.
const HttpHeaders& storePageHeaders();

} // namespace tavlin
