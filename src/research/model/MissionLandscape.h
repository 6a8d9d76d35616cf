// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One confirmed rival's store listing in short form: name, maker, genre, a one-line description, price
// and rating. Built from the cached store metadata when there is some, from a fresh lookup otherwise.

#include <QString>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>

namespace tavlin {

struct AppLookup;
struct LookupMetadata;

struct MissionLandscape {
    QString appId; // decimal store id; also the record's identity
    QString name;
    QString developer;
    QString category;
    QString summary;       // one line, at most 220 characters and an ellipsis
    double priceValue = 0; // in the storefront currency; 0 when free or unknown
    QString currency;
    QString priceText; // the store's own price text, possibly empty
    std::optional<double> averageRating;
    std::optional<std::int64_t> ratingCount;
    QString iconURLString;

    const QString& id() const { return appId; }

    // A rating or count of 0 from the lookup counts as none.
    static MissionLandscape from(const AppLookup& lookup);
    // None when the metadata has no description at all.
    static std::optional<MissionLandscape> from(const LookupMetadata& metadata);

    // The store's price text, else "4.99 USD" (de "4,99 USD"), else "Free" in the interface language.
    QString pricingText() const;
    // The same with the figure in plain ASCII ("4.99 USD"), for a prompt.
    QString promptPricingText() const;

    friend bool operator==(const MissionLandscape&, const MissionLandscape&) = default;
};

BOOST_DESCRIBE_STRUCT(MissionLandscape, (),
                      (appId, name, developer, category, summary, priceValue, currency, priceText,
                       averageRating, ratingCount, iconURLString))

} // namespace tavlin
