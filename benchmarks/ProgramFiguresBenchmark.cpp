// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Figures of the whole program, measured in a child process that builds the real window in a throw-away
// home holding what a user gathers in a year (500 favourites, 100 saved reports, 500,000 rows of rank
// history) against the stand-in services (a process of their own), and is used as a user would: every
// section visited, a mission run through both gates and its report exported as Markdown and PDF, a radar
// run, a deep scan of an app of the charts and its saved report exported, then every section toured 200
// times:
//   GuiStall      the longest time the window went without a frame while the GUI thread worked, from the
//                 first event on: events delivered back to back with no paint between them are one stall,
//                 and it is wall time, so a wait for the disk counts. Given in frames: its floor is one
//                 frame of 16.7 ms.
//   Memory        the peak resident memory over the whole run; floor: the peak of a bare Qt window of the
//                 same size that draws a line of text.
//   MemoryGrowth  the resident memory after 200 tours; floor: the same after 20 tours.
//   SectionSwitch/<section>  the longest stall from a click on that section in the sidebar until the user's
//                 next step, over every visit and tour; floor: one frame.
//   OpenSavedReport  the same from the click on a saved Treasure report in the reports library; floor: one
//                 frame.
// Sizes are reported as times (a megabyte as a millisecond), so that the figure is the ratio of the two.
// TAVLIN_FIGURES_TRACE=1 has the child say where its longest stall so far ended and the events over a
// millisecond it was made of, the same of every stall over two frames, every event longer than a frame,
// and how the tours go.
#include "ProgramFiguresBenchmark.h"

#include "ChildHome.h"
#include "LargeHome.h"
#include "ScriptedUser.h"
#include "app/AppServices.h"
#include "app/TavlinOnlineApp.h"
#include "core/TaskScope.h"
#include "llm/LLMAccountStore.h"
#include "llm/LLMProvider.h"
#include "platform/Hosts.h"
#include "radar/DailyRadarService.h"
#include "research/model/MissionFailure.h"
#include "research/pipeline/MissionPipeline.h"
#include "research/pipeline/OfficeMissionBoard.h"
#include "treasure/TreasureScanCoordinator.h"
#include "ui/research/AIProductManagerView.h"
#include "ui/shared/AppTab.h"
#include "ui/shared/treasure/TreasureExportButton.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

namespace {

constexpr std::string_view childFlag = "--figures-child=";
constexpr int tours = 200;
constexpr int earlyTours = 20;
constexpr double frameMs = 1000.0 / 60.0;
constexpr qint64 frameNs = 1'000'000'000 / 60;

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

// The GUI thread's CPU time, for the trace: under a loaded machine it tells work from waiting.
qint64 threadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The application of the child: it times the stalls of the GUI thread, the events delivered from the
// event loop itself (not those sent while handling another) from the last frame (also one drawn inside an
// event) or the last wait for more events on, in wall time, leaving out the tour's own events.
class TimedApplication final : public QApplication {
public:
    TimedApplication(int& argc, char** argv)
        : QApplication(argc, argv) {
        clock_.start();
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                [this] { endStall(); });
    }

