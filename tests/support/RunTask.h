// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Test-only: drive the event loop until a task has finished, and return its result or rethrow.

#include "core/Offload.h"
#include "core/Task.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace tavlin::test {

// Runs queued events until `done()` or the real-time guard runs out; returns whether `done()` held.
template <class Predicate>
bool spinUntil(Predicate done, int guardMs = 20000) {
    QDeadlineTimer guard(guardMs);
    while (!done() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return done();
}

// Enough turns of the event loop for a screen that builds its parts one a turn to finish them all.
inline void drainEvents() {
    for (int round = 0; round < 100; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Runs the event loop over `action` and tells whether the program asked to quit by itself; a marker exit
// queued behind everything the action set off ends the loop when it did not.
inline bool quitsAfter(const std::function<void()>& action) {
    constexpr int stayed = 7;
    QTimer::singleShot(0, qApp, [action] {
        action();
        QTimer::singleShot(0, qApp,
                           [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(stayed); }); });
    });
    return QApplication::exec() == 0;
}

// Lets the work that outlives a test's objects end inside the test: requests, jobs on the pool and file
// writes, each of which may start the next. `Http` has openRequests(), `Writer` has flush().
template <class Http, class Writer>
void finishOutstandingWork(Http& http, Writer& writer) {
    for (int round = 0; round < 5; ++round) {
        spinUntil([&] { return http.openRequests() == 0; }, 10000);
        workerPool().waitForDone();
        writer.flush();
        drainEvents();
    }
}

// What a watched task ended with: `finished` once it has, then its value or what it threw.
template <class T>
struct TaskOutcome {
    std::optional<T> value;
    std::exception_ptr error;
    bool finished = false;

    T take() {
        if (error)
            std::rethrow_exception(error);
        if (!value)
            throw std::runtime_error("the task did not finish");
        return std::move(*value);
    }
};

template <>
struct TaskOutcome<void> {
    std::exception_ptr error;
    bool finished = false;

    void take() const {
        if (error)
            std::rethrow_exception(error);
    }
};

// Starts `task` and fills `outcome` when it ends. The returned task must outlive it, and `outcome` too.
template <class T>
Task<void> watchTask(Task<T> task, TaskOutcome<T>& outcome) {
    try {
        if constexpr (std::is_void_v<T>)
            co_await task;
        else
            outcome.value.emplace(co_await task);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    outcome.finished = true;
}

template <class T>
T runTask(Task<T> task, int guardMs = 20000) {
    TaskOutcome<T> outcome;
    auto watcher = watchTask(std::move(task), outcome);
    if (!spinUntil([&] { return outcome.finished; }, guardMs))
        throw std::runtime_error("task did not finish in time");
    return outcome.take();
}

} // namespace tavlin::test
