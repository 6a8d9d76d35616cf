// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Startup: from launching the program to its first painted frame, measured as whole processes: this
// benchmark starts its own binary as a child that builds the real program in a throw-away home and quits
// once the main window has painted. Floor: the same binary showing a bare Qt window of the same size that
// draws a line of text.
// StartupYear: the same start in a home that holds a year of rank history, its database read from the
// disk rather than from memory, as at the first start after the computer starts. Floor: the start in an
// empty home, its database also read from the disk.
#include "StartupBenchmark.h"

#include "ChildHome.h"
#include "LargeHome.h"
#include "app/TavlinOnlineApp.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char* childFlag = "--startup-child=";

// Quits the event loop once a widget of the watched window has been painted; the quit is queued, so the
// whole frame painted in the same pass comes first.
class FirstFrameWatcher final : public QObject {
public:
    explicit FirstFrameWatcher(QString title)
        : title_(std::move(title)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_)
            if (auto* widget = qobject_cast<QWidget*>(watched);
                widget && widget->window()->windowTitle() == title_) {
                seen_ = true;
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            }
        return false;
    }

private:
    QString title_;
    bool seen_ = false;
};

const QString windowTitle = QStringLiteral("Tavlin Online");

int runProgram() {
    FirstFrameWatcher watcher(windowTitle);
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

void startupWithAYearOfHistory(benchmark::State& state) {
    static const ChildHome home;
    static const bool seeded = seedYearOfHistory(home);
    if (!seeded) {
        state.SkipWithError("the year of history could not be written");
        return;
    }
    launchAndTime(state, home, "program", DatabaseFile::readFromDisk);
    state.counters["MB"] =
        double(QFileInfo(home.filePath(QStringLiteral("data/TavlinOnline/tavlin.sqlite"))).size()) / 1e6;
}

void emptyHomeFloor(benchmark::State& state) {
    launchAndTime(state, emptyHome(), "program", DatabaseFile::readFromDisk);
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
