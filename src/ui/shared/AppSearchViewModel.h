// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One search of the store at a time, by name, numeric app id or store link, keeping only the answer of
// the newest search: an answer for an older term or region, or one whose caller has gone, is dropped.
// Searching the same term again (Try Again) keeps what is shown until the new answer arrives. GUI thread
// only; each property signals only when it really changes.

#include "core/Task.h"
#include "core/TaskScope.h"
#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "ui/kit/LoadState.h"

#include <QObject>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class TavlinOnlineAPIService;

class AppSearchViewModel : public QObject {
    Q_OBJECT
public:
    explicit AppSearchViewModel(TavlinOnlineAPIService& service, QObject* parent = nullptr);

    const std::vector<RankingApp>& results() const { return results_; }
    const kit::LoadState& state() const { return state_; }

    // Starts a search in the model's own scope, stopping the one under way; `answered` follows when it
    // is done.
    void find(QString term, StoreRegion region, QString surface);
    // The search find() runs. An empty `term` resets to idle without a request. `surface` names the
    // calling screen. Never throws.
    Task<void> search(QString term, StoreRegion region, QString surface, std::stop_token token);

Q_SIGNALS:
    void resultsChanged();
    void stateChanged();
    // A search started by find() has come to its end, with results, none or a failure.
    void answered();

private:
    void setResults(std::vector<RankingApp> results);
    void setState(kit::LoadState state);

    TavlinOnlineAPIService& service_;
    std::vector<RankingApp> results_;
    kit::LoadState state_ = kit::LoadState::idle();
    std::optional<QString> currentTerm_;
    TaskScope searches_;
};

} // namespace tavlin
