// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What the tip jar needs of an app store: products by identifier with exact prices in their own currency,
// a purchase in a quantity with each outcome a store can give, finishing a delivered purchase, and the
// purchases that complete later. This platform has none: `UnavailableInAppStore` offers no products.

#include "core/Task.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <optional>
#include <stop_token>
#include <variant>
#include <vector>

namespace tavlin {

// An exact amount: `minorUnits` / 10^`scale` (299 at scale 2 is 2.99).
struct DecimalAmount {
    std::int64_t minorUnits = 0;
    int scale = 2;
    DecimalAmount times(std::int64_t factor) const;
    friend bool operator==(const DecimalAmount&, const DecimalAmount&) = default;
};

// How a product's store writes its prices: the currency and the locale of the storefront.
struct PriceFormat {
    QString currencyCode = QStringLiteral("USD");
    QString currencySymbol = QStringLiteral("$");
    QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QString text(const DecimalAmount& amount) const;
    friend bool operator==(const PriceFormat&, const PriceFormat&) = default;
};

struct InAppProduct {
    QString id;
    DecimalAmount price;
    PriceFormat priceFormat;
    friend bool operator==(const InAppProduct&, const InAppProduct&) = default;
};

struct StoreTransaction {
    QString id;
    QString productId;
    friend bool operator==(const StoreTransaction&, const StoreTransaction&) = default;
};

// A transaction as the store vouches for it.
struct VerifiedTransaction {
    StoreTransaction transaction;
    bool verified = false;
};

struct PurchaseSucceeded {
    VerifiedTransaction result;
};
struct PurchaseCancelledByUser {};
struct PurchasePending {};
// A result that a later store release may add.
struct PurchaseUnknown {};
using PurchaseResult =
    std::variant<PurchaseSucceeded, PurchaseCancelledByUser, PurchasePending, PurchaseUnknown>;

struct InAppStoreError : std::exception {
    const char* what() const noexcept override { return "the store did not answer"; }
};

class InAppStore {
public:
    virtual ~InAppStore() = default;
    // The products the store knows among `ids`, in any order; may throw InAppStoreError.
    virtual Task<std::vector<InAppProduct>> products(QStringList ids, std::stop_token token) = 0;
    // May throw InAppStoreError.
    virtual Task<PurchaseResult> purchase(InAppProduct product, int quantity, std::stop_token token) = 0;
    // Tells the store the purchase was delivered.
    virtual Task<void> finish(StoreTransaction transaction) = 0;
    // The next purchase that completed outside a purchase call; none when the stream has ended.
    virtual Task<std::optional<VerifiedTransaction>> nextUpdate(std::stop_token token) = 0;
};

class UnavailableInAppStore final : public InAppStore {
public:
    Task<std::vector<InAppProduct>> products(QStringList ids, std::stop_token token) override;
    Task<PurchaseResult> purchase(InAppProduct product, int quantity, std::stop_token token) override;
    Task<void> finish(StoreTransaction transaction) override;
    Task<std::optional<VerifiedTransaction>> nextUpdate(std::stop_token token) override;
};

} // namespace tavlin
