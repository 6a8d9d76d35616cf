// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/TavlinOnlineApp.h"
#include "core/ProgramVersion.h"
#include "platform/AppPaths.h"
#include "platform/QuitOnSignal.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TavlinOnline"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavlin Online"));
    QApplication::setApplicationVersion(tavlin::ProgramVersion::shortVersion());
    QApplication::setDesktopFileName(QStringLiteral("tavlin-online"));
    tavlin::quitOnTerminationSignals();
    tavlin::AppPaths::closeOwnFolders();

    return tavlin::TavlinOnlineApp::run();
}
