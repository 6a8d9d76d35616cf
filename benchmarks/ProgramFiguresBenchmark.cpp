// Figures of the whole program, measured in a child process that builds the real window in a throw-away
// home (services on a closed port) and tours every section of the sidebar by mouse clicks, 200 times:
//   GuiStall      the longest stretch the GUI thread ran on the processor between two waits for events,
//                 given in frames: its floor is one frame of 16.7 ms.
//   Memory        the peak resident memory once every page has been visited; floor: the peak of a bare Qt
//                 window of the same size.
//   MemoryGrowth  the resident memory after 200 tours; floor: the same after 20 tours.
// Sizes are reported as times (a megabyte as a millisecond), so that the figure is the ratio of the two.
#include "ProgramFiguresBenchmark.h"

#include "app/TavlinOnlineApp.h"
#include "ui/shared/AppTab.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <ctime>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr std::string_view childFlag = "--figures-child=";
constexpr int tours = 200;
constexpr int earlyTours = 20;
constexpr double frameMs = 1000.0 / 60.0;

// A field of /proc/self/status in megabytes.
double statusMegabytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The longest processor time the GUI thread spent between two waits for events: it holds every event
// handled in that stretch, so it is at least the cost of the dearest single event.
class StallWatch final : public QObject {
public:
    StallWatch() {
        auto* dispatcher = QAbstractEventDispatcher::instance(QThread::currentThread());
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            const double now = threadMilliseconds();
            if (lastWait_ >= 0 && now - lastWait_ > longest_) {
                longest_ = now - lastWait_;
                if (qEnvironmentVariableIsSet("TAVLIN_FIGURES_TRACE"))
                    qInfo("longest stretch now %.1f ms, at %s", longest_, qPrintable(where));
            }
            lastWait_ = now;
        });
    }
    double longestMs() const { return longest_; }
    QString where;

private:
    double lastWait_ = -1;
    double longest_ = 0;
};

// Runs the event loop for a while. The tour runs inside a handler of the main loop, where deletions asked
// for with deleteLater would wait for the tour to end; the main loop would have done them, so they are
// done here.
void settle(int milliseconds) {
    QDeadlineTimer until(milliseconds);
    QTimer tick; // wakes the waiting loop, which then reports its wait as the main loop's would
    tick.start(5);
    while (!until.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QWidget* widgetNamed(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

struct Figures {
    double stallMs = 0;
    double peakAfterFirstTourMb = 0;
    double residentAfterEarlyToursMb = 0;
    double residentAfterAllToursMb = 0;
    double bareWindowPeakMb = 0;
};

// Runs in the child: waits for the window, then clicks through every section `tours` times.
void tourTheProgram(const QString& out) {
    QDeadlineTimer patience(60000);
    while (!widgetNamed(QStringLiteral("sidebar.") + rawValue(tavlin::AppTab::settings)) &&
           !patience.hasExpired())
        settle(50);
    settle(500);
    StallWatch stalls;
    Figures figures;
    for (int tour = 1; tour <= tours; ++tour) {
        for (tavlin::AppTab tab : tavlin::allAppTabs)
            if (QWidget* entry = widgetNamed(QStringLiteral("sidebar.") + rawValue(tab))) {
                stalls.where = QStringLiteral("tour %1, %2").arg(tour).arg(entry->objectName());
                // Clicked from the event loop, so that the page it builds counts as the work of one event.
                QTimer::singleShot(0, entry, [entry] { QTest::mouseClick(entry, Qt::LeftButton); });
                settle(25);
                if (qEnvironmentVariableIsSet("TAVLIN_FIGURES_TRACE") && tour == 1)
                    qInfo("%s: %s", qPrintable(entry->objectName()),
                          qPrintable(widgetNamed(QStringLiteral("detail"))
                                         ->findChildren<QWidget*>()
                                         .value(0)
                                         ->objectName()));
            }
        if (tour == 1) {
            settle(300);
            figures.peakAfterFirstTourMb = statusMegabytes("VmHWM:");
        }
        if (tour == earlyTours)
            figures.residentAfterEarlyToursMb = statusMegabytes("VmRSS:");
        if (qEnvironmentVariableIsSet("TAVLIN_FIGURES_TRACE") && tour % 20 == 0)
            qInfo("tour %d: %lld widgets, %.1f MB resident, longest stretch %.1f ms", tour,
                  qsizetype(QApplication::allWidgets().size()), statusMegabytes("VmRSS:"),
                  stalls.longestMs());
    }
    settle(300);
    figures.residentAfterAllToursMb = statusMegabytes("VmRSS:");
    figures.stallMs = stalls.longestMs();
    QFile file(out);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::number(figures.stallMs) + ' ' +
                   QByteArray::number(figures.peakAfterFirstTourMb) + ' ' +
                   QByteArray::number(figures.residentAfterEarlyToursMb) + ' ' +
                   QByteArray::number(figures.residentAfterAllToursMb));
    QCoreApplication::quit();
}

void showBareWindow(const QString& out) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tavlin Online"));
    window.resize(1180, 800);
    window.show();
    settle(800);
    QFile file(out);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::number(statusMegabytes("VmHWM:")));
}

