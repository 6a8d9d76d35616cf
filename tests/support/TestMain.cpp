// Every test program starts here: a private home folder, an offscreen application, then GoogleTest.
#include "tests/support/TestHome.h"

#include <QApplication>
#include <gtest/gtest.h>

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
