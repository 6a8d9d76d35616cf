#pragma once
// Test-only: drive the event loop until a task has finished, and return its result or rethrow.

#include "core/Offload.h"
#include "core/Task.h"
#include "platform/FileWriter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace tavlin::test {

// Runs queued events until `done()` or the real-time guard runs out; returns whether `done()` held.
template <class Predicate>
bool spinUntil(Predicate done, int guardMs = 20000) {
    QDeadlineTimer guard(guardMs);
    while (!done() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    return done();
}

inline void drainEvents() {
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Lets the work that outlives a test's objects end inside the test: requests, jobs on the pool and file
// writes (the test's own writer and the shared one the shared stores use), each of which may start the
// next. `Http` has openRequests(), `Writer` has flush().
template <class Http, class Writer>
void finishOutstandingWork(Http& http, Writer& writer) {
    for (int round = 0; round < 5; ++round) {
        spinUntil([&] { return http.openRequests() == 0; }, 10000);
        workerPool().waitForDone();
        writer.flush();
        FileWriter::shared().flush();
        drainEvents();
    }
}

template <class T>
T runTask(Task<T> task, int guardMs = 20000) {
    if constexpr (std::is_void_v<T>) {
        bool finished = false;
        std::exception_ptr error;
        auto wrapper = [](Task<void> inner, bool& flag, std::exception_ptr& failure) -> Task<void> {
            try {
                co_await inner;
            } catch (...) {
                failure = std::current_exception();
            }
            flag = true;
        }(std::move(task), finished, error);
        if (!spinUntil([&] { return finished; }, guardMs))
            throw std::runtime_error("task did not finish in time");
        if (error)
            std::rethrow_exception(error);
    } else {
        std::optional<T> result;
        std::exception_ptr error;
        bool finished = false;
        auto wrapper = [](Task<T> inner, std::optional<T>& out, std::exception_ptr& failure,
                          bool& flag) -> Task<void> {
            try {
                out.emplace(co_await inner);
            } catch (...) {
                failure = std::current_exception();
            }
            flag = true;
        }(std::move(task), result, error, finished);
        if (!spinUntil([&] { return finished; }, guardMs))
            throw std::runtime_error("task did not finish in time");
        if (error)
            std::rethrow_exception(error);
        return std::move(*result);
    }
}

} // namespace tavlin::test
