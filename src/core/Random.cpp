// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Random.h"

#include <algorithm>
#include <cmath>

namespace tavlin {

namespace {
// Draws uniform numbers from a seeded engine, and serves one shared source that setShared can swap
// for another; null here means the built-in one.
Random* replacement = nullptr;
}

double Random::uniform(double low, double high) {
    // A bound that is NaN or infinite gives 0, even when 0 lies outside the other bound.
    if (!std::isfinite(low) || !std::isfinite(high))
        return 0;
    if (high < low)
        std::swap(low, high);
    // Equal bounds draw nothing, so the engine's sequence does not advance.
    if (low == high)
        return low;
    return std::uniform_real_distribution<double>(low, high)(engine_);
}

std::int64_t Random::uniformInt(std::int64_t low, std::int64_t high) {
    if (high < low)
        std::swap(low, high);
    return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
}

Random& Random::shared() {
    static Random fallback;
    return replacement ? *replacement : fallback;
}

void Random::setShared(Random* random) {
    replacement = random;
}

} // namespace tavlin
