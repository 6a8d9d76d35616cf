// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The model behind a screen that shows one top chart of one storefront: the rows, each row's movement
// against the chart's baseline, each app's rank history, and the load state. A load shows the chart's copy
// on disk at once, however old, then the chart from the store client, recorded in the rank history.
// Results for a chart that is no longer the one requested are dropped; a failed refresh that leaves rows
// on screen becomes a warning. GUI thread only; each property signals only when it really changes.

#include "core/Task.h"
#include "core/TaskScope.h"
#include "ranks/RankDiffEngine.h"
#include "store/AppGenre.h"
#include "store/ChartFeed.h"
#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "ui/kit/LoadState.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class ChartService;
class RankingCache;
class RankSnapshotStore;

// Where the chart pages' charts come from: the chart service, its cache and the rank history.
struct ChartSources {
    ChartService& charts;
    RankingCache& cache;
    RankSnapshotStore& history;
};

struct ChartRequest {
    StoreRegion region = *StoreRegion::of(QStringLiteral("us"));
    ChartFeed feed = ChartFeed::free;
    AppGenre genre;
    NewReleaseFeed newRelease = NewReleaseFeed::all;

    // "us|free|all|0": region code, feed, new-release variant and genre id.
    QString loadKey() const;

    friend bool operator==(const ChartRequest&, const ChartRequest&) = default;
};

class RankingsViewModel : public QObject {
    Q_OBJECT

public:
    using RankHistory = QHash<QString, std::vector<std::int64_t>>;
    using RankChanges = QHash<QString, RankChange>;

    RankingsViewModel(ChartService& charts, RankingCache& cache, RankSnapshotStore& history,
                      QObject* parent = nullptr);
    explicit RankingsViewModel(ChartSources sources, QObject* parent = nullptr);

    const std::vector<RankingApp>& apps() const { return apps_; }
    const kit::LoadState& state() const { return state_; }
    const RankChanges& rankChanges() const { return rankChanges_; }
    const RankHistory& rankHistory() const { return rankHistory_; }
    bool risingNeedsBaseline() const { return risingNeedsBaseline_; }
    const std::optional<QString>& refreshWarning() const { return refreshWarning_; }

    // One load of one chart. Never throws: every outcome lands in the properties, and a stopped load
    // leaves them as they were at its last step.
    Task<void> load(ChartRequest request, bool ignoringCache, std::stop_token token);

    // The screen's keyed load: a request for another chart stops the running one and loads the new one;
    // the chart already requested is not loaded again.
    void show(const ChartRequest& request);
    // The shown request loaded once more, as "Retry" after a failure.
    void retry();
    // `request` shown and loaded now, whether it was shown already or not, past the chart cache when
    // `ignoringCache`; the keyed load under way stops.
    void reload(const ChartRequest& request, bool ignoringCache);
    // A forced reload of the shown chart that bypasses the chart cache. It is not stopped when the request
    // changes: its results are then dropped.
    void refresh();

Q_SIGNALS:
    void appsChanged();
    void stateChanged();
    void rankChangesChanged();
    void rankHistoryChanged();
    void risingNeedsBaselineChanged();
    void refreshWarningChanged();
    // Every refresh that failed while rows stay on screen, also when its message is the one already held.
    void refreshFailed(const QString& message);

private:
    static Task<RankChanges> makeChanges(std::vector<RankingApp> current,
                                         QHash<QString, std::int64_t> baseline, std::stop_token token);
    Task<void> loadChart(ChartRequest request, bool ignoringCache, QString key, std::stop_token token);
    Task<void> hydrateFromDisk(ChartRequest request, QString key, std::stop_token token);
    Task<void> loadRising(ChartRequest request, bool ignoringCache, QString key, std::stop_token token);
    void applyFailure(const QString& message, const QString& key, const std::stop_token& token);
    bool isCurrent(const QString& key, const std::stop_token& token) const;
    void startKeyedLoad();

    void setApps(std::vector<RankingApp> apps);
    void setState(kit::LoadState state);
    void setRankChanges(RankChanges changes);
    void setRankHistory(RankHistory history);
    void setRisingNeedsBaseline(bool needsBaseline);
    void setRefreshWarning(std::optional<QString> warning);

    ChartService& charts_;
    RankingCache& cache_;
    RankSnapshotStore& history_;

    std::vector<RankingApp> apps_;
    kit::LoadState state_ = kit::LoadState::idle();
    RankChanges rankChanges_;
    RankHistory rankHistory_;
    bool risingNeedsBaseline_ = false;
    std::optional<QString> refreshWarning_;
    std::optional<QString> currentKey_;
    // The key whose own rows are on screen: a load stopped while reading the disk copy of a new chart
    // leaves the previous chart's rows, so the next load of that key hydrates again.
    std::optional<QString> hydratedKey_;

    std::optional<ChartRequest> shownRequest_;
    TaskScope keyedScope_;
    TaskScope refreshScope_;
};

} // namespace tavlin
