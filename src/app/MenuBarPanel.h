// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The program's tray icon and its menu, which stays while the program runs without a window (as it does
// while the daily radar is on): reopen the main window, the radar's status in one line, the Settings
// section, and quitting. The status follows the radar's runs, settings and running state while the menu
// is open.

#include "radar/DailyRadarModels.h"

#include <QObject>
#include <QTimeZone>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace tavlin {

class AppCommandCenter;
class DailyRadarService;
class DailyRadarStore;
class LanguageStore;

class MenuBarPanel : public QObject {
    Q_OBJECT
public:
    struct Inputs {
        DailyRadarStore& store;
        DailyRadarService& service;
        AppCommandCenter& commands;
        LanguageStore& language;
        std::function<void()> openMainWindow;
    };

    explicit MenuBarPanel(Inputs inputs, QObject* parent = nullptr);
    ~MenuBarPanel() override;

    QMenu& menu() const { return *menu_; }
    // Shown only where the desktop has a tray; the menu exists either way.
    bool isShown() const;

    // A run in progress, else the newest run's time, else the schedule, else that scans are off.
    static QString statusText(bool running, const std::vector<DailyRadarRun>& newestFirst,
                              const DailyRadarConfig& config);
    // The time of day of `at` in the clock's zone, in the interface language's short style.
    static QString runTimeText(const QDateTime& at);

private:
    void retitle();
    void updateStatus();

    Inputs inputs_;
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* icon_ = nullptr;
    QAction* open_;
    QAction* heading_;
    QAction* status_;
    QAction* settings_;
    QAction* quit_;
};

} // namespace tavlin
