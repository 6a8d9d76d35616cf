// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// OfficeCpu: the share of one processor core that the office uses while it animates a mission at work,
// shown in a 1180-wide window, together with the display server's share for drawing it when the program
// shows it on an X server of this machine (on the offscreen platform everything is drawn in the process).
// Each iteration runs the event loop for three seconds; the benchmark reports the processor time spent in
// them, its floor the wall time of the same seconds, so the ratio is the fraction of a core.
#include "research/pipeline/OfficeMissionBoard.h"
#include "research/pipeline/TavlinCloneAgent.h"
#include "ui/shared/office/VirtualOfficeView.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>
#include <optional>
#include <unistd.h>

namespace {

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The process that listens on the X display the program shows its windows on, found through the socket
// of the display.
std::optional<QString> displayServerProcess() {
    if (QGuiApplication::platformName() != u"xcb")
        return std::nullopt;
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString number = display.mid(display.indexOf(u':') + 1).section(u'.', 0, 0);
    const QString socket = QStringLiteral("/tmp/.X11-unix/X") + number;
    QFile sockets(QStringLiteral("/proc/net/unix"));
    if (number.isEmpty() || !sockets.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList inodes;
    for (const QByteArray& line : sockets.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 8 && (fields[7] == socket.toUtf8() || fields[7] == '@' + socket.toUtf8()))
            inodes.append(QStringLiteral("socket:[%1]").arg(QString::fromLatin1(fields[6])));
    }
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs))
        for (const QFileInfo& fd :
             QDir(QStringLiteral("/proc/") + pid + QStringLiteral("/fd")).entryInfoList(QDir::System))
            if (inodes.contains(fd.symLinkTarget().section(u'/', -1)) ||
                inodes.contains(QFile::symLinkTarget(fd.filePath())))
                return pid;
    return std::nullopt;
}

// The processor time a process has used, from the kernel's tick counts.
double processorSecondsOf(const QString& pid) {
    QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The fields after the command name, which may hold blanks, in parentheses.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

template <class Measure>
void animateOffice(benchmark::State& state, Measure measure) {
    tavlin::OfficeMissionBoard board(tavlin::OfficePreview::agents());
    tavlin::VirtualOfficeView office(board);
    office.resize(1180, 420);
    office.show();
    board.begin(QStringLiteral("A habit tracker for night-shift nurses"));
    board.enter(tavlin::OfficeMissionStage::forensics);
    board.setProgress(0.55);
    QEventLoop settle;
    QTimer::singleShot(300, &settle, &QEventLoop::quit);
    settle.exec();
    const std::optional<QString> server = displayServerProcess();
    const auto used = [&server] { return processSeconds() + (server ? processorSecondsOf(*server) : 0.0); };
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const double cpuBefore = used();
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
        state.SetIterationTime(measure(used() - cpuBefore, double(wall.nsecsElapsed()) / 1e9));
    }
}

void officeCpu(benchmark::State& state) {
    animateOffice(state, [](double cpu, double) { return cpu; });
}

void officeCpuFloor(benchmark::State& state) {
    animateOffice(state, [](double, double wall) { return wall; });
}

} // namespace

BENCHMARK(officeCpu)->Name("OfficeCpu")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(officeCpuFloor)
    ->Name("OfficeCpu/floor")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
