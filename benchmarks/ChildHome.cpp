// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ChildHome.h"

#include "tests/support/OffscreenDesktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

// Starts child processes through one posix_spawn helper, which reports failure as pid 0. ChildHome
// prepares folders and a list of NAME=value strings once, and launch() then runs this binary with
// exactly that list and blocks until it ends. ChildProcess hands on the parent's whole environment
// instead and keeps the child running until the destructor. StandInServices builds on it and polls
// a file for the port.
extern char** environ;

namespace {

// Each name ends in "=", so "HOME=" cannot match a longer name that merely starts with HOME. What
// is not listed here is not copied to the child.
bool keepsFromParent(std::string_view variable) {
    for (std::string_view name :
         {"PATH=", "LANG=", "LC_ALL=", "HOME=", "ASAN_OPTIONS=", "LSAN_OPTIONS=", "TAVLIN_FIGURES_TRACE="})
        if (variable.starts_with(name))
            return true;
    return false;
}

// The path is used as given, without a search of PATH. The argument pointers borrow from the two
// parameters, which outlive the call.
pid_t spawn(const std::string& program, const std::vector<std::string>& arguments, char** variables) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), variables) == 0 ? child : 0;
}

} // namespace

ChildHome::ChildHome(const QString& serviceBase) {
    for (const char* folder : {"config/TavlinOnline", "data", "cache", "state", "tmp"})
        QDir().mkpath(dir_.filePath(QString::fromLatin1(folder)));
    QDir().mkpath(dir_.filePath(QStringLiteral("runtime")));
    // The XDG rules want the runtime folder open to its owner alone.
    QFile::setPermissions(dir_.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile hosts(dir_.filePath(QStringLiteral("config/TavlinOnline/hosts.ini")));
    if (hosts.open(QIODevice::WriteOnly))
        hosts.write(QStringLiteral("[hosts]\nstoreAPI=%1/store\nstoreWeb=%1/web\nlaunchSite=%1/launches\n"
                                   "newsSearch=%1/news-search\nnewsSite=%1/news\nbackend=%1/backend\n")
                        .arg(serviceBase)
                        .toUtf8());
    environment_ = {"QT_QPA_PLATFORM=" + tavlin::test::offscreenDesktop(dir_.path()).toStdString()};
    for (const auto& [name, folder] : {std::pair{"XDG_CONFIG_HOME", "config"},
                                       {"XDG_DATA_HOME", "data"},
                                       {"XDG_CACHE_HOME", "cache"},
                                       {"XDG_STATE_HOME", "state"},
                                       {"XDG_RUNTIME_DIR", "runtime"},
                                       {"TMPDIR", "tmp"}})
        environment_.push_back(std::string(name) + "=" +
                               dir_.filePath(QString::fromLatin1(folder)).toStdString());
    for (char** variable = environ; *variable; ++variable)
        if (keepsFromParent(*variable))
            environment_.emplace_back(*variable);
}

bool ChildHome::launch(const std::string& flag) const {
    std::vector<char*> variables;
    // These pointers borrow from environment_; the closing null marks the end of the list.
    for (const std::string& variable : environment_)
        variables.push_back(const_cast<char*>(variable.c_str()));
    variables.push_back(nullptr);
    const pid_t child =
        spawn(QCoreApplication::applicationFilePath().toStdString(), {flag}, variables.data());
    int status = 0;
    // The pid is checked first because waitpid(0) would wait for any child in the process group. A
    // child killed by a signal has no exit status and counts as failed.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments) {
    std::vector<std::string> words;
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    pid_ = spawn(program.toStdString(), words, environ);
}

ChildProcess::~ChildProcess() {
    // A reaped pid may already belong to another process, and kill(0) would signal the whole
    // process group.
    if (pid_ <= 0 || ended_)
        return;
    kill(pid_, SIGTERM);
    // Reaps the child so that no zombie stays behind; this blocks until it has ended.
    waitpid(pid_, nullptr, 0);
}

bool ChildProcess::isRunning() {
    // With WNOHANG the call returns 0 while the child runs. Anything else means it was reaped here
    // or cannot be waited for, and ended_ then keeps the destructor from signalling it.
    if (pid_ > 0 && !ended_ && waitpid(pid_, nullptr, WNOHANG) != 0)
        ended_ = true;
    return pid_ > 0 && !ended_;
}

StandInServices::StandInServices() {
    const QString portFile = dir_.filePath(QStringLiteral("port"));
    process_.emplace(QCoreApplication::applicationDirPath() + QStringLiteral("/tavlin-standins"),
                     QStringList{QStringLiteral("--port-file"), portFile});
    QFile file(portFile);
    // Looks every 20 ms for up to 10 seconds and gives up early if the child ends; base_ then
    // stays empty.
    for (QDeadlineTimer patience(10000); !patience.hasExpired() && process_->isRunning(); QThread::msleep(20))
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray port = file.readAll().trimmed();
            // The file can exist before the port is in it, so an empty read closes it and tries
            // again.
            if (!port.isEmpty()) {
                base_ = QStringLiteral("http://127.0.0.1:") + QString::fromLatin1(port);
                return;
            }
            file.close();
        }
}
