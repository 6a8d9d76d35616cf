// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The storefronts the stand-in store knows, with what differs between them: currency and the language its
// customers write reviews in.

#include <QString>
#include <optional>

namespace tavlin::standins {

enum class ReviewLanguage { english, chinese, japanese, german, french, spanish, portuguese };

struct LocalPrice {
    double value = 0;
    QString formatted; // "Free" for 0
    QString currency;
};

struct Storefront {
    QString code; // lower case
    ReviewLanguage language = ReviewLanguage::english;

    // The storefront of a code in any letter case; none for a code the store does not serve.
    static std::optional<Storefront> named(const QString& code);

    LocalPrice price(double usd) const;
    // Storefronts with many customers: more reviews, every app on sale.
    bool isLarge() const { return large_; }

private:
    bool large_ = false;
};

} // namespace tavlin::standins
