// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Every test program starts here: a private home folder, an offscreen application, then GoogleTest.
#include "core/Offload.h"
#include "tests/support/OffscreenDesktop.h"
#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

// Leak reports to ignore, for every test program however it is started: only leaks inside system
// libraries belong here, each with its reason.
extern "C" const char* __lsan_default_suppressions() {
    // Fontconfig keeps its configuration and font caches for the life of the process; Qt never calls FcFini.
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    tavlin::test::TestHome::installProcessHome();
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() || platform == "offscreen"
                                   ? tavlin::test::offscreenDesktop(tavlin::test::TestHome::root())
                                   : platform);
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
