// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/BoundedGroup.h"

namespace tavlin {

void BoundedGroup::State::release() {
    // Hand the permit straight to the next waiter that is still waiting; cancelled waiters are skipped.
    while (!waiting.empty()) {
        auto next = std::move(waiting.front());
        waiting.pop_front();
        if (next.resolve())
            return;
    }
    --inUse;
}

Task<BoundedGroup::Permit> BoundedGroup::acquire(std::stop_token token) {
    throwIfStopped(token);
    if (state_->inUse < state_->limit) {
        ++state_->inUse;
        co_return Permit{state_};
    }
    Completion<void> turn(token);
    state_->waiting.push_back(turn.resolver());
    co_await turn; // a resolved turn carries the released permit
    co_return Permit{state_};
}

} // namespace tavlin
