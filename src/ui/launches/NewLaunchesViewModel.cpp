#include "ui/launches/NewLaunchesViewModel.h"

#include "core/Clock.h"
#include "core/Completion.h"
#include "core/TaskScope.h"
#include "launches/ProductHuntCache.h"
#include "launches/ProductHuntFeedError.h"
#include "launches/ProductHuntLaunchService.h"

namespace tavlin {

NewLaunchesViewModel::NewLaunchesViewModel(ProductHuntCache& cache, ProductHuntLaunchService& launches,
                                           QObject* parent)
    : QObject(parent)
    , cache_(cache)
    , launches_(launches) {}

NewLaunchesViewModel::NewLaunchesViewModel(QObject* parent)
    : NewLaunchesViewModel(ProductHuntCache::shared(), ProductHuntLaunchService::shared(), parent) {}

Task<void> NewLaunchesViewModel::load(LaunchPeriod period, bool force, std::stop_token token) {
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
        if (older && !older->posts.empty()) {
            publish(older->posts, older->storedAt);
            showsStale = true;
        } else {
            setState(kit::LoadState::loading());
        }

        std::vector<LaunchPost> fetched;
        try {
            fetched = force ? co_await fetchAndStoreBeyondThePage(period, token)
                            : co_await fetchAndStore(period, token);
        } catch (const ProductHuntFeedError& error) {
            if (!isLatest(period, token))
                co_return;
            if (showsStale)
                Q_EMIT refreshFailed(error.description());
            else
                setState(kit::LoadState::failed(error.description()));
            co_return;
        }
        throwIfStopped(token);
        if (isLatest(period, token))
            publish(std::move(fetched), Clock::shared().now());
    } catch (const Cancelled&) {
    }
}

Task<std::vector<LaunchPost>> NewLaunchesViewModel::fetchAndStore(LaunchPeriod period,
                                                                  std::stop_token token) {
    std::vector<LaunchPost> fetched = co_await launches_.fetchPosts(period, token);
    throwIfStopped(token);
    co_await cache_.store(fetched, period, Clock::shared().now(), token);
    co_return fetched;
}

// A refresh the user asked for belongs to no page: it fetches and stores to the end in a scope of its own,
// and the page that asked (while it lives) takes the result.
Task<std::vector<LaunchPost>> NewLaunchesViewModel::fetchAndStoreBeyondThePage(LaunchPeriod period,
                                                                               std::stop_token token) {
    static TaskScope refreshes;
    Completion<std::vector<LaunchPost>> outcome(token);
    refreshes.spawn([resolver = outcome.resolver(), period, &cache = cache_,
                     &launches = launches_](std::stop_token own) -> Task<void> {
        try {
            std::vector<LaunchPost> fetched = co_await launches.fetchPosts(period, own);
            throwIfStopped(own);
            co_await cache.store(fetched, period, Clock::shared().now(), own);
            resolver.resolve(std::move(fetched));
        } catch (const Cancelled&) {
            resolver.cancel();
        } catch (...) {
            resolver.fail(std::current_exception());
        }
    });
    co_return co_await outcome;
}

bool NewLaunchesViewModel::isLatest(LaunchPeriod period, const std::stop_token& token) const {
    return !token.stop_requested() && latestPeriod_ == period;
}

// In this order, so that whoever reacts to the state already sees the new list and time.
void NewLaunchesViewModel::publish(std::vector<LaunchPost> posts, std::optional<QDateTime> syncedAt) {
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
