// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One worker thread that runs jobs one at a time, in the order they were posted. Disk writers use it so
// that a later write of a file or a row never overtakes an earlier one.

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tavlin {

class SerialQueue {
public:
    explicit SerialQueue(QString name);
    // Runs every job still queued, then ends the thread.
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void post(std::function<void()> job);
    // Blocks until every job posted before the call has run. Called at exit and by tests; a job that
    // calls it on its own queue returns at once instead of waiting for itself.
    void flush();
    bool isWorkerThread() const;

private:
    void run();

    QString name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::deque<std::function<void()>> jobs_;
    unsigned long long posted_ = 0;
    unsigned long long finished_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace tavlin
