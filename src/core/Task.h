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

// Thrown into a coroutine that resumes after its stop token was triggered. The scope that started the work
// (a TaskScope, or a child scope of one) ends it quietly at the top. Inside, code catches it only to let it
// through a handler that turns every other failure into a fallback (`throw;` before `catch (...)`), to
// clean up and rethrow, to end quietly where the owner may be gone, or in a small helper that gives
// nothing on any failure and whose caller's next await stops anyway.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "cancelled"; }
};

inline void throwIfStopped(const std::stop_token& token) {
    if (token.stop_requested())
        throw Cancelled{};
}

} // namespace tavlin
