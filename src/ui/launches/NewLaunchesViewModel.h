// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The model behind the new-launches list of one period. It shows a list as early as it can: a fresh copy
// from the launch cache ends the load at once; otherwise an older copy is shown while the current list is
// fetched, which then replaces it and is written back to the cache. A failed fetch never erases a list of
// the period on screen; it is told instead. Only a load for the period asked for last publishes; an earlier
// one still keeps what it fetched in the cache. GUI thread only; each property signals only when it really
// changes.

#include "core/Task.h"
#include "core/TaskScope.h"
#include "launches/LaunchPost.h"
#include "ui/kit/LoadState.h"

#include <QDateTime>
#include <QObject>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class ProductHuntCache;
class ProductHuntLaunchService;

class NewLaunchesViewModel : public QObject {
    Q_OBJECT
public:
    NewLaunchesViewModel(ProductHuntCache& cache, ProductHuntLaunchService& launches,
                         QObject* parent = nullptr);

    const kit::LoadState& state() const { return state_; }
    const std::vector<LaunchPost>& posts() const { return posts_; }
    const std::optional<QDateTime>& lastSyncedAt() const { return lastSyncedAt_; }

    // `force`: the user asked, so a fresh cached copy does not end the load. Never throws.
    Task<void> load(LaunchPeriod period, bool force, std::stop_token token);
    // Loads the period shown, in the model's own scope; showing another period stops it.
    void show(LaunchPeriod period);
    // A reload the user asked for; a later change of period leaves it running.
    void refresh(LaunchPeriod period);

Q_SIGNALS:
    void stateChanged();
    void postsChanged();
    void lastSyncedAtChanged();
    // A fetch failed while the period's older list stays on screen.
    void refreshFailed(const QString& message);

private:
    Task<std::vector<LaunchPost>> fetchAndStore(LaunchPeriod period, std::stop_token token);
    void publish(std::vector<LaunchPost> posts, std::optional<QDateTime> syncedAt);
    void setState(kit::LoadState state);
    bool isLatest(LaunchPeriod period, const std::stop_token& token) const;

    ProductHuntCache& cache_;
    ProductHuntLaunchService& launches_;
    kit::LoadState state_ = kit::LoadState::idle();
    std::vector<LaunchPost> posts_;
    std::optional<QDateTime> lastSyncedAt_;
    std::optional<LaunchPeriod> latestPeriod_;
    TaskScope periodLoad_;
    TaskScope refreshes_;
};

} // namespace tavlin