    bool notify(QObject* receiver, QEvent* event) override {
        // Threads with event loops of their own come through here too; only the GUI thread's count.
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        if (depth_ > 0 || receiver == ignored) {
            const qint64 start = clock_.nsecsElapsed();
            ++depth_;
            const bool handled = QApplication::notify(receiver, event);
            --depth_;
            // Widgets are painted one after another, so the trace can tell which of them paint slowly.
            if (event->type() == QEvent::Paint && qEnvironmentVariableIsSet("TAVLIN_FIGURES_TRACE") &&
                clock_.nsecsElapsed() - start > 2'000'000)
                stallParts_.append(QStringLiteral("      %1 ms painting %2 %3")
                                       .arg(double(clock_.nsecsElapsed() - start) / 1e6, 0, 'f', 1)
                                       .arg(QString::fromLatin1(receiver->metaObject()->className()),
                                            receiver->objectName()));
            // A window drawn from inside another event (a button repainting itself as it is pressed) puts a
            // frame on screen as well.
            if (depth_ > 0 && event->type() == QEvent::UpdateRequest && isFrame(receiver, event))
                nestedFrameEndNs_ = clock_.nsecsElapsed();
            return handled;
        }
        const QString what = qEnvironmentVariableIsSet("TAVLIN_FIGURES_TRACE")
                                 ? QString::fromLatin1(receiver->metaObject()->className()) + u' ' +
                                       receiver->objectName() + QStringLiteral(" event ") +
                                       QString::number(int(event->type()))
                                 : QString();
        const qint64 start = clock_.nsecsElapsed();
        const qint64 cpuStart = threadCpuNs();
        nestedFrameEndNs_ = -1;
        ++depth_;
        const bool handled = QApplication::notify(receiver, event);
        --depth_;
        const qint64 end = clock_.nsecsElapsed();
        const double cpuMs = double(threadCpuNs() - cpuStart) / 1e6;
        if (!what.isEmpty() && end - start > 16'000'000)
            qInfo("an event of %.1f ms (%.1f of CPU): %s (%s)", double(end - start) / 1e6, cpuMs,
                  qPrintable(what), qPrintable(where));
        if (!what.isEmpty() && end - start > 1'000'000)
            stallParts_.append(QStringLiteral("    %1 ms (%2 of CPU) %3")
                                   .arg(double(end - start) / 1e6, 0, 'f', 1)
                                   .arg(cpuMs, 0, 'f', 1)
                                   .arg(what));
        if (nestedFrameEndNs_ >= 0 && !isFrame(receiver, event)) {
            // The stall ended with the frame drawn inside this event; what follows it is a stall of its own.
            stallNs_ += nestedFrameEndNs_ - start;
            noteStall(what);
            endStall();
            stallNs_ = end - nestedFrameEndNs_;
            if (!what.isEmpty() && stallNs_ > 1'000'000)
                stallParts_.append(QStringLiteral("    %1 ms after a frame drawn inside %2")
                                       .arg(double(stallNs_) / 1e6, 0, 'f', 1)
                                       .arg(what));
        } else {
            stallNs_ += end - start;
        }
        noteStall(what);
        // The frame is on screen: what comes next is a stall of its own.
        if (isFrame(receiver, event))
            endStall();
        return handled;
    }

    const QObject* ignored = nullptr;
    double longestMs = 0;
    // The user's last step, which every stall until the next one is put down to.
    QString where;
    // The longest stall put down to each step.
    QHash<QString, double> longestAfter;

private:
    static bool isFrame(QObject* receiver, QEvent* event) {
        return (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint) &&
               receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow();
    }

    void noteStall(const QString& what) {
        const double stall = double(stallNs_) / 1e6;
        double& after = longestAfter[where];
        after = std::max(after, stall);
        if (stall <= longestMs)
            return;
        longestMs = stall;
        if (!what.isEmpty())
            qInfo("longest stall now %.1f ms, ending in: %s (%s), of events over a millisecond:\n%s", stall,
                  qPrintable(what), qPrintable(where), qPrintable(stallParts_.join(u'\n')));
    }

    void endStall() {
        // Every stall over two frames, not only the longest, so that the trace shows which clicks hold the
        // window and what for.
        if (stallNs_ > 2 * frameNs && qEnvironmentVariableIsSet("TAVLIN_FIGURES_TRACE"))
            qInfo("a stall of %.1f ms (%s), of events over a millisecond:\n%s", double(stallNs_) / 1e6,
                  qPrintable(where), qPrintable(stallParts_.join(u'\n')));
        stallNs_ = 0;
        stallParts_.clear();
    }

    QElapsedTimer clock_;
    qint64 stallNs_ = 0;
    qint64 nestedFrameEndNs_ = -1;
    QStringList stallParts_; // with TAVLIN_FIGURES_TRACE, the current stall's longer events
    int depth_ = 0;
};

struct Figures {
    double stallMs = 0;
    double peakMb = 0;
    double residentAfterEarlyToursMb = 0;
    double residentAfterAllToursMb = 0;
    double bareWindowPeakMb = 0;
    std::array<double, tavlin::allAppTabs.size()> sectionSwitchMs{};
    double openSavedReportMs = 0;
};

QString sectionItem(tavlin::AppTab tab) {
    return QStringLiteral("sidebar.") + rawValue(tab);
}

const QString savedReportRow = QStringLiteral("treasureReportRow-");

