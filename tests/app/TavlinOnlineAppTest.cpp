// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/TavlinOnlineApp.h"

#include "app/AppServices.h"
#include "platform/SingleInstance.h"
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

QWidget* stillRunningWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("stillRunning") && window->isVisible())
            return window;
    return nullptr;
}

// The instance before, awake again: it answers a launch's request to come forward.
class AnsweringInstance {
public:
    explicit AnsweringInstance(const QString& path) {
        QLocalServer::removeServer(path);
        server_.listen(path);
        QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
            while (QLocalSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                    if (socket->canReadLine() && socket->readLine() == "activate\n")
                        socket->write("ok\n");
                });
        });
    }

private:
    QLocalServer server_;
};

} // namespace

// A launch that finds the instance before neither answering nor ending says so after a moment, in a
// window in front that offers no retry while the launch keeps trying; once the instance before answers,
// the window goes and the launch ends without building anything.
TEST(TavlinOnlineApp, ALaunchThatWaitsSaysSoAfterAMomentAndKeepsTrying) {
    test::ScopedManualClock clock;
    const QDateTime started = clock.clock.now();
    const QString path = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                         QStringLiteral("/waiting-launch.socket");
    SingleInstance before(path);
    ASSERT_EQ(test::runTask(before.claim({})), SingleInstance::Role::primary);
    before.stopAnswering();

    SingleInstance next(path);
    std::optional<AppServices> services;
    TavlinOnlineApp launch(next, services);
    launch.start();
    const auto advanceTo = [&](std::chrono::milliseconds when) {
        while (started.msecsTo(clock.clock.now()) < when.count()) {
            ASSERT_TRUE(test::spinUntil([&] { return clock.clock.sleepers() > 0; }));
            clock.clock.advance(200ms);
        }
    };
    advanceTo(1800ms);
    EXPECT_EQ(stillRunningWindow(), nullptr) << "nothing is said within the quiet wait";
    advanceTo(std::chrono::milliseconds(SingleInstance::quietWait) + 400ms);
    QWidget* window = stillRunningWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window->findChild<QAbstractButton*>(QStringLiteral("stillRunning.tryAgain"))->isEnabled());

    const AnsweringInstance awake(path);
    ASSERT_TRUE(test::spinUntil([&] {
        if (clock.clock.sleepers() > 0)
            clock.clock.advance(200ms);
        return stillRunningWindow() == nullptr;
    }));
    EXPECT_FALSE(services.has_value());
    EXPECT_LT(started.msecsTo(clock.clock.now()),
              std::chrono::milliseconds(SingleInstance::longestWait).count());
}
