// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The three tips: loading their products, buying one in a quantity of 1 to 10, and finishing what the store
// delivers. A tip unlocks nothing and nothing of it is kept. GUI thread only; each property signals only
// on a real change.

#include "core/Task.h"
#include "tips/InAppStore.h"

#include <QMap>
#include <QObject>
#include <array>
#include <optional>

namespace tavlin {

enum class TipTier { tier1, tier2, tier3 };
inline constexpr std::array<TipTier, 3> allTipTiers{TipTier::tier1, TipTier::tier2, TipTier::tier3};

QString productId(TipTier tier);
std::optional<TipTier> tipTier(const QString& productId); // exact and case-sensitive
QString titleKey(TipTier tier);
QString descriptionKey(TipTier tier);

class TipStore : public QObject {
    Q_OBJECT
public:
    enum class State { idle, loading, loaded, failed };
    enum class PurchaseOutcome { success, cancelledOrPending, failed };

    explicit TipStore(InAppStore& store, QObject* parent = nullptr);

    State state() const { return state_; }
    const QMap<TipTier, InAppProduct>& products() const { return products_; }
    std::optional<TipTier> purchasingTier() const { return purchasingTier_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }
    void clearErrorMessage();

    // Nothing while a load runs, nor when loaded unless `force`. Never throws.
    Task<void> loadProducts(bool force);
    // One purchase at a time; the quantity is clamped to 1...10. Never throws.
    Task<PurchaseOutcome> purchase(TipTier tier, std::int64_t quantity);
    // Finishes verified purchases that arrive outside `purchase` until the stream ends or `token` stops.
    Task<void> listenForTransactions(std::stop_token token);

Q_SIGNALS:
    void stateChanged();
    void productsChanged();
    void purchasingTierChanged();
    void errorMessageChanged();

private:
    PurchaseOutcome reportFailure();
    void setState(State state);
    void setProducts(QMap<TipTier, InAppProduct> products);
    void setPurchasingTier(std::optional<TipTier> tier);
    void setErrorMessage(std::optional<QString> message);

    InAppStore& store_;
    State state_ = State::idle;
    QMap<TipTier, InAppProduct> products_;
    std::optional<TipTier> purchasingTier_;
    std::optional<QString> errorMessage_;
};

} // namespace tavlin
