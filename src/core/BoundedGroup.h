// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// "At most N at a time". A group hands out permits; a coroutine that finds none free waits, in arrival
// order, until one is returned. `boundedMap` runs one job for each input through a group and returns the
// results in input order, pausing now and then if asked to.

#include "core/Completion.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace tavlin {

class BoundedGroup {
    struct State {
        explicit State(int maxInFlight)
            : limit(std::max(1, maxInFlight)) {}
        void release();

        int limit;
        int inUse = 0;
        std::deque<Completion<void>::Resolver> waiting;
    };

public:
    explicit BoundedGroup(int limit = 4)
        : state_(std::make_shared<State>(limit)) {}

    class Permit {
    public:
        Permit(Permit&& other) noexcept
            : state_(std::exchange(other.state_, nullptr)) {}
        Permit& operator=(Permit&&) = delete;
        ~Permit() {
            if (state_)
                state_->release();
        }

    private:
        friend class BoundedGroup;
        explicit Permit(std::shared_ptr<State> state)
            : state_(std::move(state)) {}
        std::shared_ptr<State> state_;
    };

    Task<Permit> acquire(std::stop_token token);

    int limit() const { return state_->limit; }
    int inUse() const { return state_->inUse; }

private:
    std::shared_ptr<State> state_;
};

namespace detail {

template <class Result>
struct BoundedBatch {
    BoundedBatch(std::size_t count, int limit)
        : group(limit)
        , slots(count)
        , remaining(count) {}
    BoundedGroup group;
    std::vector<std::optional<Result>> slots;
    std::exception_ptr firstError;
    std::size_t remaining;
    std::size_t started = 0;
    std::size_t finished = 0;
    // Never cancelled itself: the batch waits for its jobs even when stopped, since they point into it.
    Completion<void> allDone{std::stop_token{}};
    Completion<void>::Resolver done = allDone.resolver();

    void finishOne() {
        if (--remaining == 0)
            done.resolve();
    }
};

struct NoPause {};

template <class Result, class Input, class Job, class Pause>
Task<void> runBounded(BoundedBatch<Result>& batch, std::size_t index, Input input, std::stop_token token,
                      Job job, Pause pause) {
    try {
        auto permit = co_await batch.group.acquire(token);
        ++batch.started;
        if (!batch.firstError)
            batch.slots[index] = co_await std::invoke(job, std::move(input), token);
        if constexpr (!std::is_same_v<Pause, NoPause>) {
            const bool due = ++batch.finished % std::size_t(batch.group.limit()) == 0;
            if (due && !batch.firstError && batch.started < batch.slots.size()) {
                try {
                    co_await std::invoke(pause, token);
                } catch (const Cancelled&) {
                }
            }
        }
    } catch (...) {
        if (!batch.firstError)
            batch.firstError = std::current_exception();
    }
    batch.finishOne();
}

} // namespace detail

template <class Job, class Input>
using BoundedResult = typename std::invoke_result_t<Job&, Input, std::stop_token>::value_type;

// Runs `job(input, token)` (returning Task<R>) for every input, at most `limit` at a time, and returns the
// results in input order. Every started job has ended before this returns or throws. The first failure
// is rethrown; inputs not yet started by then are skipped.
//
// With `pause(token)` (returning Task<void>), every `limit`-th job to end, while inputs still wait to
// start, first awaits it and only then passes its permit on; a stopped pause holds none of the rest back.
template <class Input, class Job, class Pause = detail::NoPause>
Task<std::vector<BoundedResult<Job, Input>>> boundedMap(std::vector<Input> inputs, int limit,
                                                        std::stop_token token, Job job, Pause pause = {}) {
    using Result = BoundedResult<Job, Input>;
    detail::BoundedBatch<Result> batch(inputs.size(), limit);
    for (std::size_t index = 0; index < inputs.size(); ++index)
        detail::runBounded(batch, index, std::move(inputs[index]), token, job, pause);
    if (batch.remaining == 0)
        batch.done.resolve();
    co_await batch.allDone;
    throwIfStopped(token);
    if (batch.firstError)
        std::rethrow_exception(batch.firstError);
    std::vector<Result> results;
    results.reserve(batch.slots.size());
    for (auto& slot : batch.slots)
        results.push_back(std::move(*slot));
    co_return results;
}

} // namespace tavlin
