#include "app/MainWindow.h"
#include "app/QuitOnSignal.h"
#include "core/Offload.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TavlinOnline"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavlin Online"));
    QApplication::setDesktopFileName(QStringLiteral("tavlin-online"));
    tavlin::quitOnTerminationSignals();

    tavlin::MainWindow window;
    window.show();
    const int status = QApplication::exec();
    tavlin::workerPool().waitForDone();
    return status;
}
