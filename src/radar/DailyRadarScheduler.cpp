// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarScheduler.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "platform/LoginItem.h"
#include "radar/DailyRadarService.h"
#include "radar/DailyRadarStore.h"
#include "store/HomeRegionSetting.h"

namespace tavlin {

// Ties the radar's background work to its settings. Each settings change leads to reconcile(),
// which brings the login item and the periodic activity in line with the enabled switch. The
// launch check and the activity both go through runIfDue(), where isDue() decides from the stored
// configuration and runs. The referenced objects must outlive the scheduler.
DailyRadarScheduler::DailyRadarScheduler(DailyRadarStore& store, DailyRadarService& service,
                                         const HomeRegionSetting& homeRegion, LoginItem& loginItem)
    : store_(store)
    , service_(service)
    , homeRegion_(homeRegion)
    , loginItem_(loginItem) {}

DailyRadarScheduler::~DailyRadarScheduler() {
    stop();
}

void DailyRadarScheduler::start() {
    // The guard keeps a second start() from connecting twice. The queued connection runs
    // reconcile() from the event loop, after the store's emitting call has moved on.
    if (!observer_)
        observer_ = QObject::connect(
            &store_, &DailyRadarStore::configUpdated, &store_, [this] { reconcile(); }, Qt::QueuedConnection);
    reconcile();
    scope_.spawn([this](std::stop_token) -> Task<void> {
        co_await runIfDue(DailyRadarTrigger::launchCatchUp, Clock::shared().now());
    });
}

void DailyRadarScheduler::stop() {
    activity_.reset();
    if (observer_)
        QObject::disconnect(observer_);
    observer_ = {};
    scope_.stop();
}

void DailyRadarScheduler::reconcile() {
    const bool enabled = store_.config().isEnabled;
    updateLoginItem(enabled);
    if (enabled)
        startActivity();
    else
        activity_.reset();
}

void DailyRadarScheduler::updateLoginItem(bool enabled) {
    // Acts only on a difference, so repeated reconciling does not register again.
    if (enabled == loginItem_.isRegistered())
        return;
    const auto result = enabled ? loginItem_.registerAtLogin() : loginItem_.unregister();
    if (!result)
        qCWarning(logDesktop).noquote() << "login item:" << result.error();
}

void DailyRadarScheduler::startActivity() {
    // An activity already present is kept, so a settings change does not restart its interval.
    if (activity_)
        return;
    activity_ =
        std::make_unique<BackgroundActivity>(interval, tolerance, [this](std::stop_token) -> Task<void> {
            co_await runIfDue(DailyRadarTrigger::backgroundActivity, Clock::shared().now());
        });
    activity_->start();
}

bool DailyRadarScheduler::isDue(const QDateTime& now) const {
    const DailyRadarConfig& config = store_.config();
    if (!config.isEnabled)
        return false;
    const QTimeZone zone = Clock::shared().timeZone();
    const int hour = now.toTimeZone(zone).time().hour();
    // Both ends are inclusive: with an end hour of 20, a run may still start at 20:59.
    if (hour < config.windowStartHour || hour > config.windowEndHour)
        return false;
    // A run stored under the current slot's key blocks another in that slot.
    if (store_.run(RadarSlot::slotKey(now, config.batchIntervalHours, zone)))
        return false;
    return store_.scheduledRunCount(RadarSlot::dayKey(now, zone)) < config.dailyBatchCount;
}

Task<void> DailyRadarScheduler::runIfDue(DailyRadarTrigger trigger, QDateTime now) {
    if (!isDue(now) || service_.isRunning())
        co_return;
    co_await service_.run(store_.config(), DailyRadarInput{homeRegion_.code(), {}}, trigger, false, now);
}

} // namespace tavlin
