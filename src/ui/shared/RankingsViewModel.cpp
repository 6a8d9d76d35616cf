// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/RankingsViewModel.h"

#include "core/Clock.h"
#include "core/Offload.h"
#include "ranks/RankSnapshotStore.h"
#include "store/ChartService.h"
#include "store/RankingCache.h"
#include "store/TavlinOnlineAPIService.h"

#include <chrono>

namespace tavlin {

namespace {

// Loads a chart in two stages, first the copy on disk and then the one from the chart service, and
// publishes both through setters that signal a change. `show`, `retry` and `reload` run in
// `keyedScope_`, where a new load stops the last, while `refresh` has a scope of its own; both
// paths meet in `load`. Other loads can run while one waits at a `co_await`, so `isCurrent` is
// asked again before results are written. The rising chart is not fetched but worked out from the
// free chart and its baseline.
constexpr std::chrono::seconds chartTimeout{20};

// Stores `value` and tells whether that changed anything.
template <class T>
bool update(T& field, T value) {
    if (field == value)
        return false;
    field = std::move(value);
    return true;
}

} // namespace

// Only the genre's id goes into the key, so requests that differ in other genre fields count as
// the same chart here, although `show` compares whole requests.
QString ChartRequest::loadKey() const {
    return QStringList{region.code(), rawValue(feed), rawValue(newRelease), QString::number(genre.id)}.join(
        QLatin1Char('|'));
}

RankingsViewModel::RankingsViewModel(ChartService& charts, RankingCache& cache, RankSnapshotStore& history,
                                     QObject* parent)
    : QObject(parent)
    , charts_(charts)
    , cache_(cache)
    , history_(history) {}

RankingsViewModel::RankingsViewModel(ChartSources sources, QObject* parent)
    : RankingsViewModel(sources.charts, sources.cache, sources.history, parent) {}

void RankingsViewModel::setApps(std::vector<RankingApp> apps) {
    if (update(apps_, std::move(apps)))
        Q_EMIT appsChanged();
}

void RankingsViewModel::setState(kit::LoadState state) {
    if (update(state_, std::move(state)))
        Q_EMIT stateChanged();
}

void RankingsViewModel::setRankChanges(RankChanges changes) {
    if (update(rankChanges_, std::move(changes)))
        Q_EMIT rankChangesChanged();
}

void RankingsViewModel::setRankHistory(RankHistory history) {
    if (update(rankHistory_, std::move(history)))
        Q_EMIT rankHistoryChanged();
}

void RankingsViewModel::setRisingNeedsBaseline(bool needsBaseline) {
    if (update(risingNeedsBaseline_, needsBaseline))
        Q_EMIT risingNeedsBaselineChanged();
}

void RankingsViewModel::setRefreshWarning(std::optional<QString> warning) {
    if (update(refreshWarning_, std::move(warning)))
        Q_EMIT refreshWarningChanged();
}

// Both tests are needed: the token tells of a stopped load, and the key catches a refresh that was
// left running while another chart took over `currentKey_`.
bool RankingsViewModel::isCurrent(const QString& key, const std::stop_token& token) const {
    return !token.stop_requested() && currentKey_ == key;
}

void RankingsViewModel::show(const ChartRequest& request) {
    if (shownRequest_ == request)
        return;
    shownRequest_ = request;
    startKeyedLoad();
}

void RankingsViewModel::retry() {
    if (shownRequest_)
        startKeyedLoad();
}

// Needs `shownRequest_` to be set, as it is dereferenced without a test; `show` sets it and
// `retry` checks it first.
void RankingsViewModel::startKeyedLoad() {
    reload(*shownRequest_, false);
}

void RankingsViewModel::reload(const ChartRequest& request, bool ignoringCache) {
    // Coming from `startKeyedLoad`, `request` refers to the value inside `shownRequest_`, so this
    // assigns it to itself. The lambda below takes a copy, which later requests cannot change.
    shownRequest_ = request;
    keyedScope_.stop();
    keyedScope_.spawn([this, request, ignoringCache](std::stop_token token) {
        return load(request, ignoringCache, token);
    });
}

void RankingsViewModel::refresh() {
    if (!shownRequest_)
        return;
    refreshScope_.spawn(
        [this, request = *shownRequest_](std::stop_token token) { return load(request, true, token); });
}

Task<void> RankingsViewModel::load(ChartRequest request, bool ignoringCache, std::stop_token token) {
    // Taken before the request is moved into `loadChart`.
    const QString key = request.loadKey();
    try {
        co_await loadChart(std::move(request), ignoringCache, key, token);
    } catch (const Cancelled&) {
    }
}

Task<void> RankingsViewModel::loadChart(ChartRequest request, bool ignoringCache, QString key,
                                        std::stop_token token) {
    // A new chart clears the movement, history and warning of the last one at once. The old rows
    // stay until the disk copy has been read, so the list is replaced in one step.
    if (currentKey_ != key) {
        currentKey_ = key;
        hydratedKey_.reset();
        setRankChanges({});
        setRankHistory({});
        setRisingNeedsBaseline(false);
        setRefreshWarning(std::nullopt);
    } else if (ignoringCache && apps_.empty()) {
        // A forced load of the same chart with nothing on screen, such as one after a failure,
        // goes back to the loading state. With rows present the state is left alone.
        setState(kit::LoadState::loading());
    }
    // Skipped once this chart's own rows are up, so that a refresh does not put an older disk copy
    // over them.
    if (hydratedKey_ != key)
        co_await hydrateFromDisk(request, key, token);
    if (request.feed == ChartFeed::rising) {
        co_await loadRising(std::move(request), ignoringCache, key, token);
        co_return;
    }
    ChartResult result;
    try {
        result = co_await charts_.chart(request.region, request.feed, request.genre, request.newRelease,
                                        ignoringCache, chartTimeout, token);
    } catch (const StoreError& error) {
        applyFailure(error.description(), key, token);
        co_return;
    }
    RankChanges changes;
    // New releases are not recorded and get no movement; their changes stay empty.
    if (request.feed != ChartFeed::newReleases) {
        // Recording comes before the history is read below. Without a baseline there is nothing to
        // compare with, and the changes stay empty.
        const auto baseline = co_await history_.record(result.apps, request.region.code(), request.feed,
                                                       request.genre.id, result.fetchedAt, token);
        if (baseline)
            changes = co_await makeChanges(result.apps, *baseline, token);
    }
    RankHistory history =
        co_await history_.rankHistory(request.region.code(), request.feed, request.genre.id, token);
    // The last wait is over: from here to the end nothing suspends, so no other load can come
    // between these setters. The state is set last, and whoever listens to it finds the rows
    // already in place.
    if (!isCurrent(key, token))
        co_return;
    hydratedKey_ = key;
    setApps(std::move(result.apps));
    setRankChanges(std::move(changes));
    setRankHistory(std::move(history));
    setRisingNeedsBaseline(false);
    setRefreshWarning(std::nullopt);
    setState(kit::LoadState::loaded());
}

Task<void> RankingsViewModel::hydrateFromDisk(ChartRequest request, QString key, std::stop_token token) {
    // The rising chart is stored under the variant `all` whatever the request says, so it must be
    // looked up under the same one.
    const NewReleaseFeed variant =
        request.feed == ChartFeed::rising ? NewReleaseFeed::all : request.newRelease;
    const QString cacheKey = ChartService::cacheKey(request.region, request.feed, request.genre, variant);
    std::optional<RankingCache::CachedChart> stored = co_await cache_.staleChart(cacheKey, token);
    if (!isCurrent(key, token))
        co_return;
    // Set even when the disk has no copy, so a later load of the same chart does not read it
    // again.
    hydratedKey_ = key;
    // A missing copy and an empty one are treated alike: the previous chart's rows go and loading
    // is shown.
    if (!stored || stored->apps.empty()) {
        setApps({});
        setState(kit::LoadState::loading());
        co_return;
    }
    setApps(request.feed == ChartFeed::newReleases ? sortedByReleaseDate(stored->apps) : stored->apps);
    setState(kit::LoadState::loaded());
    // Movement for the rising chart comes from `loadRising`, and new releases have none.
    if (request.feed == ChartFeed::rising || request.feed == ChartFeed::newReleases)
        co_return;
    // Recorded with the time the copy was stored, not the present time, since the rows may be old.
    const auto baseline = co_await history_.record(stored->apps, request.region.code(), request.feed,
                                                   request.genre.id, stored->storedAt, token);
    if (!isCurrent(key, token))
        co_return;
    if (!baseline) {
        setRankChanges({});
    } else {
        RankChanges changes = co_await makeChanges(stored->apps, *baseline, token);
        if (!isCurrent(key, token))
            co_return;
        setRankChanges(std::move(changes));
    }
    RankHistory history =
        co_await history_.rankHistory(request.region.code(), request.feed, request.genre.id, token);
    if (isCurrent(key, token))
        setRankHistory(std::move(history));
}

// Fetches the free chart, records it as such, and keeps the rows `RankDiffEngine::rising` picks
// against the baseline. The history is likewise read from the free chart.
Task<void> RankingsViewModel::loadRising(ChartRequest request, bool ignoringCache, QString key,
                                         std::stop_token token) {
    const AppGenre genre = request.genre;
    ChartResult free;
    try {
        free = co_await charts_.chart(request.region, ChartFeed::free, genre, NewReleaseFeed::all,
                                      ignoringCache, chartTimeout, token);
    } catch (const StoreError& error) {
        applyFailure(error.description(), key, token);
        co_return;
    }
    const auto baseline = co_await history_.record(free.apps, request.region.code(), ChartFeed::free,
                                                   genre.id, free.fetchedAt, token);
    throwIfStopped(token);
    // No baseline means no comparison yet. Rows hydrated from disk stay on screen, and the flag is
    // raised only when there are none.
    if (!baseline) {
        if (!isCurrent(key, token))
            co_return;
        setRankChanges({});
        setRisingNeedsBaseline(apps_.empty());
        setState(kit::LoadState::loaded());
        co_return;
    }
    std::vector<RankChange> rising = co_await offload(
        token, [rows = free.apps, previous = *baseline] { return RankDiffEngine::rising(rows, previous); });
    std::vector<RankingApp> rows;
    rows.reserve(rising.size());
    for (const RankChange& change : rising)
        rows.push_back(change.app);
    // An empty result is shown but not stored, so a list already cached under this key is not
    // overwritten by it.
    if (!rows.empty()) {
        const QString risingKey =
            ChartService::cacheKey(request.region, ChartFeed::rising, genre, NewReleaseFeed::all);
        co_await cache_.store(rows, risingKey, Clock::shared().now(), false, token);
    }
    RankHistory history =
        co_await history_.rankHistory(request.region.code(), ChartFeed::free, genre.id, token);
    if (!isCurrent(key, token))
        co_return;
    hydratedKey_ = key;
    setApps(std::move(rows));
    setRankChanges(RankDiffEngine::index(rising));
    setRankHistory(std::move(history));
    setRisingNeedsBaseline(false);
    setRefreshWarning(std::nullopt);
    setState(kit::LoadState::loaded());
}

void RankingsViewModel::applyFailure(const QString& message, const QString& key,
                                     const std::stop_token& token) {
    if (!isCurrent(key, token))
        return;
    // Rows from disk or from an earlier load are worth keeping, so the failure becomes a warning
    // beside them; only an empty screen turns to the failed state.
    if (!apps_.empty()) {
        setRefreshWarning(message);
        setState(kit::LoadState::loaded());
        Q_EMIT refreshFailed(message);
        return;
    }
    setState(kit::LoadState::failed(message));
}

// Static and given its arguments by value: the work owns its rows and baseline and touches no
// member of the model.
Task<RankingsViewModel::RankChanges> RankingsViewModel::makeChanges(std::vector<RankingApp> current,
                                                                    QHash<QString, std::int64_t> baseline,
                                                                    std::stop_token token) {
    co_return co_await offload(std::move(token), [rows = std::move(current), previous = std::move(baseline)] {
        return RankDiffEngine::index(RankDiffEngine::changes(rows, previous));
    });
}

} // namespace tavlin
