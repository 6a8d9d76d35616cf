// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// TaskResume: a coroutine offloads a trivial job to the pool and resumes on the GUI thread with its
// result. Floor: the same trip by hand, a pool job that queues a call back to the GUI thread.
#include "core/Offload.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <benchmark/benchmark.h>

namespace {

void runUntil(const bool& done) {
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

tavlin::Task<void> offloadAndResume(std::stop_token token, bool* done) {
    benchmark::DoNotOptimize(co_await tavlin::offload(std::move(token), [] { return 42; }));
    *done = true;
}

void taskResume(benchmark::State& state) {
    std::stop_source stop;
    for (auto _ : state) {
        bool done = false;
        auto task = offloadAndResume(stop.get_token(), &done);
        runUntil(done);
    }
}

void queuedCallFloor(benchmark::State& state) {
    auto* application = QCoreApplication::instance();
    for (auto _ : state) {
        bool done = false;
        tavlin::workerPool().start([application, &done] {
            int result = 42;
            benchmark::DoNotOptimize(result);
            QMetaObject::invokeMethod(application, [&done] { done = true; }, Qt::QueuedConnection);
        });
        runUntil(done);
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("TaskResume", taskResume)->UseRealTime();
    benchmark::RegisterBenchmark("TaskResume/floor", queuedCallFloor)->UseRealTime();
    return true;
}();

} // namespace
