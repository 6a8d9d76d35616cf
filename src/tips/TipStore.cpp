// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tips/TipStore.h"

#include "language/Localized.h"

namespace tavlin {

// Ties the three tip tiers to their product ids and texts, and loads, sells and finishes them
// through an `InAppStore`. `loadProducts` has to fill `products_` before `purchase` can get
// anywhere, since the product is looked up there. Results reach observers as state, products,
// purchasing tier and error message, each changed by a setter that stores the value before it
// signals. `listenForTransactions` is a loop of its own for purchases that complete outside
// `purchase`.
QString productId(TipTier tier) {
    switch (tier) {
    case TipTier::tier1:
        return QStringLiteral("top.pellam.TavlinOnline.tip.tier1");
    case TipTier::tier2:
        return QStringLiteral("top.pellam.TavlinOnline.tip.tier2");
    case TipTier::tier3:
        return QStringLiteral("top.pellam.TavlinOnline.tip.tier3");
    }
    return {};
}

// Searches by way of `productId`, so the ids are written in one place; an unknown id gives
// nothing.
std::optional<TipTier> tipTier(const QString& id) {
    for (const TipTier tier : allTipTiers)
        if (productId(tier) == id)
            return tier;
    return std::nullopt;
}

QString titleKey(TipTier tier) {
    switch (tier) {
    case TipTier::tier1:
        return localized("Espresso");
    case TipTier::tier2:
        return localized("Lunch Break");
    case TipTier::tier3:
        return localized("Pizza Night");
    }
    return {};
}

QString descriptionKey(TipTier tier) {
    switch (tier) {
    case TipTier::tier1:
        return localized("A quick boost for the next round of chart checks.");
    case TipTier::tier2:
        return localized("Keeps the afternoon session going.");
    case TipTier::tier3:
        return localized("A proper thank-you after a long week.");
    }
    return {};
}

TipStore::TipStore(InAppStore& store, QObject* parent)
    : QObject(parent)
    , store_(store) {}

// A message stays until this is called; neither `loadProducts` nor `purchase` removes one.
void TipStore::clearErrorMessage() {
    setErrorMessage(std::nullopt);
}

Task<void> TipStore::loadProducts(bool force) {
    if (state_ == State::loading || (state_ == State::loaded && !force))
        co_return;
    // Set before the first suspension, so a second call made meanwhile returns at once, even with
    // `force`.
    setState(State::loading);
    QStringList ids;
    for (const TipTier tier : allTipTiers)
        ids << productId(tier);
    try {
        const std::vector<InAppProduct> found = co_await store_.products(ids, {});
        QMap<TipTier, InAppProduct> byTier;
        // Products with unknown ids are dropped, and of two with the same id the later one wins.
        for (const InAppProduct& product : found)
            if (const auto tier = tipTier(product.id))
                byTier.insert(*tier, product);
        const bool any = !byTier.isEmpty();
        // Products go in before the state, so a listener that hears of `loaded` already finds
        // them. An answer without any known product counts as failed.
        setProducts(std::move(byTier));
        setState(any ? State::loaded : State::failed);
    } catch (const InAppStoreError&) {
        setProducts({});
        setState(State::failed);
    }
}

Task<TipStore::PurchaseOutcome> TipStore::purchase(TipTier tier, std::int64_t quantity) {
    const auto product = products_.constFind(tier);
    // An unloaded tier or a purchase already under way is refused without an error message.
    if (product == products_.constEnd() || purchasingTier_)
        co_return PurchaseOutcome::failed;
    // Clamped while still 64 bits wide: 0 becomes 1 and 25 becomes 10, and a huge value cannot
    // wrap when narrowed to int.
    const int clamped = int(std::clamp<std::int64_t>(quantity, 1, 10));
    setPurchasingTier(tier);
    PurchaseOutcome outcome = PurchaseOutcome::failed;
    try {
        // The product is copied into the call's parameter, so a reload may replace `products_`
        // during the wait; the iterator must not be used after it.
        const PurchaseResult result = co_await store_.purchase(*product, clamped, {});
        if (const auto* succeeded = std::get_if<PurchaseSucceeded>(&result)) {
            // Only a verified transaction is finished; an unverified one is reported as a failure
            // and left unfinished.
            if (succeeded->result.verified) {
                co_await store_.finish(succeeded->result.transaction);
                outcome = PurchaseOutcome::success;
            } else {
                outcome = reportFailure();
            }
        } else if (std::holds_alternative<PurchaseCancelledByUser>(result)) {
            outcome = PurchaseOutcome::cancelledOrPending;
        } else if (std::holds_alternative<PurchasePending>(result)) {
            setErrorMessage(localized("The purchase is pending approval."));
            outcome = PurchaseOutcome::cancelledOrPending;
        } else {
            outcome = reportFailure();
        }
    } catch (const InAppStoreError&) {
        outcome = reportFailure();
    }
    // The branches above set `outcome` instead of returning so that they all pass here; a tier
    // left set would make each later purchase fail.
    setPurchasingTier(std::nullopt);
    co_return outcome;
}

Task<void> TipStore::listenForTransactions(std::stop_token token) {
    while (const std::optional<VerifiedTransaction> update = co_await store_.nextUpdate(token)) {
        // Checked after the wait, so an update that arrives together with a stop is not finished
        // here.
        throwIfStopped(token);
        if (update->verified)
            co_await store_.finish(update->transaction);
    }
}

TipStore::PurchaseOutcome TipStore::reportFailure() {
    setErrorMessage(localized("The purchase didn't go through. Please try again."));
    return PurchaseOutcome::failed;
}

void TipStore::setState(State state) {
    if (state == state_)
        return;
    state_ = state;
    Q_EMIT stateChanged();
}

void TipStore::setProducts(QMap<TipTier, InAppProduct> products) {
    if (products == products_)
        return;
    products_ = std::move(products);
    Q_EMIT productsChanged();
}

void TipStore::setPurchasingTier(std::optional<TipTier> tier) {
    if (tier == purchasingTier_)
        return;
    purchasingTier_ = tier;
    Q_EMIT purchasingTierChanged();
}

// Two failures in a row with the same text signal once, unless the message was cleared in between.
void TipStore::setErrorMessage(std::optional<QString> message) {
    if (message == errorMessage_)
        return;
    errorMessage_ = std::move(message);
    Q_EMIT errorMessageChanged();
}

} // namespace tavlin
