// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionLandscape.h"

#include "core/Format.h"
#include "core/JsonCodec.h"
#include "core/Text.h"
#include "language/Localized.h"
#include "store/AppLookup.h"
#include "store/LookupMetadata.h"

namespace tavlin {
namespace {

// Converts a fresh lookup or cached store metadata into the same short listing, and words its
// price for the interface or for a prompt. Both conversions pass the description through one
// helper that makes it a single, bounded line. Both price texts share one function and differ only
// in how a numeric price is formatted.
constexpr qsizetype summaryLength = 220;

QString flattened(QString description) {
    // The CRLF pair goes first so that it becomes one space; replacing the bare newline first
    // would leave the carriage return behind.
    description.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
    // Trimming before the cut keeps outer blanks from using up the 220 characters.
    return cutWithEllipsis(description.trimmed(), summaryLength, summaryLength);
}

} // namespace

MissionLandscape MissionLandscape::from(const AppLookup& lookup) {
    return {
        .appId = QString::number(lookup.appId),
        .name = lookup.name,
        .developer = lookup.developer,
        .category = lookup.genreName,
        .summary = flattened(lookup.summary),
        .priceValue = lookup.priceValue.value_or(0),
        .currency = lookup.currency,
        .priceText = lookup.formattedPrice,
        .averageRating = lookup.averageRating > 0 ? std::optional(lookup.averageRating) : std::nullopt,
        .ratingCount = lookup.ratingCount >= 1 ? std::optional(lookup.ratingCount) : std::nullopt,
        .iconURLString = lookup.artworkURLString,
    };
}

std::optional<MissionLandscape> MissionLandscape::from(const LookupMetadata& metadata) {
    // Tests the raw text, so a description of only blanks still yields a landscape, with an empty
    // summary.
    if (metadata.summary.isEmpty())
        return std::nullopt;
    // Rating and count are passed on as they come, without the zero test applied to a lookup.
    return MissionLandscape{
        .appId = QString::number(metadata.appId),
        .name = metadata.name,
        .developer = metadata.developer,
        .category = metadata.genreName,
        .summary = flattened(metadata.summary),
        .priceValue = metadata.price.value_or(0),
        .currency = metadata.currency,
        .priceText = metadata.priceText,
        .averageRating = metadata.rating,
        .ratingCount = metadata.ratingCount,
        .iconURLString = metadata.iconURL,
    };
}

namespace {

enum class Figure { localized, plain };

QString pricing(const MissionLandscape& landscape, Figure figure) {
    // The store's own text wins over the number whenever it has more than blanks.
    if (const QString trimmed = landscape.priceText.trimmed(); !trimmed.isEmpty())
        return trimmed;
    if (landscape.priceValue > 0)
        return figure == Figure::localized
                   ? formatLocalized(u"%.2f %@", landscape.priceValue, landscape.currency)
                   : format(u"%.2f %@", landscape.priceValue, landscape.currency);
    // Reached with no store text and no price above 0; this word is localized for either figure
    // style.
    return localized("Free");
}

} // namespace

QString MissionLandscape::pricingText() const {
    return pricing(*this, Figure::localized);
}

QString MissionLandscape::promptPricingText() const {
    return pricing(*this, Figure::plain);
}

TAVLIN_JSON_INSTANTIATE(MissionLandscape);

} // namespace tavlin
