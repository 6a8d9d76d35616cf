// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/TavlinOnlineApp.h"
#include "core/ProgramVersion.h"
#include "platform/AppPaths.h"
#include "platform/QuitOnSignal.h"
#include "platform/StartupWatch.h"

#include <QApplication>

// Sets up the application object and its identity, then hands control to TavlinOnlineApp::run(),
// whose result is the exit status.
int main(int argc, char** argv) {
    // Made before QApplication, whose constructor connects to the display, so that a wait there
    // already has its step named.
    tavlin::StartupWatch startup;
    startup.waitingFor("the display and the desktop session");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TavlinOnline"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavlin Online"));
    QApplication::setApplicationVersion(tavlin::ProgramVersion::shortVersion());
    QApplication::setDesktopFileName(QStringLiteral("tavlin-online"));
    tavlin::quitOnTerminationSignals();
    tavlin::AppPaths::closeOwnFolders();

    return tavlin::TavlinOnlineApp::run({}, &startup);
}