using std::chrono::minutes;
using std::chrono::seconds;
using Stage = tavlin::OfficeMissionStage;

template <class Widget = QWidget>
Widget* shown(const QString& name) {
    return qobject_cast<Widget*>(ScriptedUser::shown(name));
}

QWidget* shownWithPrefix(const QString& prefix) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName().startsWith(prefix) && widget->isVisible())
            return widget;
    return nullptr;
}

QMenu* openMenu(const QString& name = {}) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu && (name.isEmpty() || menu->objectName() == name) ? menu : nullptr;
}

// The files mapped into the process that are the most resident, largest first, for the trace.
void traceMappedFiles() {
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    QHash<QByteArray, double> residentKb;
    QByteArray file;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A mapping's first line starts with its address range; its "Rss:" line follows.
        if (fields.size() >= 5 && fields[0].contains('-'))
            file = fields.size() >= 6 ? fields[5] : QByteArray("[anonymous]");
        else if (fields.size() >= 2 && fields[0] == "Rss:")
            residentKb[file] += fields[1].toDouble();
    }
    std::vector<std::pair<double, QByteArray>> largest;
    for (auto it = residentKb.cbegin(); it != residentKb.cend(); ++it)
        largest.emplace_back(it.value(), it.key());
    std::ranges::sort(largest, std::greater{});
    for (std::size_t i = 0; i < std::min<std::size_t>(largest.size(), 12); ++i)
        qInfo("  %.1f MB %s", largest[i].first / 1024.0, largest[i].second.constData());
}

// Runs in the child: the script of a user's afternoon with the program, timed by the application.
class ProgramUse final : public QObject {
public:
    ProgramUse(TimedApplication& app, QString out)
        : app_(app)
        , out_(std::move(out))
        , user_([](const QString& step) {
            qWarning("the figures child gave up waiting at: %s", qPrintable(step));
            QCoreApplication::exit(1);
        }) {
        app_.ignored = &user_.timer();
        settle();
        traceMemory("settled");
        addAccount();
        visitEverySection();
        traceMemory("every section visited");
        runMission();
        exportReport();
        traceMemory("mission exported");
        runRadar();
        traceMemory("radar run");
        deepScan();
        exportTreasureReport();
        traceMemory("deep scan exported");
        tourSections();
        finish();
        user_.start();
    }

    // The program's services, once it has built them; the steps that read them run later.
    void useServices(tavlin::AppServices& services) { services_ = &services; }

private:
    void traceMemory(const char* stage) {
        if (qEnvironmentVariableIsSet("TAVLIN_FIGURES_TRACE"))
            user_.then(
                QString::fromLatin1(stage), [] { return true; },
                [stage] {
                    qInfo("%s: %.1f MB resident (%.1f of it mapped files), %.1f MB at the peak", stage,
                          statusMegabytes("VmRSS:"), statusMegabytes("RssFile:"), statusMegabytes("VmHWM:"));
                    const struct mallinfo2 allocator = mallinfo2();
                    qInfo("  malloc: %.1f MB in use, %.1f MB free in its arenas, %.1f MB in blocks of their "
                          "own",
                          double(allocator.uordblks) / 1048576, double(allocator.fordblks) / 1048576,
                          double(allocator.hblkhd) / 1048576);
                    traceMappedFiles();
                });
    }

    void openSection(tavlin::AppTab tab) {
        const QString name = sectionItem(tab);
        user_.then(
            QStringLiteral("open ") + name, [name] { return shown(name) != nullptr; },
            [this, name] {
                app_.where = name;
                ScriptedUser::click(shown(name));
            });
    }

    void clickWhenShown(const QString& name, const std::function<bool(QWidget*)>& usable = {}) {
        user_.then(
            QStringLiteral("click ") + name,
            [name, usable] {
                QWidget* widget = shown(name);
                return widget && (!usable || usable(widget));
            },
            [this, name] {
                app_.where = name;
                ScriptedUser::click(shown(name));
            });
    }

    // Picks the entry at `index` of the open popup named `name` (of any open popup when empty).
    void pickFromMenu(const QString& name, int index) {
        user_.then(
            QStringLiteral("pick from ") + name,
            [name, index] { return openMenu(name) && openMenu(name)->actions().size() > index; },
            [name, index] { ScriptedUser::pick(openMenu(name), index); });
    }

