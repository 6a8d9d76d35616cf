#include "app/TavlinOnlineApp.h"
#include "core/Offload.h"
#include "platform/QuitOnSignal.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TavlinOnline"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavlin Online"));
    QApplication::setDesktopFileName(QStringLiteral("tavlin-online"));
    tavlin::quitOnTerminationSignals();

    int status = 0;
    {
        tavlin::TavlinOnlineApp program;
        program.start();
        status = QApplication::exec();
    }
    tavlin::workerPool().waitForDone();
    return status;
}
