// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Keeps the radar running without the user: while it is enabled, the program starts at login and a
// background activity (about every 15 minutes) starts a run whenever a slot is due; one catch-up check
// runs at start. Re-evaluated whenever the radar's settings change. Waits sleep on the shared clock and
// hold no thread; stopping ends them at once.

#include "core/TaskScope.h"
#include "platform/BackgroundActivity.h"
#include "radar/DailyRadarModels.h"

#include <QDateTime>
#include <QMetaObject>
#include <memory>

namespace tavlin {

class DailyRadarService;
class DailyRadarStore;
class HomeRegionSetting;
class LoginItem;

class DailyRadarScheduler {
public:
    static constexpr std::chrono::seconds interval{900};
    static constexpr std::chrono::seconds tolerance{300};

    // A run takes the home storefront as it is stored.
    DailyRadarScheduler(DailyRadarStore& store, DailyRadarService& service,
                        const HomeRegionSetting& homeRegion, LoginItem& loginItem);
    ~DailyRadarScheduler();

    void start();
    // Removes the activity and the observer (at exit).
    void stop();
    void reconcile();
    Task<void> runIfDue(DailyRadarTrigger trigger, QDateTime now);
    bool isDue(const QDateTime& now) const;
    bool hasActivity() const { return activity_ != nullptr; }

private:
    void updateLoginItem(bool enabled);
    void startActivity();

    DailyRadarStore& store_;
    DailyRadarService& service_;
    const HomeRegionSetting& homeRegion_;
    LoginItem& loginItem_;
    std::unique_ptr<BackgroundActivity> activity_;
    QMetaObject::Connection observer_;
    TaskScope scope_;
};

} // namespace tavlin
