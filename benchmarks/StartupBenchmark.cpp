// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Startup: from launching the program to its first painted frame, measured as whole processes: this
// benchmark starts its own binary as a child that builds the real program in a throw-away home and quits
// once the main window has painted. Floor: the same binary showing a bare Qt window of the same size that
// draws a line of text.
#include "StartupBenchmark.h"

#include "ChildHome.h"
#include "app/TavlinOnlineApp.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <benchmark/benchmark.h>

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

void launchAndTime(benchmark::State& state, const char* kind) {
    static const ChildHome home; // every service on a closed port
    if (!home.launch(childFlag +
                     std::string(kind))) // the first launch creates the program's files; it is not timed
        state.SkipWithError("the child did not start and quit cleanly");
    for (auto _ : state)
        if (!home.launch(childFlag + std::string(kind))) {
            state.SkipWithError("the child did not start and quit cleanly");
            break;
        }
}

void startup(benchmark::State& state) {
    launchAndTime(state, "program");
}

void bareWindowFloor(benchmark::State& state) {
    launchAndTime(state, "bare");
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
