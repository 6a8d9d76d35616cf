// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/SearchResponse.h"

#include "core/JsonCodec.h"
#include "store/AppLookup.h"
#include "store/AppStoreLinks.h"
#include "store/RankingApp.h"

namespace tavlin {

using json::member;

// Decodes the store's search answer and turns its results, or an app looked up by id, into the
// RankingApp rows that the rest of the program shows. Decoding only mirrors the JSON; the rules
// about which results are usable and what replaces a missing value sit in the first searchRow().
// The second searchRow() maps an AppLookup field by field without filtering. Both leave the rank
// at 0 and the release date unset.
SearchResult SearchResult::fromJson(const boost::json::value& json) {
    // trackId is the one member read as a plain value; the others are optional. The "description"
    // key goes to descriptionText.
    return {
        .trackId = member<std::int64_t>(json, "trackId"),
        .trackName = member<std::optional<QString>>(json, "trackName"),
        .artistName = member<std::optional<QString>>(json, "artistName"),
        .artworkUrl100 = member<std::optional<QString>>(json, "artworkUrl100"),
        .artworkUrl512 = member<std::optional<QString>>(json, "artworkUrl512"),
        .primaryGenreName = member<std::optional<QString>>(json, "primaryGenreName"),
        .primaryGenreId = member<std::optional<std::int64_t>>(json, "primaryGenreId"),
        .trackViewUrl = member<std::optional<QString>>(json, "trackViewUrl"),
        .descriptionText = member<std::optional<QString>>(json, "description"),
        .averageUserRating = member<std::optional<double>>(json, "averageUserRating"),
        .userRatingCount = member<std::optional<std::int64_t>>(json, "userRatingCount"),
    };
}

SearchResponse SearchResponse::fromJson(const boost::json::value& json) {
    return {member<std::vector<SearchResult>>(json, "results")};
}

std::optional<RankingApp> searchRow(const SearchResult& result, const StoreRegion& region,
                                    const Hosts& hosts) {
    // One test covers a missing name and an empty one, and it is also what allows
    // *result.trackName to be dereferenced further down.
    if (result.trackId <= 0 || result.trackName.value_or(QString()).isEmpty())
        return std::nullopt;
    // The larger artwork wins, then the smaller one, then an empty string. The choice depends on
    // presence, so a larger URL that is present but empty does not fall back to the smaller one.
    QString artwork = result.artworkUrl512.value_or(result.artworkUrl100.value_or(QString()));
    // Asks for a bigger picture by rewriting the size in the URL: an ending of "100x100bb.jpg"
    // becomes "200x200bb.jpg". A URL without that piece of text stays as it is.
    artwork.replace(QStringLiteral("100x100bb"), QStringLiteral("200x200bb"));
    QString storePage = result.trackViewUrl.value_or(QString());
    // A link is built from the id and region only when the result carries none. If none can be
    // built either, the empty QUrl gives an empty string.
    if (!result.trackViewUrl)
        storePage = AppStoreLinks::app(result.trackId, region, hosts).value_or(QUrl()).toString();
    return RankingApp{
        .appId = QString::number(result.trackId),
        .rank = 0,
        .name = *result.trackName,
        .developer = result.artistName.value_or(QString()),
        .category = result.primaryGenreName.value_or(QString()),
        .artworkURLString = artwork,
        .summary = result.descriptionText.value_or(QString()),
        .storeURLString = storePage,
        .averageRating = result.averageUserRating,
        .ratingCount = result.userRatingCount,
        .version = std::nullopt,
        .genreId = result.primaryGenreId,
        .artistId = std::nullopt,
        .releaseDate = std::nullopt,
    };
}

// Unlike a search result, a lookup also supplies the version and the artist id, so those two are
// carried over here instead of being left unset.
RankingApp searchRow(const AppLookup& lookup) {
    return RankingApp{
        .appId = QString::number(lookup.appId),
        .rank = 0,
        .name = lookup.name,
        .developer = lookup.developer,
        .category = lookup.genreName,
        .artworkURLString = lookup.artworkURLString,
        .summary = lookup.summary,
        .storeURLString = lookup.storeURLString,
        .averageRating = lookup.averageRating,
        .ratingCount = lookup.ratingCount,
        .version = lookup.version,
        .genreId = lookup.genreId,
        .artistId = lookup.artistId,
        .releaseDate = std::nullopt,
    };
}

} // namespace tavlin

// Only ever read.
template tavlin::Expected<tavlin::SearchResponse, tavlin::json::Error>
    tavlin::json::decode<tavlin::SearchResponse>(QByteArrayView);
