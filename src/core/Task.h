// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The asynchronous vocabulary of the program: tasks, cancellation and the one exception that says
// "stopped on request".

#include <QCoro/QCoroTask>
#include <exception>
#include <stop_token>

namespace tavlin {

template <class T = void>
using Task = QCoro::Task<T>;

// Thrown into a coroutine that resumes after its stop token was triggered. Owners catch it at the top of
// the work they started; nothing else should.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "cancelled"; }
};

inline void throwIfStopped(const std::stop_token& token) {
    if (token.stop_requested())
        throw Cancelled{};
}

} // namespace tavlin
