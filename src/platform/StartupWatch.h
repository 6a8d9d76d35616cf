// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A start that does not bring its window up says in the log what it is waiting for. A thread of its own
// writes the lines, since the thread that waits may be the GUI thread itself: once the start has taken
// longer than its patience, and again every so often, it logs the step the start is at; when the window is
// up it ends, saying how long a slow start took.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tavlin {

class StartupWatch {
public:
    explicit StartupWatch(std::chrono::milliseconds patience = std::chrono::seconds(5));
    ~StartupWatch();
    StartupWatch(const StartupWatch&) = delete;
    StartupWatch& operator=(const StartupWatch&) = delete;

    // Any thread. What the start does next, for the log: a text that lives as long as the program.
    void waitingFor(const char* step);
    void windowShown();

private:
    void watch(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    const char* step_ = "the start";
    bool shown_ = false;
    const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    const std::chrono::milliseconds patience_;
    std::jthread thread_; // last: it uses everything above
};

} // namespace tavlin
