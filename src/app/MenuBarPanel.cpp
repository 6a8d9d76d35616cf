// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/MenuBarPanel.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Format.h"
#include "graphics/images/BrandArtwork.h"
#include "language/LanguageStore.h"
#include "language/Localized.h"
#include "radar/DailyRadarService.h"
#include "radar/DailyRadarStore.h"
#include "ui/kit/ContextMenu.h"
#include "ui/shared/AppCommandCenter.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

namespace tavlin {

// The actions start with empty texts and are kept as pointers, so that retitle() can fill them now
// and again after each language change. The menu is held by a unique_ptr because this QObject, not
// being a widget, cannot be its parent.
MenuBarPanel::MenuBarPanel(Inputs inputs, QObject* parent)
    : QObject(parent)
    , inputs_(std::move(inputs))
    , menu_(std::make_unique<QMenu>()) {
    menu_->setObjectName(QStringLiteral("menuBarPanel"));
    open_ = menu_->addAction(QString());
    open_->setObjectName(QStringLiteral("menuBar.open"));
    menu_->addSeparator();
    heading_ = menu_->addAction(QString());
    // Disabled, like the status line below it: both are there to be read, not chosen.
    heading_->setEnabled(false);
    status_ = menu_->addAction(QString());
    status_->setObjectName(QStringLiteral("menuBar.status"));
    status_->setEnabled(false);
    menu_->addSeparator();
    settings_ = menu_->addAction(QString());
    settings_->setObjectName(QStringLiteral("menuBar.settings"));
    menu_->addSeparator();
    quit_ = menu_->addAction(QString());
    quit_->setObjectName(QStringLiteral("menuBar.quit"));

    connect(open_, &QAction::triggered, this, [this] { inputs_.openMainWindow(); });
    // The section is selected before the window is asked for, so the choice is already made when
    // openMainWindow runs.
    connect(settings_, &QAction::triggered, this, [this] {
        inputs_.commands.setSelectedTab(AppTab::settings);
        inputs_.openMainWindow();
    });
    // The normal way out: the keep-running rule is only for closing the last window.
    connect(quit_, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    // These three signals match the three inputs of statusText(): the runs, the settings and the
    // running state.
    connect(&inputs_.store, &DailyRadarStore::runsChanged, this, &MenuBarPanel::updateStatus);
    connect(&inputs_.store, &DailyRadarStore::configChanged, this, &MenuBarPanel::updateStatus);
    connect(&inputs_.service, &DailyRadarService::isRunningChanged, this, &MenuBarPanel::updateStatus);
    connect(&inputs_.language, &LanguageStore::codeChanged, this, &MenuBarPanel::retitle);
    // Needs all the actions to exist, since it writes to each of them, the status included.
    retitle();

    // Without a tray icon_ stays null, which isShown() and retitle() check for.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        icon_ = new QSystemTrayIcon(BrandArtwork::appIcon(), this);
        // The tray icon does not take ownership of the menu; menu_ keeps it.
        icon_->setContextMenu(menu_.get());
        // A click opens the same menu the desktop shows on a right click.
        connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                menu_->popup(QCursor::pos());
        });
        icon_->show();
    }
}

MenuBarPanel::~MenuBarPanel() {
    // As a child, the icon would otherwise go only in QObject's destructor, after menu_ is
    // destroyed, and would until then point to a deleted menu. Deleting it here also takes it off
    // the parent's list of children.
    delete icon_;
}

bool MenuBarPanel::isShown() const {
    return icon_ && icon_->isVisible();
}

void MenuBarPanel::retitle() {
    const auto title = [](QAction* action, const QString& text) {
        action->setText(kit::plainMenuText(text));
    };
    title(open_, localized("Open Tavlin Online"));
    title(heading_, localized("Auto Radar"));
    title(settings_, localized("Settings"));
    title(quit_, localized("Quit Tavlin Online"));
    if (icon_)
        icon_->setToolTip(localized("Tavlin Online"));
    // The status is translated text too, so it is made again with the titles.
    updateStatus();
}

void MenuBarPanel::updateStatus() {
    status_->setText(kit::plainMenuText(
        statusText(inputs_.service.isRunning(), inputs_.store.runs(), inputs_.store.config())));
}

QString MenuBarPanel::statusText(bool running, const std::vector<DailyRadarRun>& newestFirst,
                                 const DailyRadarConfig& config) {
    if (running)
        return localized("Scanning charts…");
    if (!newestFirst.empty()) {
        // Relies on the caller's order: the first run is taken as the newest without comparing
        // times.
        const DailyRadarRun& newest = newestFirst.front();
        // A run without a finish time shows its start: started 09:00 and never finished, it gives
        // 09:00; finished 09:20, it gives 09:20.
        return formatLocalized(localized("Last run %@"),
                               runTimeText(newest.finishedAt.value_or(newest.startedAt)));
    }
    // Reached only while there are no runs: with one on record, the last run's time is shown
    // whether scans are on or off.
    if (config.isEnabled)
        return localizedCount("Runs %d scan a day, spread across the day.",
                              "Runs %d scans a day, spread across the day.", config.dailyBatchCount);
    return localized("Scheduled scans are off. Run manually at any time.");
}

QString MenuBarPanel::runTimeText(const QDateTime& at) {
    return dateText(at, DateStyle::time);
}

} // namespace tavlin
