// OfficeCpu: the share of one processor core that the office uses while it animates a mission at work,
// shown in a 1180-wide window. Each iteration runs the event loop for one second; the benchmark reports
// the process time spent in that second, its floor the wall time of the same second, so the ratio is the
// fraction of a core.
#include "research/pipeline/OfficeMissionBoard.h"
#include "research/pipeline/TavlinCloneAgent.h"
#include "ui/office/VirtualOfficeView.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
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
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const double cpuBefore = processSeconds();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        state.SetIterationTime(measure(processSeconds() - cpuBefore, double(wall.nsecsElapsed()) / 1e9));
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
