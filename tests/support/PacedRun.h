// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Runs a task to its end on a manual clock, moving the clock on by `step` whenever the task waits on it, so
// a test never waits out a pause. Rethrows what the task threw; counts the pauses in `pauses` when given.

#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"

#include <chrono>

namespace tavlin::test {

template <class T>
T runPaced(Task<T> task, ManualClock& clock, std::chrono::milliseconds step, int* pauses = nullptr) {
    TaskOutcome<T> outcome;
    auto watcher = watchTask(std::move(task), outcome);
    while (!outcome.finished) {
        spinUntil([&] { return outcome.finished || clock.sleepers() > 0; }, 20000);
        if (clock.sleepers() > 0) {
            if (pauses)
                ++*pauses;
            clock.advance(step);
        } else if (!outcome.finished) {
            ADD_FAILURE() << "the task neither finished nor paused";
            break;
        }
    }
    return outcome.take();
}

} // namespace tavlin::test
