// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// RankHistory: opening the history on disk, `record` of a new batch (written to the database file) plus
// `rankHistory` for one chart of about 2,000 rows while the whole history holds 500,000 rows. Floor: the
// same chart and calls with 5,000 rows of history in all. The resident memory the filled history adds is
// shown as a counter.
// RankHistoryFigures: a setting saved while Settings asks for the history's bytes and entry count, until
// the database thread has written it, with 500,000 rows of history. Floor: the same with 5,000 rows.
#include "core/Clock.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "ranks/RankHistoryRetentionSetting.h"
#include "ranks/RankSnapshotStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace tavlin;

template <class T>
T await(Task<T> task) {
    std::optional<T> result;
    auto runner = [](Task<T> inner, std::optional<T>& out) -> Task<void> {
        out.emplace(co_await inner);
    }(std::move(task), result);
    while (!result)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return std::move(*result);
}

std::vector<RankingApp> chart(int batch) {
    std::vector<RankingApp> rows(200);
    for (int i = 0; i < 200; ++i) {
        rows[i].appId = QString::number(100000 + (i + batch) % 200);
        rows[i].rank = i + 1;
    }
    return rows;
}

constexpr int batchesPerChart = 10;

// The measured chart is "us"; the other charts fill the history up to `totalRows`.
void fill(RankSnapshotStore& store, qint64 totalRows, const QDateTime& now) {
    const qint64 charts = std::max<qint64>(1, totalRows / (200 * batchesPerChart));
    for (qint64 c = 0; c < charts; ++c) {
        const QString region = c == 0 ? QStringLiteral("us") : QStringLiteral("r") + QString::number(c);
        for (int b = 0; b < batchesPerChart; ++b)
            await(store.record(chart(b), region, ChartFeed::free, c % 30,
                               now.addSecs(600 * (b - batchesPerChart))));
    }
}

double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void recordAndSeries(benchmark::State& state, qint64 totalRows) {
    // Each record logs its decision; the log is not what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("tavlin.cache.info=false"));
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/tavlin.sqlite");
    StorageStatus storage;
    Database defaultsDatabase(dir.path() + QStringLiteral("/defaults.sqlite"), storage);
    Defaults defaults(defaultsDatabase);
    const QDateTime now = Clock::shared().now();
    const double emptyMb = residentMegabytes();
    {
        Database database(file, storage);
        RankHistoryRetentionSetting retention{defaults};
        RankSnapshotStore store(database, retention);
        fill(store, totalRows, now);
    }
    int round = 0;
    for (auto _ : state) {
        // As at a start: the file opened afresh, a new batch of the chart written, its series read.
        ++round;
        Database database(file, storage);
        RankHistoryRetentionSetting retention{defaults};
        RankSnapshotStore store(database, retention);
        benchmark::DoNotOptimize(await(store.record(chart(round % 3), QStringLiteral("us"), ChartFeed::free,
                                                    0, now.addSecs(600 * round))));
        benchmark::DoNotOptimize(await(store.rankHistory(QStringLiteral("us"), ChartFeed::free, 0)));
    }
    state.counters["addedMb"] = residentMegabytes() - emptyMb;
}

void saveBehindTheFigures(benchmark::State& state, qint64 totalRows) {
    QLoggingCategory::setFilterRules(QStringLiteral("tavlin.cache.info=false"));
    QTemporaryDir dir;
    StorageStatus storage;
    Database database(dir.path() + QStringLiteral("/tavlin.sqlite"), storage);
    Defaults defaults(database);
    RankHistoryRetentionSetting retention{defaults};
    RankSnapshotStore store(database, retention);
    fill(store, totalRows, Clock::shared().now());
    await(store.entryCount());
    std::int64_t round = 0;
    for (auto _ : state) {
        Task<qint64> bytes = store.byteSize();
        Task<qint64> entries = store.entryCount();
        defaults.setInteger(QStringLiteral("tavlin.benchmark.round"), ++round);
        defaults.flush();
        state.PauseTiming();
        benchmark::DoNotOptimize(await(std::move(bytes)) + await(std::move(entries)));
        state.ResumeTiming();
    }
}

const bool registered = [] {
    // A fixed count, so that the measured chart grows by as many batches in both.
    benchmark::RegisterBenchmark("RankHistory", [](benchmark::State& state) {
        recordAndSeries(state, 500'000);
    })->Iterations(100);
    benchmark::RegisterBenchmark("RankHistory/floor", [](benchmark::State& state) {
        recordAndSeries(state, 5'000);
    })->Iterations(100);
    benchmark::RegisterBenchmark("RankHistoryFigures", [](benchmark::State& state) {
        saveBehindTheFigures(state, 500'000);
    })->Iterations(200);
    benchmark::RegisterBenchmark("RankHistoryFigures/floor", [](benchmark::State& state) {
        saveBehindTheFigures(state, 5'000);
    })->Iterations(200);
    return true;
}();

} // namespace
