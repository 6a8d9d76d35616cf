// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The benchmarks run inside a Qt application, since most of what they measure resumes on its event loop;
// widgets are drawn on the offscreen platform unless another is asked for.
#include "ProgramFiguresBenchmark.h"
#include "StartupBenchmark.h"
#include "core/Offload.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (const std::optional<int> status = runStartupChild(argc, argv))
        return *status;
    if (const std::optional<int> status = runFiguresChild(argc, argv))
        return *status;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tavlin::workerPool().waitForDone();
    return 0;
}
