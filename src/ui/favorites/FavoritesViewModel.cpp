// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/favorites/FavoritesViewModel.h"

#include "core/BoundedGroup.h"
#include "core/Clock.h"
#include "core/Offload.h"
#include "favorites/FavoritesStore.h"
#include "language/Localized.h"
#include "ranks/RankSnapshotStore.h"
#include "store/AppLookup.h"
#include "store/AppStoreLinks.h"
#include "store/ChartService.h"
#include "store/RankingCache.h"
#include "store/TavlinOnlineAPIService.h"

#include <QSet>
#include <algorithm>
#include <chrono>
#include <functional>

namespace tavlin {

namespace {

// Adds favourites and reads their ranks from store charts. An add goes from parsing through the
// store lookup and captureRank to the insert. A refresh turns the favourites into a list of
// distinct charts, loads them, writes them to history_ for their baselines, then looks up each
// favourite on a worker and publishes through setRanks. Refreshes share refreshGeneration_:
// starting one outdates those before it, and an outdated run drops its result at the next isLatest
// check.
constexpr std::chrono::seconds storeTimeout{20};
constexpr int chartsInFlight = 4;

// Id 0 becomes part of the chart key, as in us-free-0; captureRank passes the same 0 to the
// history as a literal, so the two must change together.
AppGenre overallGenre() {
    return AppGenre{0, QStringLiteral("All Categories")};
}

// The field is written before the caller emits, so a slot that reads the getter sees the new
// value.
template <class T>
bool update(T& field, T value) {
    if (field == value)
        return false;
    field = std::move(value);
    return true;
}

// The first matching row wins, as in runTables, so an app listed twice gets the same place from
// both.
std::optional<std::int64_t> rankOf(const QString& appId, const std::vector<RankingApp>& rows) {
    const auto found = std::ranges::find(rows, appId, &RankingApp::appId);
    return found == rows.end() ? std::nullopt : std::optional<std::int64_t>(found->rank);
}

// Clears `isAdding` however the add ends.
class AddingFlag {
public:
    explicit AddingFlag(std::function<void(bool)> set)
        : set_(std::move(set)) {
        set_(true);
    }
    ~AddingFlag() { set_(false); }
    // A copy would clear the flag when it is destroyed, while the add is still running.
    AddingFlag(const AddingFlag&) = delete;
    AddingFlag& operator=(const AddingFlag&) = delete;

private:
    std::function<void(bool)> set_;
};

} // namespace

QString FavoritesAddError::description() const {
    switch (kind_) {
    case Kind::invalidId:
        return localized("Enter an App ID, App Store link or app name.");
    case Kind::duplicate:
        return localized("This app is already saved for this region.");
    }
    return {};
}

// Fixed text that is not localized; startAdd hands description() to its caller instead.
const char* FavoritesAddError::what() const noexcept {
    return kind_ == Kind::invalidId ? "no app id in the input" : "already a favourite";
}

struct FavoritesViewModel::RunTables {
    // Each chart's ranks by app id: hundreds of favourites are looked up in every chart.
    QHash<QString, RankSnapshotStore::Ranks> ranks;
    // Keys of charts that gave no result, so that reading can tell an app missing from a chart
    // from a chart that was not read.
    QSet<QString> failed;
    QHash<QString, RankSnapshotStore::Ranks> baselines;
};

// The same string removes duplicate jobs and indexes the ranks, failures and baselines, so every
// lookup has to go through it.
QString FavoritesViewModel::ChartJob::key() const {
    return regionCode + QLatin1Char('-') + rawValue(feed) + QLatin1Char('-') + QString::number(genre.id);
}

FavoritesViewModel::FavoritesViewModel(TavlinOnlineAPIService& api, ChartService& charts, RankingCache& cache,
                                       RankSnapshotStore& history, FavoritesStore& favorites, QObject* parent)
    : QObject(parent)
    , api_(api)
    , charts_(charts)
    , cache_(cache)
    , history_(history)
    , favorites_(favorites) {}

void FavoritesViewModel::setRanks(Ranks ranks) {
    if (update(ranks_, std::move(ranks)))
        Q_EMIT ranksChanged();
}

void FavoritesViewModel::setRefreshing(bool refreshing) {
    if (update(isRefreshing_, refreshing))
        Q_EMIT refreshingChanged(refreshing);
}

void FavoritesViewModel::setAdding(bool adding) {
    if (update(isAdding_, adding))
        Q_EMIT addingChanged(adding);
}

QString FavoritesViewModel::resolvedRegionCode(const FavoriteApp& favorite, const QString& fallback) {
    const auto region = StoreRegion::of(favorite.regionCode);
    return region ? region->code() : fallback;
}

Task<FavoriteApp> FavoritesViewModel::addApp(QString input, StoreRegion region, std::stop_token token) {
    const std::optional<std::int64_t> appId = AppStoreLinks::extractAppId(input);
    if (!appId)
        throw FavoritesAddError(FavoritesAddError::Kind::invalidId);
    // The key joins app and region: the same app can be saved once for each storefront.
    const QString key = identityKey(*appId, region.code());
    if (favorites_.contains(key))
        throw FavoritesAddError(FavoritesAddError::Kind::duplicate);
    // Raised after the two checks, so rejected input never flips isAdding. It lives in the
    // coroutine's frame and so spans every wait below, also when one of them throws.
    AddingFlag adding([this](bool on) { setAdding(on); });
    const AppLookup lookup = co_await api_.lookup(*appId, region, storeTimeout, token);
    // A chart that fails to load gives no rank here and does not stop the add; a failed lookup
    // above does.
    const std::optional<std::int64_t> savedRank = co_await captureRank(*appId, region, token);
    // The same app may have been saved for this region while the store was asked.
    if (favorites_.contains(key))
        throw FavoritesAddError(FavoritesAddError::Kind::duplicate);
    co_return co_await favorites_.insert(
        FavoriteApp::fromLookup(lookup, region.code(), savedRank, Clock::shared().now()));
}

void FavoritesViewModel::startAdd(QString input, StoreRegion region,
                                  std::function<void(std::optional<QString>)> done) {
    work_.spawn([this, input, region, done](std::stop_token token) -> Task<void> {
        // Stays empty on success. Just the three error types below become a text; any other
        // exception leaves the coroutine before done is called.
        std::optional<QString> failure;
        try {
            co_await addApp(input, region, token);
        } catch (const FavoritesAddError& error) {
            failure = error.description();
        } catch (const StoreError& error) {
            failure = error.description();
        } catch (const FavoritesSaveError& error) {
            failure = error.description();
        }
        done(failure);
    });
}

void FavoritesViewModel::startRefresh(std::vector<FavoriteApp> favorites, StoreRegion homeRegion,
                                      bool ignoringCache) {
    // This lambda is not a coroutine: refreshRanks takes its arguments by value, so the running
    // task holds its own copies and does not depend on the captures.
    work_.spawn([this, favorites, homeRegion, ignoringCache](std::stop_token token) {
        return refreshRanks(favorites, homeRegion, ignoringCache, token);
    });
}

Task<std::optional<std::int64_t>> FavoritesViewModel::captureRank(std::int64_t appId, StoreRegion region,
                                                                  std::stop_token token) {
    const AppGenre overall = overallGenre();
    const QString cacheKey = ChartService::cacheKey(region, ChartFeed::free, overall, NewReleaseFeed::all);
    ChartResult chart;
    // A cached chart keeps the time it was stored, so the history below is dated by the chart's
    // age and not by the moment of the add.
    if (auto cached = co_await cache_.cachedChart(cacheKey, token)) {
        chart = ChartResult{std::move(cached->apps), cached->storedAt};
    } else {
        try {
            chart = co_await charts_.chart(region, ChartFeed::free, overall, NewReleaseFeed::all, false,
                                           storeTimeout, token);
        } catch (const StoreError&) {
            co_return std::nullopt;
        }
    }
    co_await history_.record(chart.apps, region.code(), ChartFeed::free, 0, chart.fetchedAt, token);
    // Empty also when the chart was read and the app is not in it; a saved favourite does not tell
    // the two cases apart.
    co_return rankOf(QString::number(appId), chart.apps);
}

// With run 1 still waiting when run 2 starts, run 1 compares 1 with 2 and gives up.
bool FavoritesViewModel::isLatest(std::uint64_t generation, const std::stop_token& token) const {
    return !token.stop_requested() && generation == refreshGeneration_;
}

Task<void> FavoritesViewModel::refreshRanks(std::vector<FavoriteApp> favorites, StoreRegion homeRegion,
                                            bool ignoringCache, std::stop_token token) {
    // Counted up before the empty check: clearing the list must also outdate a run in flight, or
    // that run would later publish ranks for favourites already removed.
    const std::uint64_t generation = ++refreshGeneration_;
    if (favorites.empty()) {
        setRanks({});
        setRefreshing(false);
        co_return;
    }
    setRefreshing(true);
    // A refresh may belong to another owner's scope and be stopped after this model is gone.
    const std::stop_token lifetime = work_.token();
    try {
        co_await refreshRun(std::move(favorites), homeRegion.code(), ignoringCache, generation, token);
    } catch (const Cancelled&) {
        // After the model is gone no member may be touched, not even the generation below. If only
        // the caller's token was stopped, the model still lives and the flag has to be cleared.
        if (lifetime.stop_requested())
            co_return;
    }
    // An overtaken run leaves the flag to the newer one, which is still working.
    if (generation == refreshGeneration_)
        setRefreshing(false);
}

// Two us favourites of the same genre need one overall and one genre chart per market feed, not
// two of each. A genre name without a match adds overall charts only.
std::vector<FavoritesViewModel::ChartJob>
FavoritesViewModel::chartJobs(const std::vector<FavoriteApp>& favorites, const QString& homeCode) {
    std::vector<ChartJob> jobs;
    QSet<QString> keys;
    const auto add = [&](ChartJob job) {
        if (!keys.contains(job.key())) {
            // Both uses of the key come before the move, which may leave the job's region code
            // empty.
            keys.insert(job.key());
            jobs.push_back(std::move(job));
        }
    };
    for (const FavoriteApp& favorite : favorites) {
        const QString region = resolvedRegionCode(favorite, homeCode);
        const std::optional<AppGenre> genre = AppGenre::match(favorite.genreName);
        for (ChartFeed feed : marketFeeds) {
            add(ChartJob{region, feed, overallGenre()});
            if (genre)
                add(ChartJob{region, feed, *genre});
        }
    }
    return jobs;
}

Task<std::optional<ChartResult>> FavoritesViewModel::readChart(ChartJob job, bool ignoringCache,
                                                               std::stop_token token) {
    const auto region = StoreRegion::of(job.regionCode);
    if (!region)
        co_return std::nullopt;
    // A store error becomes an empty result, so one failed chart does not end the run for the
    // others.
    try {
        co_return co_await charts_.chart(*region, job.feed, job.genre, NewReleaseFeed::all, ignoringCache,
                                         storeTimeout, token);
    } catch (const StoreError&) {
        co_return std::nullopt;
    }
}

Task<void> FavoritesViewModel::refreshRun(std::vector<FavoriteApp> favorites, QString homeCode,
                                          bool ignoringCache, std::uint64_t generation,
                                          std::stop_token token) {
    const std::vector<ChartJob> jobs = chartJobs(favorites, homeCode);
    std::vector<std::optional<ChartResult>> outcomes = co_await boundedMap(
        jobs, chartsInFlight, token, [this, ignoringCache](ChartJob job, std::stop_token stop) {
            return readChart(std::move(job), ignoringCache, std::move(stop));
        });
    // An overtaken run stops here, before it writes any chart to the history.
    if (!isLatest(generation, token))
        co_return;
    QHash<QString, RankSnapshotStore::Ranks> baselines;
    // Pairs outcomes with jobs by index, so boundedMap's results must stay in the order of jobs.
    // Failed charts are skipped and leave no record.
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        const std::optional<ChartResult>& outcome = outcomes[index];
        if (!outcome)
            continue;
        const ChartJob& job = jobs[index];
        auto baseline = co_await history_.record(outcome->apps, job.regionCode, job.feed, job.genre.id,
                                                 outcome->fetchedAt, token);
        if (baseline)
            baselines.emplace(job.key(), std::move(*baseline));
    }
    // Checked again because a newer refresh can start during each wait on the history.
    if (!isLatest(generation, token))
        co_return;
    // Hundreds of favourites looked up in every chart: a stretch the window would feel.
    Ranks fresh = co_await offload(token, [favorites = std::move(favorites), homeCode, jobs,
                                           outcomes = std::move(outcomes), baselines = std::move(baselines),
                                           earlier = ranks_](std::stop_token stop) {
        // Works on the captures alone: earlier is a copy of ranks_ made before the worker starts,
        // and this is not captured, so the worker reads no member.
        const RunTables tables = runTables(jobs, outcomes, baselines);
        Ranks read;
        for (const FavoriteApp& favorite : favorites) {
            throwIfStopped(stop);
            if (auto snapshot = reading(favorite, homeCode, tables, earlier))
                read.insert(favorite.identityKey(), *snapshot);
        }
        return read;
    });
    // A newer run may have started while the worker was busy.
    if (isLatest(generation, token))
        setRanks(std::move(fresh));
}

