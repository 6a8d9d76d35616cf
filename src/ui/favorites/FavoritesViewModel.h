// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The model behind the favourites: it adds a favourite from an app id or store link, and keeps a live rank
// reading for every favourite from the top charts of its storefront. Charts are shared between the
// favourites of one storefront, read at most four at a time; only the newest refresh publishes, and only
// when it completes. GUI thread only; each property signals only when it really changes.

#include "core/Task.h"
#include "core/TaskScope.h"
#include "favorites/FavoriteApp.h"
#include "store/AppGenre.h"
#include "store/ChartResult.h"
#include "store/StoreRegion.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class ChartService;
class FavoritesStore;
class RankingCache;
class RankSnapshotStore;
class TavlinOnlineAPIService;

class FavoritesAddError : public std::exception {
public:
    enum class Kind { invalidId, duplicate };

    explicit FavoritesAddError(Kind kind)
        : kind_(kind) {}
    Kind kind() const { return kind_; }
    QString description() const;
    const char* what() const noexcept override;

private:
    Kind kind_;
};

class FavoritesViewModel : public QObject {
    Q_OBJECT

public:
    using Ranks = QHash<QString, RankSnapshot>; // by the favourite's identity key

    FavoritesViewModel(TavlinOnlineAPIService& api, ChartService& charts, RankingCache& cache,
                       RankSnapshotStore& history, FavoritesStore& favorites, QObject* parent = nullptr);

    const Ranks& ranks() const { return ranks_; }
    bool isRefreshing() const { return isRefreshing_; }
    bool isAdding() const { return isAdding_; }

    // Looks the app up in `region` and saves it there with its free overall chart position. Throws
    // FavoritesAddError, the store client's StoreError, or FavoritesSaveError; nothing is saved then.
    Task<FavoriteApp> addApp(QString input, StoreRegion region, std::stop_token token);

    // Replaces `ranks` as a whole when the run completes and is still the newest. `homeRegion` ranks the
    // favourites whose own region is not a storefront. Never throws.
    Task<void> refreshRanks(std::vector<FavoriteApp> favorites, StoreRegion homeRegion, bool ignoringCache,
                            std::stop_token token);

    // The same two, run in the model's own scope so that they finish when the screen that asked goes away.
    // `done` receives the failure's text, none when the favourite was saved; it is not called when the
    // model goes first.
    void startAdd(QString input, StoreRegion region, std::function<void(std::optional<QString>)> done);
    void startRefresh(std::vector<FavoriteApp> favorites, StoreRegion homeRegion, bool ignoringCache);

    // The region a favourite is ranked in: its own code in lower case when that is a storefront, else
    // `fallback`.
    static QString resolvedRegionCode(const FavoriteApp& favorite, const QString& fallback);

Q_SIGNALS:
    void ranksChanged();
    void refreshingChanged(bool refreshing);
    void addingChanged(bool adding);

private:
    struct ChartJob {
        QString regionCode;
        ChartFeed feed = ChartFeed::free;
        AppGenre genre;
        QString key() const; // "us-free-0"
    };
    struct RunTables;

    Task<std::optional<std::int64_t>> captureRank(std::int64_t appId, StoreRegion region,
                                                  std::stop_token token);
    Task<std::optional<ChartResult>> readChart(ChartJob job, bool ignoringCache, std::stop_token token);
    Task<void> refreshRun(std::vector<FavoriteApp> favorites, QString homeCode, bool ignoringCache,
                          std::uint64_t generation, std::stop_token token);
    static std::vector<ChartJob> chartJobs(const std::vector<FavoriteApp>& favorites,
                                           const QString& homeCode);
    static RunTables runTables(const std::vector<ChartJob>& jobs,
                               const std::vector<std::optional<ChartResult>>& outcomes,
                               QHash<QString, QHash<QString, std::int64_t>> baselines);
    // `earlier` is the reading shown now, kept for a favourite whose charts could not be read.
    static std::optional<RankSnapshot> reading(const FavoriteApp& favorite, const QString& homeCode,
                                               const RunTables& tables, const Ranks& earlier);
    bool isLatest(std::uint64_t generation, const std::stop_token& token) const;

    void setRanks(Ranks ranks);
    void setRefreshing(bool refreshing);
    void setAdding(bool adding);

    TavlinOnlineAPIService& api_;
    ChartService& charts_;
    RankingCache& cache_;
    RankSnapshotStore& history_;
    FavoritesStore& favorites_;

    Ranks ranks_;
    bool isRefreshing_ = false;
    bool isAdding_ = false;
    std::uint64_t refreshGeneration_ = 0;
    TaskScope work_;
};

} // namespace tavlin
