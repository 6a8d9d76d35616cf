// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tips/InAppStore.h"

#include "core/Numbers.h"

namespace tavlin {

DecimalAmount DecimalAmount::times(std::int64_t factor) const {
    return {saturatingMultiply<std::int64_t>(minorUnits, factor), scale};
}

// The amount has at most fifteen significant digits in practice, so the double prints back exactly at
// its own scale.
QString PriceFormat::text(const DecimalAmount& amount) const {
    const int digits = std::clamp(amount.scale, 0, 6);
    double divisor = 1;
    for (int i = 0; i < digits; ++i)
        divisor *= 10;
    return locale.toCurrencyString(double(amount.minorUnits) / divisor, currencySymbol, digits);
}

Task<std::vector<InAppProduct>> UnavailableInAppStore::products(QStringList, std::stop_token) {
    co_return std::vector<InAppProduct>{};
}

Task<PurchaseResult> UnavailableInAppStore::purchase(InAppProduct, int, std::stop_token) {
    throw InAppStoreError{};
    co_return PurchaseUnknown{};
}

Task<void> UnavailableInAppStore::finish(StoreTransaction) {
    co_return;
}

Task<std::optional<VerifiedTransaction>> UnavailableInAppStore::nextUpdate(std::stop_token) {
    co_return std::nullopt;
}

} // namespace tavlin