// A home of the child's own, every outside service on a closed loopback port.
class FiguresHome {
public:
    FiguresHome() {
        for (const char* folder : {"config/TavlinOnline", "data", "cache", "state", "tmp"})
            QDir().mkpath(dir_.filePath(QString::fromLatin1(folder)));
        QDir().mkpath(dir_.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(dir_.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile hosts(dir_.filePath(QStringLiteral("config/TavlinOnline/hosts.ini")));
        if (hosts.open(QIODevice::WriteOnly))
            hosts.write("[hosts]\nstoreAPI=http://127.0.0.1:9/store\nstoreWeb=http://127.0.0.1:9/web\n"
                        "launchSite=http://127.0.0.1:9/launch\nnewsSearch=http://127.0.0.1:9/news\n"
                        "newsSite=http://127.0.0.1:9/site\nbackend=http://127.0.0.1:9/backend\n");
        // The plain Unix event dispatcher reports when it wakes and when it is about to wait.
        environment_ = {"QT_QPA_PLATFORM=offscreen", "QT_NO_GLIB=1"};
        for (const auto& [name, folder] : {std::pair{"XDG_CONFIG_HOME", "config"},
                                           {"XDG_DATA_HOME", "data"},
                                           {"XDG_CACHE_HOME", "cache"},
                                           {"XDG_STATE_HOME", "state"},
                                           {"XDG_RUNTIME_DIR", "runtime"},
                                           {"TMPDIR", "tmp"}})
            environment_.push_back(std::string(name) + "=" +
                                   dir_.filePath(QString::fromLatin1(folder)).toStdString());
        for (char** variable = environ; *variable; ++variable)
            for (std::string_view kept : {"PATH=", "LANG=", "LC_ALL=", "HOME=", "TAVLIN_FIGURES_TRACE="})
                if (std::string_view(*variable).starts_with(kept))
                    environment_.emplace_back(*variable);
    }

    // Runs the child and returns the numbers it wrote, or nothing when it failed.
    std::optional<QList<double>> launch(const char* kind) {
        const QString out = dir_.filePath(QStringLiteral("figures-") + QString::fromLatin1(kind));
        const std::string self = QCoreApplication::applicationFilePath().toStdString();
        const std::string flag = std::string(childFlag) + kind + ":" + out.toStdString();
        std::vector<char*> arguments{const_cast<char*>(self.c_str()), const_cast<char*>(flag.c_str()),
                                     nullptr};
        std::vector<char*> variables;
        for (std::string& variable : environment_)
            variables.push_back(variable.data());
        variables.push_back(nullptr);
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments.data(), variables.data()) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return std::nullopt;
        QFile file(out);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        QList<double> numbers;
        for (const QByteArray& word : file.readAll().split(' '))
            numbers.append(word.toDouble());
        return numbers;
    }

private:
    QTemporaryDir dir_;
    std::vector<std::string> environment_;
};

// The children run once for all the figures and their repetitions.
const std::optional<Figures>& measuredFigures() {
    static const std::optional<Figures> figures = []() -> std::optional<Figures> {
        FiguresHome home;
        const auto program = home.launch("program");
        const auto bare = home.launch("bare");
        if (!program || program->size() != 4 || !bare || bare->isEmpty())
            return std::nullopt;
        return Figures{(*program)[0], (*program)[1], (*program)[2], (*program)[3], (*bare)[0]};
    }();
    return figures;
}

template <class Pick>
void report(benchmark::State& state, Pick pick) {
    const auto& figures = measuredFigures();
    if (!figures) {
        state.SkipWithError("the program's child did not tour its sections and quit cleanly");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(pick(*figures) / 1000.0);
}

void guiStall(benchmark::State& state) {
    report(state, [](const Figures& f) { return f.stallMs; });
}
void oneFrame(benchmark::State& state) {
    report(state, [](const Figures&) { return frameMs; });
}
void memory(benchmark::State& state) {
    report(state, [](const Figures& f) { return f.peakAfterFirstTourMb; });
}
void bareWindowMemory(benchmark::State& state) {
    report(state, [](const Figures& f) { return f.bareWindowPeakMb; });
}
void memoryAfterAllTours(benchmark::State& state) {
    report(state, [](const Figures& f) { return f.residentAfterAllToursMb; });
}
void memoryAfterEarlyTours(benchmark::State& state) {
    report(state, [](const Figures& f) { return f.residentAfterEarlyToursMb; });
}

} // namespace

std::optional<int> runFiguresChild(int argc, char** argv) {
    const std::string_view flag = argc > 1 ? argv[1] : "";
    if (!flag.starts_with(childFlag))
        return std::nullopt;
    const std::string_view rest = flag.substr(childFlag.size());
    const auto colon = rest.find(':');
    const std::string_view kind = rest.substr(0, colon);
    const QString out = QString::fromUtf8(rest.substr(colon + 1));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TavlinOnline"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavlin Online"));
    if (kind == "bare") {
        showBareWindow(out);
        return 0;
    }
    QTimer::singleShot(0, [out] { tourTheProgram(out); });
    return tavlin::TavlinOnlineApp::run();
}

BENCHMARK(guiStall)->Name("GuiStall")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(oneFrame)->Name("GuiStall/floor")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(memory)->Name("Memory")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(bareWindowMemory)
    ->Name("Memory/floor")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(memoryAfterAllTours)
    ->Name("MemoryGrowth")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(memoryAfterEarlyTours)
    ->Name("MemoryGrowth/floor")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
