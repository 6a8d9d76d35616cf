// Startup: from launching the program to its first painted frame, measured as whole processes: this
// benchmark starts its own binary as a child that builds the real program in a throw-away home and quits
// once the main window has painted. Floor: the same binary showing a bare Qt window of the same size.
#include "StartupBenchmark.h"

#include "app/TavlinOnlineApp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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
    QWidget window;
    window.setWindowTitle(windowTitle);
    window.resize(1180, 800);
    window.show();
    return QApplication::exec();
}

// A home of its own for the children, with every outside service pointed at a closed loopback port.
class ChildHome {
public:
    ChildHome() {
        for (const char* folder : {"config/TavlinOnline", "data", "cache", "state", "tmp"})
            QDir().mkpath(dir_.filePath(QString::fromLatin1(folder)));
        QDir().mkpath(dir_.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(dir_.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile hosts(dir_.filePath(QStringLiteral("config/TavlinOnline/hosts.ini")));
        if (hosts.open(QIODevice::WriteOnly))
            hosts.write("[hosts]\nstoreAPI=http://127.0.0.1:9/store\nstoreWeb=http://127.0.0.1:9/web\n"
                        "launchSite=http://127.0.0.1:9/launch\nnewsSearch=http://127.0.0.1:9/news\n"
                        "newsSite=http://127.0.0.1:9/site\n");
        environment_ = {"QT_QPA_PLATFORM=offscreen"};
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

    // Runs this binary as the given child and returns whether it exited cleanly.
    bool launch(const char* kind) const {
        const std::string self = QCoreApplication::applicationFilePath().toStdString();
        const std::string flag = std::string(childFlag) + kind;
        std::vector<char*> arguments{const_cast<char*>(self.c_str()), const_cast<char*>(flag.c_str()),
                                     nullptr};
        std::vector<char*> variables;
        for (const std::string& variable : environment_)
            variables.push_back(const_cast<char*>(variable.c_str()));
        variables.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments.data(), variables.data()) != 0)
            return false;
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    static bool keepsFromParent(std::string_view variable) {
        for (std::string_view name : {"PATH=", "LANG=", "LC_ALL=", "HOME=", "ASAN_OPTIONS=", "LSAN_OPTIONS="})
            if (variable.starts_with(name))
                return true;
        return false;
    }

    QTemporaryDir dir_;
    std::vector<std::string> environment_;
};

void launchAndTime(benchmark::State& state, const char* kind) {
    static const ChildHome home;
    if (!home.launch(kind)) // the first launch creates the program's files; it is not timed
        state.SkipWithError("the child did not start and quit cleanly");
    for (auto _ : state)
        if (!home.launch(kind)) {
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
