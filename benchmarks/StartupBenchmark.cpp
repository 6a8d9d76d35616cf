// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Startup: from launching the program to its first painted frame, measured as whole processes: this
// benchmark starts its own binary as a child that builds the real program in a throw-away home and quits
// once the main window has painted. Floor: the same binary showing a bare Qt window of the same size that
// draws a line of text.
// StartupYear: the same start in a home that holds a year of rank history, its database read from the
// disk rather than from memory, as at the first start after the computer starts. Floor: the start in an
// empty home, its database also read from the disk.
// QuitYear: from asking the program to quit to its end, in the home with a year of rank history read from
// the disk, asked a moment after the whole-file check has begun. Floor: the same quit in an empty home.
#include "StartupBenchmark.h"

#include "ChildHome.h"
#include "LargeHome.h"
#include "app/TavlinOnlineApp.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

constexpr const char* childFlag = "--startup-child=";

// Runs `atFirstFrame` once a widget of the watched window has been painted; by default it quits the event
// loop, queued, so that the whole frame painted in the same pass comes first.
class FirstFrameWatcher final : public QObject {
public:
    explicit FirstFrameWatcher(
        QString title,
        std::function<void()> atFirstFrame =
            [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); })
        : title_(std::move(title))
        , atFirstFrame_(std::move(atFirstFrame)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_)
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget && widget->window()->windowTitle() == title_) {
                seen_ = true;
                atFirstFrame_();
            }
        return false;
    }

private:
    QString title_;
    std::function<void()> atFirstFrame_;
    bool seen_ = false;
};

const QString windowTitle = QStringLiteral("Tavlin Online");

// The whole-file check begins two seconds after the first frame; the quit comes while it reads.
constexpr auto quitAfterFirstFrame = std::chrono::milliseconds(2600);

QString quitStampPath(const QString& runtimeFolder) {
    return runtimeFolder + QStringLiteral("/quit-stamp");
}

// Quits a while after the first frame, having written down when, on the clock every process shares.
void quitLate() {
    QTimer::singleShot(quitAfterFirstFrame, qApp, [] {
        QFile stamp(quitStampPath(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)));
        if (stamp.open(QIODevice::WriteOnly))
            stamp.write(
                QByteArray::number(qint64(std::chrono::steady_clock::now().time_since_epoch().count())));
        stamp.close();
        QCoreApplication::quit();
    });
}

int runProgram() {
    FirstFrameWatcher watcher(windowTitle);
    return tavlin::TavlinOnlineApp::run();
}

int runProgramAndQuitLate() {
    FirstFrameWatcher watcher(windowTitle, quitLate);
    return tavlin::TavlinOnlineApp::run();
}

int runBareWindow() {
    FirstFrameWatcher watcher(windowTitle);
    QLabel window(QStringLiteral("Tavlin Online: rankings, favourites and reports"));
    window.setWindowTitle(windowTitle);
    window.resize(1180, 800);
    window.show();
    return QApplication::exec();
}

// The database's pages leave the page cache, so that the next start reads them from the disk.
void evictDatabase(const ChildHome& home) {
    for (const char* suffix : {"", "-wal"}) {
        const QByteArray path = QFile::encodeName(
            home.filePath(QStringLiteral("data/TavlinOnline/tavlin.sqlite") + QString::fromLatin1(suffix)));
        const int file = ::open(path.constData(), O_RDONLY);
        if (file < 0)
            continue;
        ::fdatasync(file);
        ::posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
        ::close(file);
    }
}

enum class DatabaseFile { cached, readFromDisk };

void launchAndTime(benchmark::State& state, const ChildHome& home, const char* kind, DatabaseFile database) {
    const std::string flag = childFlag + std::string(kind);
    if (!home.launch(flag)) // the first launch creates the program's files; it is not timed
        state.SkipWithError("the child did not start and quit cleanly");
    for (auto _ : state) {
        if (database == DatabaseFile::readFromDisk) {
            state.PauseTiming();
            evictDatabase(home);
            state.ResumeTiming();
        }
        if (!home.launch(flag)) {
            state.SkipWithError("the child did not start and quit cleanly");
            break;
        }
    }
}

const ChildHome& emptyHome() {
    static const ChildHome home; // every service on a closed port
    return home;
}

void startup(benchmark::State& state) {
    launchAndTime(state, emptyHome(), "program", DatabaseFile::cached);
}

void bareWindowFloor(benchmark::State& state) {
    launchAndTime(state, emptyHome(), "bare", DatabaseFile::cached);
}

// A home with a year of rank history, or nothing when it could not be written.
const ChildHome* yearHome() {
    static const ChildHome home;
    static const bool seeded = seedYearOfHistory(home);
    return seeded ? &home : nullptr;
}

void startupWithAYearOfHistory(benchmark::State& state) {
    const ChildHome* year = yearHome();
    if (!year) {
        state.SkipWithError("the year of history could not be written");
        return;
    }
    const ChildHome& home = *year;
    launchAndTime(state, home, "program", DatabaseFile::readFromDisk);
    state.counters["MB"] =
        double(QFileInfo(home.filePath(QStringLiteral("data/TavlinOnline/tavlin.sqlite"))).size()) / 1e6;
}

void emptyHomeFloor(benchmark::State& state) {
    launchAndTime(state, emptyHome(), "program", DatabaseFile::readFromDisk);
}

// Each round starts the program with its database out of the page cache, and times its quit.
void timeLateQuits(benchmark::State& state, const ChildHome& home) {
    const std::string flag = childFlag + std::string("quit");
    if (!home.launch(flag)) // the first launch creates the program's files
        state.SkipWithError("the child did not start and quit cleanly");
    for (auto _ : state) {
        evictDatabase(home);
        const bool clean = home.launch(flag);
        const auto ended = std::chrono::steady_clock::now().time_since_epoch().count();
        QFile stamp(quitStampPath(home.filePath(QStringLiteral("runtime"))));
        bool read = false;
        const qint64 asked = stamp.open(QIODevice::ReadOnly) ? stamp.readAll().toLongLong(&read) : 0;
        if (!clean || !read) {
            state.SkipWithError("the child did not quit cleanly when asked");
            break;
        }
        state.SetIterationTime(double(ended - asked) / 1e9);
    }
}

void quitWithAYearOfHistory(benchmark::State& state) {
    if (const ChildHome* year = yearHome())
        timeLateQuits(state, *year);
    else
        state.SkipWithError("the year of history could not be written");
}

void quitInAnEmptyHome(benchmark::State& state) {
    timeLateQuits(state, emptyHome());
}

} // namespace

std::optional<int> runStartupChild(int argc, char** argv) {
    const std::string_view flag = argc > 1 ? argv[1] : "";
    if (!flag.starts_with(childFlag))
        return std::nullopt;
    const std::string_view kind = flag.substr(std::string_view(childFlag).size());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TavlinOnline"));
    QApplication::setApplicationDisplayName(windowTitle);
    if (kind == "quit")
        return runProgramAndQuitLate();
    return kind == "program" ? runProgram() : runBareWindow();
}

BENCHMARK(startup)->Name("Startup")->Iterations(8)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(bareWindowFloor)
    ->Name("Startup/floor")
    ->Iterations(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(startupWithAYearOfHistory)
    ->Name("StartupYear")
    ->Iterations(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(emptyHomeFloor)
    ->Name("StartupYear/floor")
    ->Iterations(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(quitWithAYearOfHistory)
    ->Name("QuitYear")
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(quitInAnEmptyHome)
    ->Name("QuitYear/floor")
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
