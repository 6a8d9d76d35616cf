// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The store record and the in-app purchases of one app in one storefront, for the store overview. Both
// are asked for at once; an answer counts only while it belongs to the newest load and its caller is still
// there. A failure of the record, with no record at hand, becomes the store's text for it (the network's,
// the store's own, an app the storefront lacks); a failure of the purchases is kept apart from a list that
// is empty, and while the store asks for a pause it says until when. GUI thread only;
// each property signals only when it really changes.

#include "core/Task.h"
#include "core/TaskScope.h"
#include "store/AppLookup.h"
#include "store/InAppPurchase.h"
#include "store/RankingApp.h"
#include "store/StoreRegion.h"

#include <QDateTime>
#include <QObject>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class TavlinOnlineAPIService;

class AppInspectorViewModel : public QObject {
    Q_OBJECT
public:
    explicit AppInspectorViewModel(TavlinOnlineAPIService& service, QObject* parent = nullptr);

    const std::optional<AppLookup>& metadata() const { return metadata_; }
    const std::vector<InAppPurchase>& inAppPurchases() const { return inAppPurchases_; }
    // The store page that lists the purchases could not be read (a throttled or failed page): no list is
    // not the same as an empty one.
    bool purchasesFailed() const { return purchasesFailed_; }
    // While the store limits its pages: the minute from which the purchases may be asked for again.
    const std::optional<QDateTime>& purchasesRetryAt() const { return purchasesRetryAt_; }
    bool isLoading() const { return isLoading_; }
    const std::optional<QString>& loadError() const { return loadError_; }
    const std::optional<QString>& loadedKey() const { return loadedKey_; }

    // Loads unless this app in this storefront was loaded already; an app without a numeric id loads
    // nothing. A load stopped through `token` forgets its key, so that the next call loads again.
    Task<void> loadIfNeeded(RankingApp app, StoreRegion region, std::stop_token token);
    // Retry: forgets the key and the message, then loads again.
    Task<void> reload(RankingApp app, StoreRegion region, std::stop_token token);
    // The screen's load and the retries the user asks for, run in the model's own scopes: a retry leaves
    // the load running, and the model's going stops both.
    void start(RankingApp app, StoreRegion region);
    void retry(RankingApp app, StoreRegion region);

Q_SIGNALS:
    void metadataChanged();
    void inAppPurchasesChanged();
    void isLoadingChanged();
    void loadErrorChanged();

private:
    void setMetadata(AppLookup metadata);
    void setPurchases(std::vector<InAppPurchase> purchases);
    void setPurchasesFailed(bool failed);
    void holdPurchasesRetry();
    Task<void> releasePurchasesRetry(QDateTime until, std::stop_token token);
    void setLoading(bool loading);
    void setLoadError(std::optional<QString> error);

    TavlinOnlineAPIService& service_;
    std::optional<AppLookup> metadata_;
    std::vector<InAppPurchase> inAppPurchases_;
    bool purchasesFailed_ = false;
    std::optional<QDateTime> purchasesRetryAt_;
    bool isLoading_ = false;
    std::optional<QString> loadError_;
    std::optional<QString> loadedKey_;
    // Stopped when the model goes: a load resuming after that touches nothing.
    TaskScope lifetime_;
    TaskScope load_;
    TaskScope retries_;
    TaskScope cooldown_;
};

} // namespace tavlin