    // An export hands its file to the share menu, which the user closes.
    void closeShareMenu() {
        user_.then(
            QStringLiteral("close the share menu"), [] { return openMenu(QStringLiteral("shareMenu")); },
            [] { ScriptedUser::postTo(openMenu(), [] { openMenu()->close(); }); });
        user_.waitUntil(QStringLiteral("the share menu closed"), [] { return openMenu() == nullptr; });
    }

    // The window is there and has had half a second to settle; its start is measured too.
    void settle() {
        user_.waitUntil(QStringLiteral("the window"), [] {
            return shown(QStringLiteral("sidebar.") + rawValue(tavlin::AppTab::settings)) != nullptr;
        });
        user_.waitUntil(QStringLiteral("the window settles"), [ticks = 0]() mutable { return ++ticks > 20; });
    }

    // A keyless account on the stand-in language model, as the settings page would save it.
    void addAccount() {
        user_.then(
            QStringLiteral("add an account"), [] { return true; },
            [this] {
                scope_.spawn([this](std::stop_token) -> tavlin::Task<void> {
                    QString base = services_->hosts.base(tavlin::Host::storeAPI)->toString();
                    base.replace(QStringLiteral("/store"), QStringLiteral("/llm/v1"));
                    tavlin::LLMAccount account;
                    account.id = QUuid::createUuid();
                    account.providerRaw = tavlin::llmProvider::rawValue(tavlin::LLMProvider::custom);
                    account.baseURL = base;
                    account.model = QStringLiteral("stand-in");
                    account.createdAt = QDateTime::currentDateTimeUtc();
                    std::ignore = co_await services_->llmAccounts.save(account, std::nullopt); // no key
                    accountSaved_ = true;
                });
            });
        user_.waitUntil(QStringLiteral("the account is saved"), [this] { return accountSaved_; });
    }

    void visitEverySection() {
        for (const tavlin::AppTab tab : tavlin::allAppTabs) {
            openSection(tab);
            user_.waitUntil(QStringLiteral("a moment on the page"),
                            [ticks = 0]() mutable { return ++ticks > 8; });
        }
    }

    bool missionReached(Stage stage) const {
        const tavlin::MissionPipeline& pipeline = services_->missionPipeline;
        if (pipeline.failure()) {
            qWarning("the mission failed: %s", qPrintable(displayText(*pipeline.failure())));
            QCoreApplication::exit(1);
        }
        return pipeline.board().stage() == stage && (stage != Stage::done || !pipeline.isWorking());
    }

    void runMission() {
        openSection(tavlin::AppTab::aiProductManager);
        user_.then(
            QStringLiteral("type an idea"), [] { return shown(QStringLiteral("researchPrompt")); },
            [] {
                auto* editor = shown<QPlainTextEdit>(QStringLiteral("researchPrompt"));
                ScriptedUser::postTo(editor, [editor] {
                    editor->setPlainText(QStringLiteral("A budget planner for students who share a flat"));
                });
            });
        clickWhenShown(QStringLiteral("startResearch"), [](QWidget* button) { return button->isEnabled(); });
        user_.waitUntil(
            QStringLiteral("the directions"), [this] { return missionReached(Stage::awaitingDirection); },
            minutes(3));
        clickWhenShown(QStringLiteral("confirmDirection"));
        user_.waitUntil(
            QStringLiteral("the rivals"), [this] { return missionReached(Stage::awaitingRivalConfirm); },
            minutes(3));
        clickWhenShown(QStringLiteral("confirmRivals"));
        user_.waitUntil(
            QStringLiteral("the report"), [this] { return missionReached(Stage::done); }, minutes(6));
    }

    void exportReport() {
        user_.then(
            QStringLiteral("the workspace"), [] { return shown(QStringLiteral("researchWorkspace")); },
            [this] {
                connect(shown<tavlin::AIProductManagerView>(QStringLiteral("researchWorkspace")),
                        &tavlin::AIProductManagerView::exported, this, [this] { ++exports_; });
            });
        for (const int format : {0, 1}) { // Markdown, then PDF
            clickWhenShown(QStringLiteral("reportExport"));
            pickFromMenu({}, format);
            user_.waitUntil(
                QStringLiteral("the export"), [this, format] { return exports_ > format; }, minutes(1));
            closeShareMenu();
        }
    }

