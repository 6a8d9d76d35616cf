// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/AppDelegate.h"

#include "radar/DailyRadarScheduler.h"
#include "radar/DailyRadarStore.h"

#include <QGuiApplication>

namespace tavlin {

// Ties the radar's scheduler and Qt's quit-on-last-window setting to the program's launch and end.
// Two flags let launch and termination each take effect once, however often they are called.
AppDelegate::AppDelegate(DailyRadarStore& store, DailyRadarScheduler& scheduler, QObject* parent)
    : QObject(parent)
    , store_(store)
    , scheduler_(scheduler) {}

void AppDelegate::applicationDidFinishLaunching() {
    if (launched_)
        return;
    launched_ = true;
    // Called once by hand because the signal connected next reports only later changes.
    followRadarSwitch();
    connect(&store_, &DailyRadarStore::configChanged, this, &AppDelegate::followRadarSwitch);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &AppDelegate::applicationWillTerminate);
    scheduler_.start();
}

bool AppDelegate::applicationShouldTerminateAfterLastWindowClosed() const {
    return !store_.config().isEnabled;
}

void AppDelegate::applicationWillTerminate() {
    // Without a launch the scheduler was never started here, so there is nothing to stop.
    if (terminated_ || !launched_)
        return;
    terminated_ = true;
    scheduler_.stop();
}

void AppDelegate::followRadarSwitch() {
    QGuiApplication::setQuitOnLastWindowClosed(applicationShouldTerminateAfterLastWindowClosed());
}

} // namespace tavlin
