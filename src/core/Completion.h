// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A one-shot result that a coroutine awaits and a producer settles from any thread. The coroutine is
// always resumed later from the GUI thread's event loop, never inline, so neither a stop request made in
// a destructor nor a worker thread ever runs the coroutine's code.

#include "core/Task.h"

#include <QCoreApplication>
#include <QPointer>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

namespace tavlin {

namespace detail {
// Qt posts a window's repaint at Qt::LowEventPriority; work posted below it comes after the frame.
inline constexpr int belowRepaint = Qt::LowEventPriority - 1;

// Work that waits on the GUI thread while a frame is on its way: after input or a new layout, the layout
// is done in the next turn of the event loop and the frame drawn in the one after. The work asks in each
// of its turns and goes on once a turn has passed quietly, or after a few turns however busy the screen.
class WaitingForFrame {
public:
    WaitingForFrame();
    // Whether input or a layout came since this work last asked (or was made): it waits another turn.
    bool frameDue();

private:
    static constexpr int mostTurns = 3;
    std::uint64_t seen_;
    int turnsWaited_ = 0;
};
void resumeOnMainThread(std::coroutine_handle<> handle);
void runOnMainThread(std::function<void()> work);
} // namespace detail

template <class T>
class Completion {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct Pending {};
    struct CancelledTag {};
    static constexpr std::size_t valueIndex = 1, errorIndex = 2, cancelledIndex = 3;

    struct State {
        std::mutex mutex;
        std::variant<Pending, Value, std::exception_ptr, CancelledTag> outcome;
        bool settled = false;
        std::coroutine_handle<> waiter;
        std::function<void()> onCancel;

        template <std::size_t Index, class... Args>
        bool settle(Args&&... result) {
            std::coroutine_handle<> toResume;
            std::function<void()> cancelHook;
            {
                std::scoped_lock lock(mutex);
                if (settled)
                    return false;
                settled = true;
                outcome.template emplace<Index>(std::forward<Args>(result)...);
                toResume = std::exchange(waiter, {});
                if constexpr (Index == cancelledIndex)
                    cancelHook = std::move(onCancel);
                onCancel = nullptr;
            }
            if (cancelHook)
                detail::runOnMainThread(std::move(cancelHook));
            if (toResume)
                detail::resumeOnMainThread(toResume);
            return true;
        }
    };

    struct OnStop {
        std::shared_ptr<State> state;
        void operator()() const { state->template settle<cancelledIndex>(); }
    };

public:
    // The producer's side: copyable, safe to use from any thread, harmless after the result is settled.
    class Resolver {
    public:
        template <class... Args>
        bool resolve(Args&&... value) const {
            return state_->template settle<valueIndex>(std::forward<Args>(value)...);
        }
        bool fail(std::exception_ptr error) const {
            return state_->template settle<errorIndex>(std::move(error));
        }
        bool cancel() const { return state_->template settle<cancelledIndex>(); }
        bool isSettled() const {
            std::scoped_lock lock(state_->mutex);
            return state_->settled;
        }

    private:
        friend class Completion;
        explicit Resolver(std::shared_ptr<State> state)
            : state_(std::move(state)) {}
        std::shared_ptr<State> state_;
    };

    explicit Completion(std::stop_token token)
        : state_(std::make_shared<State>())
        , token_(std::move(token)) {}
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;

    Resolver resolver() const { return Resolver{state_}; }

    // Runs on the GUI thread when the work is cancelled before it settled: abort the request, stop the
    // timer. It is not run when the result arrived first.
    void onCancel(std::function<void()> hook) {
        std::scoped_lock lock(state_->mutex);
        state_->onCancel = std::move(hook);
    }

    bool await_ready() const noexcept { return false; }

    bool await_suspend(std::coroutine_handle<> handle) {
        bool settled = false;
        {
            std::scoped_lock lock(state_->mutex);
            settled = state_->settled;
            if (!settled)
                state_->waiter = handle;
        }
        if (settled) {
            // Settled before it was awaited (a quick worker, a ready answer): still resumed later, so the
            // code after the await never runs inside the call that started the work.
            detail::resumeOnMainThread(handle);
            return true;
        }
        stopCallback_.emplace(token_, OnStop{state_});
        return true;
    }

    T await_resume() {
        stopCallback_.reset();
        auto& outcome = state_->outcome;
        // A result that arrived just before the owner stopped is dropped too: the owner may be gone.
        if (std::holds_alternative<CancelledTag>(outcome) || token_.stop_requested())
            throw Cancelled{};
        if (auto* error = std::get_if<std::exception_ptr>(&outcome))
            std::rethrow_exception(*error);
        if constexpr (!std::is_void_v<T>)
            return std::move(std::get<Value>(outcome));
    }

private:
    std::shared_ptr<State> state_;
    std::stop_token token_;
    std::optional<std::stop_callback<OnStop>> stopCallback_;
};

} // namespace tavlin
