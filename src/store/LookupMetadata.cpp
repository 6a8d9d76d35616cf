// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/LookupMetadata.h"

#include "store/AppLookup.h"

namespace tavlin {

namespace {

// Copies a lookup answer into the record that is kept, turning values that mean "nothing there"
// into none. Ratings and rating counts pass through a check that keeps only numbers above zero, so
// 4.5 stays and 0 becomes none.
template <class T>
std::optional<T> positive(T value) {
    return value > 0 ? std::optional<T>(value) : std::nullopt;
}

} // namespace

// Empty release notes become none as well; other texts are copied even when empty. The designated
// initializers must follow the order in which the struct declares its fields.
LookupMetadata LookupMetadata::from(const AppLookup& lookup) {
    return {
        .appId = lookup.appId,
        .name = lookup.name,
        .developer = lookup.developer,
        .developerId = lookup.artistId,
        .genreId = lookup.genreId,
        .genreName = lookup.genreName,
        .summary = lookup.summary,
        .releaseNotes = lookup.releaseNotes.isEmpty() ? std::nullopt : std::optional(lookup.releaseNotes),
        .iconURL = lookup.artworkURLString,
        .storeURL = lookup.storeURLString,
        .developerURL = lookup.artistViewUrl,
        .releaseDate = lookup.releaseDate,
        .versionDate = lookup.currentVersionReleaseDate,
        .ageRating = lookup.ageRating,
        .rating = positive(lookup.averageRating),
        .ratingCount = positive(lookup.ratingCount),
        .price = lookup.priceValue,
        .currency = lookup.currency,
        .priceText = lookup.formattedPrice,
        .version = lookup.version,
        .minOS = lookup.minimumOsVersion,
        .sizeBytes = lookup.fileSizeBytes,
    };
}

} // namespace tavlin
