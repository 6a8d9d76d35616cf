// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/SerialQueue.h"

#include "core/Log.h"

#include <QThread>

namespace tavlin {

// Callers append jobs under the mutex, and the worker takes them from the front and runs them
// unlocked, so a job may itself post more. Two counters, posted_ and finished_, let flush wait for
// a point in the queue rather than for an empty one.
SerialQueue::SerialQueue(QString name)
    : name_(std::move(name))
    , thread_([this] { run(); }) {}

SerialQueue::~SerialQueue() {
    {
        std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SerialQueue::post(std::function<void()> job) {
    {
        std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        ++posted_;
    }
    wake_.notify_one();
}

void SerialQueue::flush() {
    if (isWorkerThread())
        return;
    std::unique_lock lock(mutex_);
    // With 5 posted and 3 finished, this waits for the fifth; a sixth posted meanwhile is not
    // waited for.
    const auto target = posted_;
    drained_.wait(lock, [&] { return finished_ >= target; });
}

bool SerialQueue::isWorkerThread() const {
    return std::this_thread::get_id() == thread_.get_id();
}

void SerialQueue::run() {
    QThread::currentThread()->setObjectName(name_);
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        // Tested instead of stopping_, so that jobs still queued at destruction run first.
        if (jobs_.empty())
            return; // stopping, and nothing left to run
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            qCWarning(logStorage, "✕ a job on %s failed: %s", qPrintable(name_), error.what());
        }
        job = nullptr; // release what the job captured before reporting it done
        lock.lock();
        ++finished_;
        drained_.notify_all();
    }
}

} // namespace tavlin