FavoritesViewModel::RunTables
FavoritesViewModel::runTables(const std::vector<ChartJob>& jobs,
                              const std::vector<std::optional<ChartResult>>& outcomes,
                              QHash<QString, RankSnapshotStore::Ranks> baselines) {
    RunTables tables;
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        if (!outcomes[index]) {
            tables.failed.insert(jobs[index].key());
            continue;
        }
        // Creates the entry even for a chart without rows, which then counts as read and not as
        // failed.
        RankSnapshotStore::Ranks& ranks = tables.ranks[jobs[index].key()];
        for (const RankingApp& app : outcomes[index]->apps)
            if (!ranks.contains(app.appId)) // the first place an app holds, should it be listed twice
                ranks.insert(app.appId, app.rank);
    }
    tables.baselines = std::move(baselines);
    return tables;
}

// Takes the first feed, in marketFeeds order, where the app has an overall or a genre rank. If no
// feed has one, the failure flags decide between the earlier reading, no reading and an empty one.
std::optional<RankSnapshot> FavoritesViewModel::reading(const FavoriteApp& favorite, const QString& homeCode,
                                                        const RunTables& tables, const Ranks& earlier) {
    const QString region = resolvedRegionCode(favorite, homeCode);
    const QString appId = QString::number(favorite.appId);
    const std::optional<AppGenre> genre = AppGenre::match(favorite.genreName);
    bool someFailed = false;
    // Starts true and falls with the first chart that was read. The flags are used only after the
    // loop has passed every feed, so by then they cover all charts of this favourite.
    bool allFailed = true;
    const auto rankAmong = [&appId](const QHash<QString, RankSnapshotStore::Ranks>& charts,
                                    const QString& key) -> std::optional<std::int64_t> {
        const auto ranks = charts.constFind(key);
        if (ranks == charts.cend())
            return std::nullopt;
        const auto rank = ranks->constFind(appId);
        return rank == ranks->cend() ? std::nullopt : std::optional<std::int64_t>(*rank);
    };
    // Notes failures as a side effect, so each rank has to be looked up through it. baselineIn
    // does not: a missing baseline is no failed chart.
    const auto rankIn = [&](const ChartJob& job) -> std::optional<std::int64_t> {
        const QString key = job.key();
        const bool failed = tables.failed.contains(key);
        someFailed = someFailed || failed;
        allFailed = allFailed && failed;
        return rankAmong(tables.ranks, key);
    };
    const auto baselineIn = [&](const ChartJob& job) { return rankAmong(tables.baselines, job.key()); };
    for (ChartFeed feed : marketFeeds) {
        const ChartJob overall{region, feed, overallGenre()};
        RankSnapshot snapshot{feed, rankIn(overall), std::nullopt, std::nullopt, std::nullopt};
        if (genre) {
            const ChartJob genreJob{region, feed, *genre};
            snapshot.genreRank = rankIn(genreJob);
            snapshot.genreBaseline = baselineIn(genreJob);
        }
        // One of the two ranks is enough to settle on this feed, even if the other chart failed.
        if (!snapshot.overallRank && !snapshot.genreRank)
            continue;
        snapshot.overallBaseline = baselineIn(overall);
        // captureRank takes savedRank from the free overall chart, so it can stand in for that
        // feed only. An app saved at 40 and now at 25 is then measured against 40.
        if (!snapshot.overallBaseline && feed == ChartFeed::free)
            snapshot.overallBaseline = favorite.savedRank;
        return snapshot;
    }
    // The app may be in the chart that failed: if the overall chart lacks it and the genre chart
    // was not read, the reading shown so far stays.
    if (someFailed) {
        const auto before = earlier.constFind(favorite.identityKey());
        if (before != earlier.cend())
            return *before;
    }
    // Nothing was read at all: "not in the charts" would be a guess.
    if (allFailed)
        return std::nullopt;
    // At least one chart was read, and none of those read listed the app.
    return RankSnapshot{};
}

} // namespace tavlin
