// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/discovery/StorePacing.h"

#include "core/Clock.h"
#include "core/Random.h"

#include <chrono>

namespace tavlin {

// Draws the length once from the shared random source, then suspends in the sleep, which gets the
// token.
Task<void> StorePacing::pause(std::int64_t lowMs, std::int64_t highMs, std::stop_token token) {
    const std::chrono::milliseconds length(Random::shared().uniformInt(lowMs, highMs));
    co_await sleepFor(length, token);
}

} // namespace tavlin
