// Every test program starts here: a private home folder, an offscreen application, then GoogleTest.
#include "tests/support/TestHome.h"

#include <QApplication>
#include <gtest/gtest.h>

// Leak reports to ignore, for every test program however it is started: only leaks inside system
// libraries belong here, each with its reason.
extern "C" const char* __lsan_default_suppressions() {
    // Fontconfig keeps its configuration and font caches for the life of the process; Qt never calls FcFini.
    return "leak:libfontconfig.so\n";
}

int main(int argc, char** argv) {
    tavlin::test::TestHome::installProcessHome();
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TavlinOnline"));
    QApplication::setOrganizationName(QString());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
