// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "translation/ChildProcess.h"

#include "core/ChildEnvironment.h"
#include "core/Completion.h"
#include "core/TaskScope.h"

#include <QPointer>
#include <QProcess>
#include <QTimer>

namespace tavlin {

namespace {

int running = 0; // GUI thread only

// Deletes the process once it has exited, never while it runs (which would block on its end).
void killAndRelease(QProcess* process) {
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    ++running;
    // Counted down once whatever way it ends; a child that never started ends here too.
    QObject::connect(process, &QObject::destroyed, [] { --running; });
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
    // Once the program quits no event loop is left to hear of the end, and the process would stay for
    // good; a killed child ends at once, so its end is waited for here.
    if (TaskScope::quitToken().stop_requested())
        process->waitForFinished(1000);
}

} // namespace

Task<QByteArray> runChildProcess(QString program, QStringList arguments, QByteArray input,
                                 std::chrono::milliseconds timeout, std::stop_token token) {
    throwIfStopped(token);
    Completion<QByteArray> completion(token);
    auto resolver = completion.resolver();
    QPointer<QProcess> process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setEnvironment(ChildEnvironment::ofThisProcess().variables());
    const std::string name = program.toStdString();

    QObject::connect(process, &QProcess::finished, process,
                     [process, resolver, name](int code, QProcess::ExitStatus status) {
                         if (status == QProcess::NormalExit && code == 0)
                             resolver.resolve(process->readAllStandardOutput());
                         else
                             resolver.fail(std::make_exception_ptr(
                                 ChildProcessError(name + " ended with status " + std::to_string(code))));
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, resolver, name](auto error) {
        if (error != QProcess::FailedToStart)
            return;
        resolver.fail(std::make_exception_ptr(ChildProcessError(name + " could not be started")));
        process->deleteLater();
    });
    auto* timer = new QTimer(process);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, process, [process] { process->kill(); });
    completion.onCancel([process] {
        if (process)
            killAndRelease(process);
    });

    process->start();
    timer->start(timeout);
    process->write(input);
    process->closeWriteChannel();
    co_return co_await completion;
}

int runningChildProcesses() {
    return running;
}

} // namespace tavlin
