// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What the program does around its windows: at launch it starts the daily radar's scheduler (which keeps
// the login item and the background checks in step with the radar's settings), it outlives its last
// window exactly while the radar is on, and before it ends it stops the scheduler.

#include <QObject>

namespace tavlin {

class DailyRadarScheduler;
class DailyRadarStore;

class AppDelegate : public QObject {
    Q_OBJECT
public:
    AppDelegate(DailyRadarStore& store, DailyRadarScheduler& scheduler, QObject* parent = nullptr);

    // Once, when the program has its window: starts the scheduler and follows the radar's switch.
    void applicationDidFinishLaunching();
    // Whether closing the last window ends the program: only while the radar is off.
    bool applicationShouldTerminateAfterLastWindowClosed() const;
    // Once, as the program quits.
    void applicationWillTerminate();

private:
    void followRadarSwitch();

    DailyRadarStore& store_;
    DailyRadarScheduler& scheduler_;
    bool launched_ = false;
    bool terminated_ = false;
};

} // namespace tavlin
