#pragma once
// Runs a task to its end on a manual clock, moving the clock on by `step` whenever the task waits on it, so
// a test never waits out a pause. Rethrows what the task threw; counts the pauses in `pauses` when given.

#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"

#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>

namespace tavlin::test {

template <class T>
T runPaced(Task<T> task, ManualClock& clock, std::chrono::milliseconds step, int* pauses = nullptr) {
    std::optional<T> result;
    std::exception_ptr error;
    bool finished = false;
    // Captureless, so the coroutine reaches nothing through a lambda object that is gone.
    auto wrapper = [](Task<T> inner, std::optional<T>& out, std::exception_ptr& failure,
                      bool& flag) -> Task<void> {
        try {
            out.emplace(co_await inner);
        } catch (...) {
            failure = std::current_exception();
        }
        flag = true;
    }(std::move(task), result, error, finished);
    while (!finished) {
        spinUntil([&] { return finished || clock.sleepers() > 0; }, 20000);
        if (clock.sleepers() > 0) {
            if (pauses)
                ++*pauses;
            clock.advance(step);
        } else if (!finished) {
            ADD_FAILURE() << "the task neither finished nor paused";
            break;
        }
    }
    if (error)
        std::rethrow_exception(error);
    if (!result)
        throw std::runtime_error("the task did not finish");
    return std::move(*result);
}

} // namespace tavlin::test
