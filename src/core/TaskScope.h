// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Work with an owner. A scope hands out one stop token; destroying the scope (or calling stop) requests
// a stop, and every awaitable of the program then resumes its coroutine with Cancelled, so no coroutine
// ever wakes into a dead owner.
//
// Quitting stops every scope at once, those of the services too, which outlive the windows: their work
// still in flight ends while the event loop can still resume it, and no frame is left waiting for a
// resumption that would never come.

#include "core/Task.h"

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace tavlin {

namespace detail {
void reportDetachedFailure(const char* what);
}

class TaskScope {
public:
    TaskScope() = default;
    ~TaskScope() { source_.request_stop(); }
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    std::stop_token token() const { return source_.get_token(); }

    // Cancels everything started so far; work started afterwards gets a fresh token, unless the program
    // is quitting or this is the child of a stopped scope.
    void stop();

    // A scope within this one, for work that is stopped on its own as well: stopping or destroying the
    // child stops only what it started, and stopping this scope stops the child too, for good.
    std::unique_ptr<TaskScope> child() const;

    // Starts `work(token)` (a callable returning Task<void>) and lets it run until it finishes or the scope
    // stops it. The callable is kept alive for as long as its coroutine runs. Cancelled ends the work
    // quietly; any other escaping exception is logged.
    template <class Work>
        requires std::invocable<Work, std::stop_token>
    void spawn(Work work) {
        runOwned(std::move(work), token());
    }

    // Stops every scope for good, once, as the program quits: a scope made or stopped afterwards hands
    // out a stopped token, so nothing new starts either. GUI thread.
    static void stopAllForQuit();
    // Stopped once the program quits; for work that keeps a stop source of its own.
    static std::stop_token quitToken();

private:
    template <class Work>
    static Task<void> runOwned(Work work, std::stop_token token) {
        try {
            co_await std::invoke(work, token);
        } catch (const Cancelled&) {
        } catch (const std::exception& error) {
            detail::reportDetachedFailure(error.what());
        }
    }

    struct StopScope {
        TaskScope* scope;
        void operator()() const { scope->source_.request_stop(); }
    };

    std::stop_source source_;
    std::stop_token parent_;
    std::optional<std::stop_callback<StopScope>> followsParent_;
    std::stop_callback<StopScope> quit_{quitToken(), StopScope{this}};
};

} // namespace tavlin
