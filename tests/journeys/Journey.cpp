// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/journeys/Journey.h"

#include "core/Offload.h"
#include "graphics/appearance/AppearanceSetting.h"
#include "platform/AppPaths.h"
#include "platform/FileWriter.h"
#include "platform/HttpClient.h"
#include "platform/Keychain.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/HostsFile.h"
#include "tests/support/standins/StandInRoutes.h"
#include "tests/support/standins/StandInServer.h"
#include "ui/kit/Pill.h"
#include "ui/kit/StateViews.h"
#include "ui/kit/TagCapsule.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"
#include "ui/shared/AppIcon.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QtTest/QTest>

namespace tavlin::test {

namespace {

// Named by what is really shown, so a picture is never labelled with an appearance it does not have.
QString appearanceOf(const QWidget& widget) {
    return widget.palette().color(QPalette::Window).lightness() < 128 ? QStringLiteral("dark")
                                                                      : QStringLiteral("light");
}

// The outside services are the stand-ins, as in scripts/run --demo, laid out in this test home's hosts.ini
// before anything reads it. They serve the whole process.
standins::StandInServer* server = nullptr; // kept until the process ends

void useStandInServices() {
    static const bool ready = [] {
        server = new standins::StandInServer;
        standins::addServiceRoutes(*server);
        if (!server->start())
            return false;
        return standins::writeHostsFile(AppPaths::configDir() + QStringLiteral("/hosts.ini"), *server,
                                        standins::demoHostLines());
    }();
    EXPECT_TRUE(ready) << "the stand-in services did not start";
}

} // namespace

Journey::Journey()
    : Journey(shellSections()) {}

standins::StandInServer& Journey::services() {
    useStandInServices();
    return *server;
}

Journey::Journey(std::vector<ShellSection> sections)
    : Journey(std::move(sections), [](AppServices&) {}) {}

Journey::Journey(std::vector<ShellSection> sections, const std::function<void(AppServices&)>& prepare)
    : appServices_((useStandInServices(), AppServices()))
    , window_((prepare(appServices_), appServices_), appServices_.language, commands_, std::move(sections)) {
    // The look the program wears, following the setting as the running program does.
    auto& appearance = appServices_.appearance;
    kit::installTheme(appearance.effective());
    appearanceFollower_ =
        QObject::connect(&appearance, &AppearanceSetting::effectiveChanged, &kit::applyAppearance);
    window_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window_));
    window_.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
}

Journey::~Journey() {
    QObject::disconnect(appearanceFollower_);
    window_.close();
    // The pages go first, so that the work they started is stopped and ends inside this journey.
    delete window_.takeCentralWidget();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Work that outlives a page (a chart fetch and its cache write) ends before the next journey: requests,
    // jobs on the pool and file writes, each of which may start the next; a keyring's answer resumes work
    // in the services, which are still here to take it.
    spinUntil([] { return Keychain::openRequests() == 0; }, 10000);
    finishOutstandingWork(appServices_.http, appServices_.files);
    // The services' own work ends before they go, as it does when the program quits.
    appServices_.stop();
    drainEvents();
}

bool shows(const QWidget* within, const QString& text) {
    for (const auto* label : within->findChildren<kit::TextView*>())
        if (label->isVisible() && label->text() == text)
            return true;
    return false;
}

QStringList cutTexts(const QWidget* within) {
    QStringList cut;
    const auto check = [&](const QWidget* widget, const QString& text, bool isCut) {
        if (!widget->isVisible())
            return;
        const QRect placed(widget->mapTo(within, QPoint()), widget->size());
        if (isCut || !within->rect().contains(placed))
            cut << text;
    };
    for (const auto* text : within->findChildren<kit::TextView*>())
        check(text, text->text(), text->isCut());
    for (const auto* capsule : within->findChildren<kit::TagCapsuleView*>())
        check(capsule, capsule->text(), capsule->isCut());
    for (const auto* pill : within->findChildren<kit::PillView*>())
        check(pill, pill->text(), false);
    return cut;
}

QString Journey::screenshot(const QString& name) {
    const QString folder = QStringLiteral(TAVLIN_SCREENS_DIR);
    QDir().mkpath(folder);
    const QString path = QStringLiteral("%1/%2-%3-%4x%5.png")
                             .arg(folder, name, appearanceOf(window_), QString::number(window_.width()),
                                  QString::number(window_.height()));
    EXPECT_TRUE(window_.grab().save(path, "PNG")) << path.toStdString();
    return path;
}

void Journey::settle() {
    const auto loading = [this] {
        const auto spinners = window_.findChildren<kit::Spinner*>();
        return std::any_of(spinners.begin(), spinners.end(),
                           [](const kit::Spinner* spinner) { return spinner->isVisible(); });
    };
    for (int round = 0; round < 3; ++round) {
        drainEvents();
        EXPECT_TRUE(spinUntil([&] { return !loading() && appServices_.http.openRequests() == 0; }, 10000))
            << "a page is still loading";
        workerPool().waitForDone();
    }
    drainEvents();
}

void Journey::screenshotsInEveryLook(const QString& name) {
    spinUntil(
        [this] {
            const auto icons = window_.findChildren<AppIconView*>();
            return std::all_of(icons.begin(), icons.end(), [](const AppIconView* icon) {
                return !icon->isVisible() || icon->hasImage();
            });
        },
        5000);
    for (const QSize size : {QSize(1180, 800), QSize(960, 620)})
        for (const auto* look : {"light", "dark"}) {
            appServices_.appearance.setRaw(QString::fromLatin1(look));
            window_.resize(size);
            drainEvents();
            // What is drawn off the GUI thread (the word cloud's glow) is in the picture too.
            workerPool().waitForDone();
            drainEvents();
            screenshot(name);
        }
    appServices_.appearance.setRaw(QStringLiteral("light"));
    window_.resize(1180, 800);
    drainEvents();
}

bool Journey::quitsAfter(const std::function<void()>& action, int guardMs) {
    constexpr int timedOut = 99;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(timedOut); });
    guard.start(guardMs);
    QTimer::singleShot(0, qApp, action);
    return QApplication::exec() == 0;
}

} // namespace tavlin::test
