// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The store metadata of one app in one storefront, as the last successful lookup returned it.

#include <QDateTime>
#include <QString>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>

namespace tavlin {

struct AppLookup;

struct LookupMetadata {
    std::int64_t appId = 0;
    QString name;
    QString developer;
    std::optional<std::int64_t> developerId;
    std::optional<std::int64_t> genreId;
    QString genreName;
    QString summary;
    std::optional<QString> releaseNotes; // none when the notes are empty
    QString iconURL;
    QString storeURL;
    QString developerURL;
    std::optional<QDateTime> releaseDate;
    std::optional<QDateTime> versionDate;
    QString ageRating;
    std::optional<double> rating;            // none when the store gave 0
    std::optional<std::int64_t> ratingCount; // none when the store gave 0
    std::optional<double> price;
    QString currency;
    QString priceText;
    QString version;
    QString minOS;
    std::optional<std::int64_t> sizeBytes;

    static LookupMetadata from(const AppLookup& lookup);

    friend bool operator==(const LookupMetadata&, const LookupMetadata&) = default;
};

BOOST_DESCRIBE_STRUCT(LookupMetadata, (),
                      (appId, name, developer, developerId, genreId, genreName, summary, releaseNotes,
                       iconURL, storeURL, developerURL, releaseDate, versionDate, ageRating, rating,
                       ratingCount, price, currency, priceText, version, minOS, sizeBytes))

} // namespace tavlin
