// The benchmarks run inside a Qt application, since most of what they measure resumes on its event loop.
#include "core/Offload.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tavlin::workerPool().waitForDone();
    return 0;
}
