// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One run of a program with its arguments (no shell) in the environment children get (ChildEnvironment),
// the input written to its standard input, and its standard output once it exits with status 0. A stop
// kills it; so does the time-out, which then counts as a failure (ChildProcessError). GUI thread; nothing
// blocks.

#include "core/Task.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <exception>
#include <stop_token>
#include <string>

namespace tavlin {

class ChildProcessError : public std::exception {
public:
    explicit ChildProcessError(std::string message)
        : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

Task<QByteArray> runChildProcess(QString program, QStringList arguments, QByteArray input,
                                 std::chrono::milliseconds timeout, std::stop_token token);

// Children started and not yet ended, stopped ones included until they have exited.
int runningChildProcesses();

} // namespace tavlin
