#pragma once
// The store requests of planning go out a few at a time: `maxConcurrent` start together, each one that
// finishes starts the next, and after every `maxConcurrent`-th finish a random pause of `pause` comes
// first. A stopped pause does not hold the rest back. Resumes when every started request has finished.

#include "core/Task.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <utility>

namespace tavlin {

struct PauseRange {
    std::chrono::milliseconds low;
    std::chrono::milliseconds high;
};

// `request(index)` for every index below `count`; it must not throw. Nothing starts when `maxConcurrent`
// is below 1.
Task<void> runPaced(std::size_t count, int maxConcurrent, PauseRange pause,
                    std::function<Task<void>(std::size_t)> request, std::stop_token token);

} // namespace tavlin
