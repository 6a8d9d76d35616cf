// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "app/BackgroundLoops.h"

#include "backend/CrowdShareSetting.h"
#include "core/Clock.h"
#include "core/Numbers.h"
#include "favorites/FavoritesStore.h"
#include "store/ChartRefreshIntervalSetting.h"
#include "store/HomeRegionSetting.h"
#include "ui/shared/AppCommandCenter.h"

#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <chrono>

namespace tavlin {

namespace {

// However the interval was set, the loop never spins: at least a second between refreshes.
std::chrono::milliseconds pauseOf(double seconds) {
    // The floor comes after the conversion, so zero, negative and very short intervals all end at
    // 1000 ms: 0.25 s gives 250 and is raised, while 90 s gives 90000 and stands.
    const auto milliseconds = saturatingCast<std::int64_t>(seconds * 1000.0);
    return std::chrono::milliseconds(std::max<std::int64_t>(milliseconds, 1000));
}

QString flag(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

BackgroundLoops::BackgroundLoops(QWidget& window, Inputs inputs, Work work, QObject* parent)
    : QObject(parent)
    , window_(&window)
    , inputs_(inputs)
    , work_(std::move(work)) {
    window.installEventFilter(this);
    // These signals share one handler, since update() compares keys and restarts only the loop
    // whose inputs really changed.
    connect(&inputs_.favorites, &FavoritesStore::changed, this, &BackgroundLoops::update);
    connect(&inputs_.homeRegion, &HomeRegionSetting::changed, this, &BackgroundLoops::update);
    connect(&inputs_.chartRefreshInterval, &ChartRefreshIntervalSetting::changed, this,
            &BackgroundLoops::update);
    connect(&inputs_.crowdSharing, &CrowdShareSetting::changed, this, &BackgroundLoops::update);
    connect(&inputs_.commands, &AppCommandCenter::selectedTabChanged, this, [this](AppTab tab) {
        if (tab == AppTab::favorites)
            refreshOnEntering();
    });
    // Both stored keys are still empty and a built key contains at least one "|", so this first
    // call counts as a change and starts the loops if the window is already shown.
    update();
}

BackgroundLoops::~BackgroundLoops() {
    // The window may be destroyed first; the QPointer is then null and there is no filter left to
    // remove.
    if (window_)
        window_->removeEventFilter(this);
}

QString BackgroundLoops::favoriteSignature(const FavoritesStore& favorites) {
    QStringList identities;
    for (const FavoriteApp& favorite : favorites.favorites())
        identities.append(favorite.identityKey());
    // Sorting makes the order of the list irrelevant: "2-us" before "1-us" still gives
    // "1-us,2-us", so reordering favourites does not restart the loop.
    std::ranges::sort(identities);
    return identities.join(u',');
}

QString BackgroundLoops::autoRefreshKey() const {
    // Seventeen significant digits tell any two different doubles apart, so even a tiny change of
    // interval changes the key.
    return flag(active_) + u'|' + QString::number(inputs_.chartRefreshInterval.interval(), 'g', 17) + u'|' +
           inputs_.homeRegion.code() + u'|' + signature_;
}

QString BackgroundLoops::scanKey() const {
    return flag(active_) + u'|' + flag(crowdShareEnabled());
}

void BackgroundLoops::stop() {
    // Set before the scopes stop, so that a later signal or window event cannot start a loop again
    // through update().
    stopped_ = true;
    favoritesLoop_.stop();
    scanLoop_.stop();
    entering_.stop();
}

bool BackgroundLoops::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            update();
            break;
        default:
            break;
        }
    }
    // The filter only observes; the event still reaches the window.
    return QObject::eventFilter(watched, event);
}

// Recomputes both keys; a loop whose key is unchanged goes on undisturbed.
void BackgroundLoops::update() {
    if (stopped_)
        return;
    // Must be refreshed before the keys are built, as both keys and both restart methods read it.
    // A minimised widget still counts as visible in Qt, hence the second test.
    active_ = window_ && window_->isVisible() && !window_->isMinimized();
    signature_ = favoriteSignature(inputs_.favorites);
    if (const QString key = autoRefreshKey(); key != favoritesKey_) {
        favoritesKey_ = key;
        restartFavoritesLoop();
    }
    if (const QString key = scanKey(); key != scanKey_) {
        scanKey_ = key;
        restartScanLoop();
    }
}

void BackgroundLoops::restartFavoritesLoop() {
    // Stopping comes before the activity test, so a window that was hidden ends its loop and an
    // active one replaces it.
    favoritesLoop_.stop();
    if (active_)
        favoritesLoop_.spawn([this](std::stop_token token) { return favoritesLoop(token); });
}

void BackgroundLoops::restartScanLoop() {
    // Switching crowd sharing off changes the key too, and then only this stop takes effect.
    scanLoop_.stop();
    if (active_ && crowdShareEnabled())
        scanLoop_.spawn([this](std::stop_token token) { return scanLoop(token); });
}

Task<void> BackgroundLoops::favoritesLoop(std::stop_token token) {
    co_await work_.refreshFavorites(Source::automatic, token);
    while (!token.stop_requested()) {
        // Read afresh each time, so a new interval counts from the next pause on.
        co_await sleepFor(pauseOf(inputs_.chartRefreshInterval.interval()), token);
        // A stop that arrives during the pause ends the loop here, before another refresh begins.
        throwIfStopped(token);
        co_await work_.refreshFavorites(Source::timer, token);
    }
}

Task<void> BackgroundLoops::scanLoop(std::stop_token token) {
    co_await work_.scan(token);
}

void BackgroundLoops::refreshOnEntering() {
    if (stopped_)
        return;
    // Has its own scope, so a restart of the favourites loop does not cancel this refresh.
    entering_.spawn(
        [this](std::stop_token token) { return work_.refreshFavorites(Source::entering, token); });
}

bool BackgroundLoops::crowdShareEnabled() const {
    return inputs_.crowdSharing.isEnabled();
}

} // namespace tavlin
