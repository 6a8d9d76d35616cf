// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/AppInspectorViewModel.h"

#include "language/Localized.h"
#include "store/TavlinOnlineAPIService.h"

namespace tavlin {

using namespace std::chrono_literals;

namespace {

Task<std::optional<AppLookup>> lookupOrNothing(TavlinOnlineAPIService& service, std::int64_t id,
                                               StoreRegion region, std::stop_token token) {
    try {
        co_return co_await service.lookup(id, region, 20s, token);
    } catch (const Cancelled&) {
    } catch (const StoreError&) {
    }
    co_return std::nullopt;
}

Task<std::optional<std::vector<InAppPurchase>>> purchasesOrNothing(TavlinOnlineAPIService& service,
                                                                   std::int64_t id, StoreRegion region,
                                                                   std::stop_token token) {
    try {
        co_return co_await service.inAppPurchases(id, region, token);
    } catch (const Cancelled&) {
    } catch (const StoreError&) {
    }
    co_return std::nullopt;
}

} // namespace

AppInspectorViewModel::AppInspectorViewModel(TavlinOnlineAPIService& service, QObject* parent)
    : QObject(parent)
    , service_(service) {}

QString AppInspectorViewModel::failureText() {
    return localized("Network request failed. Please try again.");
}

Task<void> AppInspectorViewModel::loadIfNeeded(RankingApp app, StoreRegion region, std::stop_token token) {
    const std::optional<std::int64_t> appId = app.numericAppId();
    if (!appId)
        co_return;
    const QString key = QString::number(*appId) + u'|' + region.code();
    if (loadedKey_ == key)
        co_return;
    loadedKey_ = key;
    const std::stop_token lifetime = lifetime_.token();
    setLoading(true);
    setLoadError(std::nullopt);

    const auto current = [&] { return !token.stop_requested() && loadedKey_ == key; };
    // Both requests are under way before either is awaited; the record is applied first.
    auto lookup = lookupOrNothing(service_, *appId, region, token);
    auto purchases = purchasesOrNothing(service_, *appId, region, token);

    std::optional<AppLookup> record = co_await std::move(lookup);
    if (lifetime.stop_requested()) {
        co_await std::move(purchases);
        co_return;
    }
    const bool applied = record && current();
    if (applied)
        setMetadata(std::move(*record));
    std::optional<std::vector<InAppPurchase>> list = co_await std::move(purchases);
    if (lifetime.stop_requested())
        co_return;
    if (current()) {
        if (list)
            setPurchases(std::move(*list));
        setPurchasesFailed(!list);
    }
    if (!applied && !metadata_ && current())
        setLoadError(failureText());
    // A stopped load that is still the newest gives its key back: nothing of it was kept.
    if (token.stop_requested() && loadedKey_ == key)
        loadedKey_.reset();
    setLoading(false);
}

void AppInspectorViewModel::start(RankingApp app, StoreRegion region) {
    load_.spawn([this, app = std::move(app), region = std::move(region)](std::stop_token token) {
        return loadIfNeeded(app, region, std::move(token));
    });
}

void AppInspectorViewModel::retry(RankingApp app, StoreRegion region) {
    retries_.spawn([this, app = std::move(app), region = std::move(region)](std::stop_token token) {
        return reload(app, region, std::move(token));
    });
}

Task<void> AppInspectorViewModel::reload(RankingApp app, StoreRegion region, std::stop_token token) {
    loadedKey_.reset();
    setLoadError(std::nullopt);
    co_await loadIfNeeded(std::move(app), std::move(region), std::move(token));
}

void AppInspectorViewModel::setMetadata(AppLookup metadata) {
    if (metadata_ == metadata)
        return;
    metadata_ = std::move(metadata);
    Q_EMIT metadataChanged();
}

void AppInspectorViewModel::setPurchases(std::vector<InAppPurchase> purchases) {
    if (inAppPurchases_ == purchases)
        return;
    inAppPurchases_ = std::move(purchases);
    Q_EMIT inAppPurchasesChanged();
}

void AppInspectorViewModel::setPurchasesFailed(bool failed) {
    if (purchasesFailed_ == failed)
        return;
    purchasesFailed_ = failed;
    Q_EMIT inAppPurchasesChanged();
}

void AppInspectorViewModel::setLoading(bool loading) {
    if (isLoading_ == loading)
        return;
    isLoading_ = loading;
    Q_EMIT isLoadingChanged();
}

void AppInspectorViewModel::setLoadError(std::optional<QString> error) {
    if (loadError_ == error)
        return;
    loadError_ = std::move(error);
    Q_EMIT loadErrorChanged();
}

} // namespace tavlin
