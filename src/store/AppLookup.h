// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The full store record of one app in one storefront.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace tavlin {

// Holds one app's store record as a plain value whose equality compares every field, so a
// different rating count alone makes two records unequal.
struct AppLookup {
    std::int64_t appId = 0;
    QString name;
    QString developer;
    QString artworkURLString;
    QString genreName;
    QString storeURLString;
    QString summary;
    // Empty means no artist id is known, which a plain 0 could not express.
    std::optional<std::int64_t> artistId;
    double averageRating = 0;
    std::int64_t ratingCount = 0;
    QStringList screenshotURLStrings;
    QString version;
    QString releaseNotes;
    std::optional<std::int64_t> fileSizeBytes;
    QString formattedPrice;
    // Being optional, it keeps a price of 0 distinct from no price at all.
    std::optional<double> priceValue;
    QString currency;
    QString artistViewUrl;
    QString minimumOsVersion;
    std::optional<QDateTime> releaseDate;
    std::optional<QDateTime> currentVersionReleaseDate;
    QString ageRating;
    std::optional<std::int64_t> genreId;

    friend bool operator==(const AppLookup&, const AppLookup&) = default;
};

} // namespace tavlin
