// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A throw-away home for a child copy of this binary: the XDG folders, a hosts.ini that points every outside
// service at `serviceBase` (a closed loopback port unless given), and the environment the child runs with.
class ChildHome {
public:
    explicit ChildHome(const QString& serviceBase = QStringLiteral("http://127.0.0.1:9"));

    // Runs this binary with the one argument `flag` and returns whether it exited with status 0.
    bool launch(const std::string& flag) const;
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    std::vector<std::string> environment_;
};

// A process running `program`, ended when this goes.
class ChildProcess {
public:
    ChildProcess(const QString& program, const QStringList& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool isRunning();

private:
    int pid_ = 0;
    bool ended_ = false;
};

// The stand-in services as a process of their own beside this binary, listening on a free loopback port.
class StandInServices {
public:
    StandInServices();
    // "http://127.0.0.1:PORT", or empty when they did not start.
    const QString& base() const { return base_; }

private:
    QTemporaryDir dir_;
    std::optional<ChildProcess> process_;
    QString base_;
};
