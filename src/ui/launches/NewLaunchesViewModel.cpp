// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/launches/NewLaunchesViewModel.h"

#include "core/Clock.h"
#include "launches/ProductHuntCache.h"
#include "launches/ProductHuntFeedError.h"
#include "launches/ProductHuntLaunchService.h"

namespace tavlin {

// Loads the launches of a period from the cache and the service and announces list, time and state
// by signals. Showing a period accepts a fresh cached copy; otherwise, and on a refresh, an older
// copy fills the page while the service is asked. After each wait that leads to a change, a load
// checks that its period is still the latest, so late answers are dropped. Cache and service are
// held by reference and must outlive this object.
NewLaunchesViewModel::NewLaunchesViewModel(ProductHuntCache& cache, ProductHuntLaunchService& launches,
                                           QObject* parent)
    : QObject(parent)
    , cache_(cache)
    , launches_(launches) {}

void NewLaunchesViewModel::show(LaunchPeriod period) {
    // Stops only the load of the period shown before; refreshes run in a scope of their own and go
    // on.
    periodLoad_.stop();
    periodLoad_.spawn(
        [this, period](std::stop_token token) { return load(period, false, std::move(token)); });
}

void NewLaunchesViewModel::refresh(LaunchPeriod period) {
    refreshes_.spawn([this, period](std::stop_token token) { return load(period, true, std::move(token)); });
}

Task<void> NewLaunchesViewModel::load(LaunchPeriod period, bool force, std::stop_token token) {
    // Set before the first wait, so a load started later takes over at once: when month follows
    // week, the answer for week no longer matches.
    latestPeriod_ = period;
    try {
        if (!force) {
            const auto fresh = co_await cache_.cached(period, token);
            if (fresh && isLatest(period, token)) {
                publish(fresh->posts, fresh->storedAt);
                co_return;
            }
        }
        bool showsStale = false;
        const auto older = co_await cache_.stale(period, token);
        if (!isLatest(period, token))
            co_return;
        // An empty older copy is not published, as it would claim that the period has no launches
        // before the service has answered.
        if (older && !older->posts.empty()) {
            publish(older->posts, older->storedAt);
            showsStale = true;
        } else {
            setState(kit::LoadState::loading());
        }

        std::vector<LaunchPost> fetched;
        try {
            // A refresh the user asked for belongs to no page: the service fetches and stores it to the
            // end, and the page that asked (while it lives) takes the result.
            fetched = force ? co_await launches_.fetchAndStore(period, cache_, token)
                            : co_await fetchAndStore(period, token);
        } catch (const ProductHuntFeedError& error) {
            if (!isLatest(period, token))
                co_return;
            // With an older list on show the state stays loaded and only the signal tells of the
            // failure.
            if (showsStale)
                Q_EMIT refreshFailed(error.description());
            else
                setState(kit::LoadState::failed(error.description()));
            co_return;
        }
        // A stop throws Cancelled, which ends the load below without changing the state.
        throwIfStopped(token);
        if (isLatest(period, token))
            publish(std::move(fetched), Clock::shared().now());
    } catch (const Cancelled&) {
    }
}

Task<std::vector<LaunchPost>> NewLaunchesViewModel::fetchAndStore(LaunchPeriod period,
                                                                  std::stop_token token) {
    std::vector<LaunchPost> fetched = co_await launches_.fetchPosts(period, token);
    // Checked between fetching and storing, so a load stopped meanwhile writes nothing to the
    // cache.
    throwIfStopped(token);
    co_await cache_.store(fetched, period, Clock::shared().now(), token);
    co_return fetched;
}

// The token covers a stopped load, the period a refresh that still runs after another period was
// chosen.
bool NewLaunchesViewModel::isLatest(LaunchPeriod period, const std::stop_token& token) const {
    return !token.stop_requested() && latestPeriod_ == period;
}

// In this order, so that whoever reacts to the state already sees the new list and time.
void NewLaunchesViewModel::publish(std::vector<LaunchPost> posts, std::optional<QDateTime> syncedAt) {
    // Signals go out only for real changes: if the service returns the list already shown, only
    // the new time is announced.
    if (posts != posts_) {
        posts_ = std::move(posts);
        Q_EMIT postsChanged();
    }
    if (syncedAt != lastSyncedAt_) {
        lastSyncedAt_ = std::move(syncedAt);
        Q_EMIT lastSyncedAtChanged();
    }
    setState(kit::LoadState::loaded());
}

void NewLaunchesViewModel::setState(kit::LoadState state) {
    if (state == state_)
        return;
    state_ = std::move(state);
    Q_EMIT stateChanged();
}

} // namespace tavlin
