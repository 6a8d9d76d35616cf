// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The random pauses between requests to the store in competitor discovery.

#include "core/Task.h"

#include <cstdint>
#include <stop_token>

namespace tavlin::StorePacing {

// Sleeps a uniform random whole number of milliseconds in [low, high] on the program's clock; throws
// Cancelled when the token stops.
Task<void> pause(std::int64_t lowMs, std::int64_t highMs, std::stop_token token);

} // namespace tavlin::StorePacing
