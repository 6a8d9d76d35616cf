// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/detail/AppInspectorViewModel.h"

#include "core/Clock.h"
#include "store/TavlinOnlineAPIService.h"

namespace tavlin {

using namespace std::chrono_literals;

namespace {

// What one request brought: its answer, or the store's error (neither when it was stopped).
template <class T>
struct Outcome {
    std::optional<T> value;
    std::optional<TavlinOnlineAPIError> error;
};

// The parameters are taken by value so that they live in the coroutine across its suspension; only
// the service is a reference and has to outlive the request.
Task<Outcome<AppLookup>> lookupOf(TavlinOnlineAPIService& service, std::int64_t id, StoreRegion region,
                                  std::stop_token token) {
    try {
        co_return Outcome<AppLookup>{co_await service.lookup(id, region, 20s, token), std::nullopt};
    } catch (const Cancelled&) {
    } catch (const StoreError& error) {
        co_return Outcome<AppLookup>{std::nullopt, error.kind()};
    }
    // Reached only after Cancelled, whose empty handler falls through to here. The caller gets
    // neither a value nor an error.
    co_return Outcome<AppLookup>{};
}

Task<Outcome<std::vector<InAppPurchase>>> purchasesOf(TavlinOnlineAPIService& service, std::int64_t id,
                                                      StoreRegion region, std::stop_token token) {
    using Purchases = Outcome<std::vector<InAppPurchase>>;
    try {
        co_return Purchases{co_await service.inAppPurchases(id, region, token), std::nullopt};
    } catch (const Cancelled&) {
    } catch (const StoreError& error) {
        co_return Purchases{std::nullopt, error.kind()};
    }
    co_return Purchases{};
}

// The store's pause ends within the minute the text names, so Retry waits for that minute.
QDateTime wholeMinuteAfter(const QDateTime& moment) {
    // 12:03:20.500 is cut to 12:03:00 and becomes 12:04:00, while exactly 12:03:00 stays as it is.
    // The result is never before the given moment.
    const QDateTime minute = moment.addSecs(-moment.time().second()).addMSecs(-moment.time().msec());
    return minute == moment ? minute : minute.addSecs(60);
}

} // namespace

AppInspectorViewModel::AppInspectorViewModel(TavlinOnlineAPIService& service, QObject* parent)
    : QObject(parent)
    , service_(service) {}

Task<void> AppInspectorViewModel::loadIfNeeded(RankingApp app, StoreRegion region, std::stop_token token) {
    const std::optional<std::int64_t> appId = app.numericAppId();
    if (!appId)
        co_return;
    const QString key = QString::number(*appId) + u'|' + region.code();
    if (loadedKey_ == key)
        co_return;
    // Set before the first suspension, so a second call for the same app and storefront returns at
    // once even while this load is still running.
    loadedKey_ = key;
    // A copy held by the coroutine itself, so it can be asked after the model is gone. After each
    // wait it has to be tested before current() or any member is touched.
    const std::stop_token lifetime = lifetime_.token();
    setLoading(true);
    setLoadError(std::nullopt);

    const auto current = [&] { return !token.stop_requested() && loadedKey_ == key; };
    // Both requests are under way before either is awaited; the record is applied first.
    auto lookup = lookupOf(service_, *appId, region, token);
    auto purchases = purchasesOf(service_, *appId, region, token);

    Outcome<AppLookup> record = co_await std::move(lookup);
    if (lifetime.stop_requested()) {
        // The second request is already running, so it is still awaited, but its answer is
        // dropped.
        co_await std::move(purchases);
        co_return;
    }
    const bool applied = record.value && current();
    if (applied)
        setMetadata(std::move(*record.value));
    // The record is already set by now, so a slow purchases page does not hold it back. During
    // this wait the model may go or another key may take over, hence both tests again.
    Outcome<std::vector<InAppPurchase>> list = co_await std::move(purchases);
    if (lifetime.stop_requested())
        co_return;
    if (current()) {
        if (list.value)
            setPurchases(std::move(*list.value));
        // An empty list is a value and so no failure. On a failure the list from an earlier load
        // stays in place.
        setPurchasesFailed(!list.value);
        // Any other outcome drops a retry time left from an earlier pause, and signals only if
        // there was one.
        if (list.error == TavlinOnlineAPIError::rateLimited)
            holdPurchasesRetry();
        else if (std::exchange(purchasesRetryAt_, std::nullopt))
            Q_EMIT inAppPurchasesChanged();
    }
    // A record from an earlier load keeps the error away. Without an error from the store, the
    // network text is used.
    if (!applied && !metadata_ && current())
        setLoadError(errorDescription(record.error.value_or(TavlinOnlineAPIError::network)));
    // A stopped load that is still the newest gives its key back: nothing of it was kept.
    if (token.stop_requested() && loadedKey_ == key)
        loadedKey_.reset();
    setLoading(false);
}

void AppInspectorViewModel::start(RankingApp app, StoreRegion region) {
    // The lambda only passes copies on to the coroutine, so the running load does not depend on
    // the captures.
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
    // With the key still set, loadIfNeeded() would return at once. The message is cleared here
    // too, because an app without a numeric id returns before reaching that step.
    loadedKey_.reset();
    setLoadError(std::nullopt);
    co_await loadIfNeeded(std::move(app), std::move(region), std::move(token));
}

void AppInspectorViewModel::holdPurchasesRetry() {
    const std::optional<QDateTime> blocked = service_.storePagesBlockedUntil();
    // With no end known for the pause, no wait is started and the retry time stays unchanged.
    if (!blocked)
        return;
    const QDateTime until = wholeMinuteAfter(*blocked);
    purchasesRetryAt_ = until;
    Q_EMIT inAppPurchasesChanged();
    cooldown_.spawn(
        [this, until](std::stop_token token) { return releasePurchasesRetry(until, std::move(token)); });
}

Task<void> AppInspectorViewModel::releasePurchasesRetry(QDateTime until, std::stop_token token) {
    co_await Clock::shared().sleepUntil(until, token);
    // A later pause may have moved the time. If this wait was for 12:04 and the time is now 12:06,
    // it leaves the release to the later wait.
    if (purchasesRetryAt_ != until)
        co_return;
    purchasesRetryAt_.reset();
    Q_EMIT inAppPurchasesChanged();
}

void AppInspectorViewModel::setMetadata(AppLookup metadata) {
    if (metadata_ == metadata)
        return;
    metadata_ = std::move(metadata);
    Q_EMIT metadataChanged();
}

void AppInspectorViewModel::setPurchases(std::vector<InAppPurchase> purchases) {
    // An empty list arriving over an empty one is silent here; after a failure the signal then
    // comes from setPurchasesFailed().
    if (inAppPurchases_ == purchases)
        return;
    inAppPurchases_ = std::move(purchases);
    Q_EMIT inAppPurchasesChanged();
}

void AppInspectorViewModel::setPurchasesFailed(bool failed) {
    if (purchasesFailed_ == failed)
        return;
    purchasesFailed_ = failed;
    // Shares its signal with the list, so one load can send it twice, the first time with the old
    // failed flag still set.
    Q_EMIT inAppPurchasesChanged();
}

void AppInspectorViewModel::setLoading(bool loading) {
    if (isLoading_ == loading)
        return;
    isLoading_ = loading;
    Q_EMIT isLoadingChanged();
}

void AppInspectorViewModel::setLoadError(std::optional<QString> error) {
    // Two absent messages compare equal, so clearing when nothing is shown sends no signal.
    if (loadError_ == error)
        return;
    loadError_ = std::move(error);
    Q_EMIT loadErrorChanged();
}

} // namespace tavlin