    void runRadar() {
        openSection(tavlin::AppTab::radar);
        user_.then(
            QStringLiteral("the radar"), [] { return shown(QStringLiteral("autoRadarHomeSection")); },
            [this] {
                connect(&services_->radar, &tavlin::DailyRadarService::isRunningChanged, this,
                        [this](bool running) { radarRuns_ += running ? 0 : 1; });
            });
        clickWhenShown(QStringLiteral("toolbar.refresh"));
        user_.waitUntil(QStringLiteral("the radar run"), [this] { return radarRuns_ > 0; }, minutes(5));
    }

    void deepScan() {
        openSection(tavlin::AppTab::rankings);
        user_.then(
            QStringLiteral("select the first app of the chart"),
            [] {
                auto* table = shown<QTableView>(QStringLiteral("rankingsTable"));
                return table && table->model()->rowCount() > 0;
            },
            [this] {
                auto* table = shown<QTableView>(QStringLiteral("rankingsTable"));
                app_.where = QStringLiteral("rankingsTable");
                ScriptedUser::clickAt(table->viewport(),
                                      table->visualRect(table->model()->index(0, 1)).center());
            });
        // Return comes a moment after the click, as a hand gives it, not in the click's own frame.
        user_.then(
            QStringLiteral("open the selected app"),
            [] {
                auto* table = shown<QTableView>(QStringLiteral("rankingsTable"));
                return table && table->currentIndex().row() == 0;
            },
            [this] {
                app_.where = QStringLiteral("rankingsTable.return");
                ScriptedUser::pressKey(shown<QTableView>(QStringLiteral("rankingsTable")), Qt::Key_Return);
            });
        user_.then(
            QStringLiteral("the app's review treasure tab"),
            [] { return shown(QStringLiteral("detailTabs")); },
            [] { ScriptedUser::pressKey(shown(QStringLiteral("detailTabs")), Qt::Key_Right); });
        clickWhenShown(QStringLiteral("treasureMenuButton"));
        pickFromMenu(QStringLiteral("treasureMenuItems"), 1); // Deep Analysis
        user_.waitUntil(QStringLiteral("the deep scan starts"),
                        [this] { return services_->treasureScans.isScanning(); });
        user_.waitUntil(
            QStringLiteral("the deep scan ends"),
            [this] {
                const tavlin::TreasureScanCoordinator& coordinator = services_->treasureScans;
                return !coordinator.isScanning() && !coordinator.isFinalizing() &&
                       coordinator.lastReport().has_value();
            },
            minutes(5));
    }

    void exportTreasureReport() {
        openSection(tavlin::AppTab::reports);
        user_.then(
            QStringLiteral("open the saved scan"), [] { return shownWithPrefix(savedReportRow); },
            [this] {
                app_.where = savedReportRow;
                ScriptedUser::click(shownWithPrefix(savedReportRow));
            });
        user_.then(
            QStringLiteral("the saved scan"), [] { return shown(QStringLiteral("treasureExport")); },
            [this] {
                connect(shown<tavlin::TreasureExportButton>(QStringLiteral("treasureExport")),
                        &tavlin::TreasureExportButton::exported, this, [this] { ++exports_; });
            });
        clickWhenShown(QStringLiteral("treasureExportButton"));
        user_.waitUntil(QStringLiteral("the scan's export"), [this] { return exports_ > 2; }, minutes(1));
        closeShareMenu();
    }

    void tourSections() {
        for (int tour = 1; tour <= tours; ++tour) {
            for (const tavlin::AppTab tab : tavlin::allAppTabs)
                openSection(tab);
            user_.then(
                QStringLiteral("a tour"), [] { return true; },
                [this, tour] {
                    if (tour == earlyTours)
                        figures_.residentAfterEarlyToursMb = statusMegabytes("VmRSS:");
                    if (qEnvironmentVariableIsSet("TAVLIN_FIGURES_TRACE") && tour % 20 == 0)
                        qInfo("tour %d: %lld widgets, %.1f MB resident, longest event %.1f ms", tour,
                              qsizetype(QApplication::allWidgets().size()), statusMegabytes("VmRSS:"),
                              app_.longestMs);
                });
        }
    }

