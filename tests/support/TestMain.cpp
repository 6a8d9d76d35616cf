// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Every test program starts here: a private home folder, an offscreen application, then GoogleTest.
#include "core/Offload.h"
#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

// Leak reports to ignore, for every test program however it is started: only leaks inside system
// libraries belong here, each with its reason.
extern "C" const char* __lsan_default_suppressions() {
    // Fontconfig keeps its configuration and font caches for the life of the process; Qt never calls FcFini.
    return "leak:libfontconfig.so\n";
}

namespace {

// The offscreen display as large as a desktop's, so that a window opens at its own default size there
// (the plugin's own screen is 800 pixels square and the main window fits itself to its screen).
QByteArray offscreenDesktop() {
    const QString path = tavlin::test::TestHome::root() + QStringLiteral("/offscreen-screens.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return "offscreen";
    file.write(R"({"screens": [{"name": "offscreen", "x": 0, "y": 0, "width": 1920, "height": 1080,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return "offscreen:configfile=" + QFile::encodeName(path);
}

} // namespace

int main(int argc, char** argv) {
    tavlin::test::TestHome::installProcessHome();
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() || platform == "offscreen" ? offscreenDesktop() : platform);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TavlinOnline"));
    QApplication::setOrganizationName(QString());
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    // Work left on the pool ends before the process does.
    for (int round = 0; round < 5; ++round) {
        tavlin::workerPool().waitForDone();
        tavlin::test::drainEvents();
    }
    // Qt's network thread disposes of a cancelled exchange a moment after the request ends; quitting it in
    // that moment strands the exchange's objects, which the leak check then reports.
    QTest::qWait(50);
    return status;
}
