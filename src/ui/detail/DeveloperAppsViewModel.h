// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A developer's other apps in one storefront, without the app the user came from, keeping only the
// answer of the newest request. A request stopped through its token forgets its key, so the screen can ask
// again. GUI thread only; each property signals only when it really changes.

#include "core/Task.h"
#include "core/TaskScope.h"
#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "ui/kit/LoadState.h"

#include <QObject>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class TavlinOnlineAPIService;

class DeveloperAppsViewModel : public QObject {
    Q_OBJECT
public:
    explicit DeveloperAppsViewModel(TavlinOnlineAPIService& service, QObject* parent = nullptr);

    const kit::LoadState& state() const { return state_; }
    const std::vector<RankingApp>& apps() const { return apps_; }

    Task<void> load(std::int64_t artistId, StoreRegion region, QString currentAppId, std::stop_token token);
    Task<void> reload(std::int64_t artistId, StoreRegion region, QString currentAppId, std::stop_token token);
    // The screen's load and the retries the user asks for, run in the model's own scopes: a retry leaves
    // the load running, and the model's going stops both.
    void start(std::int64_t artistId, StoreRegion region, QString currentAppId);
    void retry(std::int64_t artistId, StoreRegion region, QString currentAppId);

Q_SIGNALS:
    void changed();

private:
    void setState(kit::LoadState state);

    TavlinOnlineAPIService& service_;
    kit::LoadState state_ = kit::LoadState::idle();
    std::vector<RankingApp> apps_;
    std::optional<QString> loadedKey_;
    // Stopped when the model goes: a load resuming after that touches nothing.
    TaskScope lifetime_;
    TaskScope load_;
    TaskScope retries_;
};

} // namespace tavlin
