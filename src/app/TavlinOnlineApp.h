// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The running program: one instance for each user, the interface language, the command centre shared by
// its windows, its main window, and the tray menu and radar scheduler that may outlive the window. The
// services are built once the instance is claimed, and outlive everything that uses them.

#include "core/TaskScope.h"
#include "platform/SingleInstance.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

namespace tavlin {

class AppCommandCenter;
class AppDelegate;
class AppServices;
class BackgroundLoops;
class MainWindow;
class MenuBarPanel;
class StartupWatch;
class StillRunningWindow;

class TavlinOnlineApp : public QObject {
    Q_OBJECT
public:
    // Called with the services once they are built, before the window opens.
    using Launched = std::function<void(AppServices&)>;

    // Builds the services in `services` when it claims `instance`, which outlives them.
    // `startup`, if given, hears of each step until the window is up.
    TavlinOnlineApp(SingleInstance& instance, std::optional<AppServices>& services, Launched launched = {},
                    StartupWatch* startup = nullptr);
    ~TavlinOnlineApp() override;

    // Claims the instance; the first launch shows the window, a later one wakes the first and quits. One
    // that finds the first neither answering nor ending after a while says so in a window of its own.
    void start();

    // The whole program inside an existing application object: starts it, runs the event loop until it
    // quits, and waits for the work left on the pool. The instance stays claimed until the services have
    // closed their files, so that a launch meanwhile never opens them beside this one. Returns the exit
    // status.
    static int run(Launched launched = {}, StartupWatch* startup = nullptr);

private:
    Task<void> launch(std::stop_token token);
    // The place of the one instance: primary, or secondary once the instance before has come forward;
    // nothing when the user gave up waiting for it.
    Task<std::optional<SingleInstance::Role>> claimPlace(std::stop_token token);
    // The window that says the instance before neither answers nor ends, in front.
    static std::unique_ptr<StillRunningWindow> showStillRunning(std::function<void(bool)> answer);
    void showMainWindow();
    void startLoops();
    void startupAt(const char* step) const;

    std::optional<AppServices>& services_;
    Launched launched_;
    StartupWatch* startup_;
    std::unique_ptr<AppCommandCenter> commands_;
    SingleInstance& instance_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<BackgroundLoops> loops_; // after the window, whose favourites model it refreshes
    std::unique_ptr<AppDelegate> delegate_;
    std::unique_ptr<MenuBarPanel> tray_;
    TaskScope scope_;
};

} // namespace tavlin
