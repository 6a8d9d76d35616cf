// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Runs a job on the worker pool and awaits its result on the GUI thread. The job gets everything by value
// and may take the stop token to end early; once stopped, its result is dropped and the awaiting
// coroutine resumes with Cancelled at once.

#include "core/Completion.h"

#include <QThreadPool>
#include <concepts>
#include <type_traits>

namespace tavlin {

QThreadPool& workerPool();

// Ends work that was stopped after the event loop ended, as a program quits: each stopped coroutine
// resumes from a queued call to end and free its frame, so those calls (and the jobs they wait for, and
// the deletions they ask for) are delivered here, while the application object is still there; a few
// rounds cover work that stops more work. GUI thread.
void finishStoppedWork();

// Gives the memory that a large job (a radar run, a deep scan) freed back to the system, from the worker
// pool: freed memory otherwise stays resident in the allocator's arenas.
void releaseFreedMemory();

template <class Job>
auto offload(std::stop_token token, Job job) {
    constexpr bool takesToken = std::invocable<Job&, std::stop_token>;
    using Result = std::decay_t<decltype([&] {
        if constexpr (takesToken)
            return std::invoke(job, token);
        else
            return std::invoke(job);
    }())>;
    return [](std::stop_token stop, Job work) -> Task<Result> {
        Completion<Result> completion(stop);
        workerPool().start([resolver = completion.resolver(), stop, work = std::move(work)]() mutable {
            if (stop.stop_requested()) {
                resolver.cancel();
                return;
            }
            try {
                if constexpr (std::is_void_v<Result>) {
                    if constexpr (takesToken)
                        std::invoke(work, stop);
                    else
                        std::invoke(work);
                    resolver.resolve();
                } else if constexpr (takesToken) {
                    resolver.resolve(std::invoke(work, stop));
                } else {
                    resolver.resolve(std::invoke(work));
                }
            } catch (...) {
                resolver.fail(std::current_exception());
            }
        });
        co_return co_await completion;
    }(std::move(token), std::move(job));
}

} // namespace tavlin