    void finish() {
        user_.then(
            QStringLiteral("the last tour settles"), [ticks = 0]() mutable { return ++ticks > 12; },
            [this] {
                figures_.residentAfterAllToursMb = statusMegabytes("VmRSS:");
                figures_.peakMb = statusMegabytes("VmHWM:");
                figures_.stallMs = app_.longestMs;
                QList<double> numbers{figures_.stallMs, figures_.peakMb, figures_.residentAfterEarlyToursMb,
                                      figures_.residentAfterAllToursMb};
                for (const tavlin::AppTab tab : tavlin::allAppTabs)
                    numbers.append(app_.longestAfter.value(sectionItem(tab)));
                numbers.append(app_.longestAfter.value(savedReportRow));
                QStringList words;
                for (const double number : numbers)
                    words.append(QString::number(number));
                QFile file(out_);
                if (file.open(QIODevice::WriteOnly))
                    file.write(words.join(u' ').toUtf8());
                QCoreApplication::quit();
            });
    }

    TimedApplication& app_;
    tavlin::AppServices* services_ = nullptr;
    QString out_;
    ScriptedUser user_;
    Figures figures_;
    bool accountSaved_ = false;
    int exports_ = 0;
    int radarRuns_ = 0;
    tavlin::TaskScope scope_;
};

int showBareWindow(const QString& out) {
    QLabel window(QStringLiteral("Tavlin Online: rankings, favourites and reports"));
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

// Runs this binary as the child of that kind, writing its numbers to a file of the home, and returns them,
// or nothing when it failed.
std::optional<QList<double>> launch(const ChildHome& home, const char* kind) {
    const QString out = home.filePath(QStringLiteral("figures-") + QString::fromLatin1(kind));
    if (!home.launch(std::string(childFlag) + kind + ":" + out.toStdString()))
        return std::nullopt;
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<double> numbers;
    for (const QByteArray& word : file.readAll().split(' '))
        numbers.append(word.toDouble());
    return numbers;
}

// The children run once for all the figures and their repetitions.
const std::optional<Figures>& measuredFigures() {
    static const std::optional<Figures> figures = []() -> std::optional<Figures> {
        const StandInServices services;
        if (services.base().isEmpty())
            return std::nullopt;
        const ChildHome home(services.base());
        if (!seedLargeHome(home))
            return std::nullopt;
        const auto program = launch(home, "program");
        const auto bare = launch(home, "bare");
        constexpr qsizetype sections = tavlin::allAppTabs.size();
        if (!program || program->size() != 4 + sections + 1 || !bare || bare->isEmpty())
            return std::nullopt;
        Figures figures{(*program)[0], (*program)[1], (*program)[2], (*program)[3], (*bare)[0]};
        std::copy_n(program->begin() + 4, sections, figures.sectionSwitchMs.begin());
        figures.openSavedReportMs = (*program)[4 + sections];
        return figures;
    }();
    return figures;
}

template <class Pick>
void report(benchmark::State& state, Pick pick) {
    const auto& figures = measuredFigures();
    if (!figures) {
        state.SkipWithError("the program's child did not go through its work and quit cleanly");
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
    report(state, [](const Figures& f) { return f.peakMb; });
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

void openSavedReport(benchmark::State& state) {
    report(state, [](const Figures& f) { return f.openSavedReportMs; });
}

// One figure and one floor for each section of the sidebar.
[[maybe_unused]] const bool sectionSwitchesRegistered = [] {
    for (std::size_t index = 0; index < tavlin::allAppTabs.size(); ++index) {
        const std::string name = "SectionSwitch/" + rawValue(tavlin::allAppTabs[index]).toStdString();
        benchmark::RegisterBenchmark(
            name.c_str(),
            [index](benchmark::State& state) {
                report(state, [index](const Figures& f) { return f.sectionSwitchMs[index]; });
            })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/floor").c_str(), oneFrame)
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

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
    ProgramUse use(app, out);
    return tavlin::TavlinOnlineApp::run([&use](tavlin::AppServices& services) { use.useServices(services); });
}

BENCHMARK(guiStall)->Name("GuiStall")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(oneFrame)->Name("GuiStall/floor")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(openSavedReport)
    ->Name("OpenSavedReport")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(oneFrame)
    ->Name("OpenSavedReport/floor")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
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
