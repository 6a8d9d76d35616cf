// Figures of the whole program, measured in a child process that builds the real window in a throw-away
// home (services on a closed port) and tours every section of the sidebar by mouse clicks, 200 times:
//   GuiStall      the longest processor time of the GUI thread in one event the event loop delivered,
//                 given in frames: its floor is one frame of 16.7 ms.
//   Memory        the peak resident memory once every page has been visited; floor: the peak of a bare Qt
//                 window of the same size.
//   MemoryGrowth  the resident memory after 200 tours; floor: the same after 20 tours.
// Sizes are reported as times (a megabyte as a millisecond), so that the figure is the ratio of the two.
#include "ProgramFiguresBenchmark.h"

#include "app/TavlinOnlineApp.h"
#include "ui/shared/AppTab.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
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

QWidget* widgetNamed(const QString& name) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

// The application of the child: it times every event delivered from the event loop itself (not those sent
// while handling another), with the processor time of the GUI thread, leaving out the tour's own events.
class TimedApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_ > 0 || receiver == ignored) {
            ++depth_;
            const bool handled = QApplication::notify(receiver, event);
            --depth_;
            return handled;
        }
        const QString what = qEnvironmentVariableIsSet("TAVLIN_FIGURES_TRACE")
                                 ? QString::fromLatin1(receiver->metaObject()->className()) + u' ' +
                                       receiver->objectName() + QStringLiteral(" event ") +
                                       QString::number(int(event->type()))
                                 : QString();
        const double start = threadMilliseconds();
        ++depth_;
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        const double spent = threadMilliseconds() - start;
        if (measuring && spent > longestMs) {
            longestMs = spent;
            if (!what.isEmpty())
                qInfo("longest event now %.1f ms: %s (%s)", spent, qPrintable(what), qPrintable(where));
        }
        return handled;
    }

    QObject* ignored = nullptr;
    bool measuring = false;
    double longestMs = 0;
    QString where;

private:
    int depth_ = 0;
};

struct Figures {
    double stallMs = 0;
    double peakAfterFirstTourMb = 0;
    double residentAfterEarlyToursMb = 0;
    double residentAfterAllToursMb = 0;
    double bareWindowPeakMb = 0;
};

// Runs in the child from the event loop: waits for the window, then clicks through every section `tours`
// times, one click every few frames. The clicks are posted, so that each is an event of its own.
class PageTour final : public QObject {
public:
    PageTour(TimedApplication& app, QString out)
        : app_(app)
        , out_(std::move(out)) {
        app_.ignored = &timer_;
        timer_.callOnTimeout([this] { step(); });
        timer_.start(25);
    }

private:
    void step() {
        if (!ready()) {
            if (++waited_ > 60 * 40)
                QCoreApplication::exit(1);
            return;
        }
        if (tour_ > tours) {
            finish();
            return;
        }
        const tavlin::AppTab tab = tavlin::allAppTabs[tab_];
        if (QWidget* entry = widgetNamed(QStringLiteral("sidebar.") + rawValue(tab))) {
            app_.where = QStringLiteral("tour %1, %2").arg(tour_).arg(entry->objectName());
            const QPointF centre = QRectF(entry->rect()).center();
            const QPointF global = entry->mapToGlobal(centre);
            QCoreApplication::postEvent(entry,
                                        new QMouseEvent(QEvent::MouseButtonPress, centre, global,
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(entry, new QMouseEvent(QEvent::MouseButtonRelease, centre, global,
                                                               Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        }
        if (++tab_ < tavlin::allAppTabs.size())
            return;
        tab_ = 0;
        if (tour_ == 1)
            figures_.peakAfterFirstTourMb = statusMegabytes("VmHWM:");
        if (tour_ == earlyTours)
            figures_.residentAfterEarlyToursMb = statusMegabytes("VmRSS:");
        if (qEnvironmentVariableIsSet("TAVLIN_FIGURES_TRACE") && tour_ % 20 == 0)
            qInfo("tour %d: %lld widgets, %.1f MB resident, longest event %.1f ms", tour_,
                  qsizetype(QApplication::allWidgets().size()), statusMegabytes("VmRSS:"), app_.longestMs);
        ++tour_;
    }

    // The window is there and has had half a second to settle.
    bool ready() {
        if (settled_ >= 20)
            return true;
        if (settled_ > 0 || widgetNamed(QStringLiteral("sidebar.") + rawValue(tavlin::AppTab::settings)))
            ++settled_;
        app_.measuring = settled_ >= 20;
        return false;
    }

    void finish() {
        if (++finishing_ < 12)
            return;
        timer_.stop();
        figures_.residentAfterAllToursMb = statusMegabytes("VmRSS:");
        figures_.stallMs = app_.longestMs;
        QFile file(out_);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray::number(figures_.stallMs) + ' ' +
                       QByteArray::number(figures_.peakAfterFirstTourMb) + ' ' +
                       QByteArray::number(figures_.residentAfterEarlyToursMb) + ' ' +
                       QByteArray::number(figures_.residentAfterAllToursMb));
        QCoreApplication::quit();
    }

    TimedApplication& app_;
    QString out_;
    QTimer timer_;
    Figures figures_;
    int waited_ = 0;
    int settled_ = 0;
    int finishing_ = 0;
    int tour_ = 1;
    std::size_t tab_ = 0;
};

int showBareWindow(const QString& out) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tavlin Online"));
    window.resize(1180, 800);
    window.show();
    QTimer::singleShot(800, [out] {
        QFile file(out);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray::number(statusMegabytes("VmHWM:")));
        QCoreApplication::quit();
    });
    return QApplication::exec();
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
    TimedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TavlinOnline"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavlin Online"));
    if (kind == "bare")
        return showBareWindow(out);
    PageTour tour(app, out);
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
