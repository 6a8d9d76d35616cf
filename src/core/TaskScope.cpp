// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/TaskScope.h"

#include "core/Log.h"

namespace tavlin {

namespace {

// Links the stop sources: a scope stops by itself, with its parent, or with the whole program
// through this one source.
std::stop_source& quitSource() {
    static std::stop_source source;
    return source;
}

} // namespace

void TaskScope::stop() {
    source_.request_stop();
    // A fresh source lets the scope work again; after a quit or a parent's stop the old one stays,
    // so token() keeps giving a stopped token.
    if (!quitToken().stop_requested() && !parent_.stop_requested())
        source_ = {};
}

std::unique_ptr<TaskScope> TaskScope::child() const {
    auto scope = std::make_unique<TaskScope>();
    // Stays stopped even after the parent renews its source.
    scope->parent_ = token();
    // Runs at once when this scope has stopped already.
    scope->followsParent_.emplace(scope->parent_, StopScope{scope.get()});
    return scope;
}

void TaskScope::stopAllForQuit() {
    quitSource().request_stop();
}

std::stop_token TaskScope::quitToken() {
    return quitSource().get_token();
}

namespace detail {

void reportDetachedFailure(const char* what) {
    qCWarning(logTasks, "✕ background work failed: %s", what);
}

} // namespace detail

} // namespace tavlin
