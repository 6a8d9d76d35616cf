// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/LookupResponse.h"

#include "core/Dates.h"
#include "core/JsonCodec.h"
#include "core/Numbers.h"
#include "store/AppLookup.h"
#include "store/AppStoreLinks.h"
#include "store/RankingApp.h"

namespace tavlin {

namespace {

using json::member;

// Decodes the store's lookup answer into typed results and turns a single result into an app
// record. The answer goes from `json::decode` through `LookupResponse::fromJson` to one
// `LookupResult::fromJson` per element; a caller then hands a result to `appLookup` for the detail
// record or to `developerApp` for a list row. Reading keeps absence visible as an empty optional,
// and the mapping step is where absence becomes an empty text, a zero or a fallback. Both mappings
// share the small helpers, so an absent field is treated alike in the two records. Nothing here
// holds state.
template <class T>
std::optional<T> optional(const boost::json::value& json, std::string_view key) {
    return member<std::optional<T>>(json, key);
}

// The codec reads into a vector, whose strings are then moved rather than copied into the Qt list.
// An absent key stays `nullopt`, which is not the same as a list that is present and empty.
std::optional<QStringList> textList(const boost::json::value& json, std::string_view key) {
    auto list = optional<std::vector<QString>>(json, key);
    if (!list)
        return std::nullopt;
    return QStringList(std::make_move_iterator(list->begin()), std::make_move_iterator(list->end()));
}

// Folds an absent text into an empty one. The name test in `developerApp` relies on this to catch
// both cases with one `isEmpty`.
QString text(const std::optional<QString>& value) {
    return value.value_or(QString());
}

// The address sent with the result wins and is returned as it came; one is built from the id and
// region when the result has none. If no link can be built either, the empty `QUrl` turns into an
// empty string, so callers have to expect that.
QString storePage(const LookupResult& result, std::int64_t trackId, const StoreRegion& region,
                  const Hosts& hosts) {
    if (result.trackViewUrl)
        return *result.trackViewUrl;
    return AppStoreLinks::app(trackId, region, hosts).value_or(QUrl()).toString();
}

// With fractional seconds or without; anything else is no date.
std::optional<QDateTime> storeDate(const std::optional<QString>& value) {
    return value ? parseInternetDateTime(*value) : std::nullopt;
}

// An empty main list counts like an absent one: 0 main and 4 iPad screenshots give the 4 iPad
// ones. The two lists are never mixed, so 1 main and 4 iPad screenshots give just the 1.
QStringList screenshots(const LookupResult& result) {
    if (result.screenshotUrls && !result.screenshotUrls->isEmpty())
        return *result.screenshotUrls;
    return result.ipadScreenshotUrls.value_or(QStringList());
}

} // namespace

LookupResult LookupResult::fromJson(const boost::json::value& json) {
    // Designated initializers must follow the declaration order in the struct, so a new member
    // goes into the same position in both places. One that is declared but left out here still
    // compiles and simply stays empty.
    return {
        .trackId = optional<std::int64_t>(json, "trackId"),
        .trackName = optional<QString>(json, "trackName"),
        .artistName = optional<QString>(json, "artistName"),
        .artistId = optional<std::int64_t>(json, "artistId"),
        .artworkUrl100 = optional<QString>(json, "artworkUrl100"),
        .artworkUrl512 = optional<QString>(json, "artworkUrl512"),
        .primaryGenreName = optional<QString>(json, "primaryGenreName"),
        .trackViewUrl = optional<QString>(json, "trackViewUrl"),
        .descriptionText = optional<QString>(json, "description"),
        .averageUserRating = optional<double>(json, "averageUserRating"),
        .userRatingCount = optional<std::int64_t>(json, "userRatingCount"),
        .screenshotUrls = textList(json, "screenshotUrls"),
        .ipadScreenshotUrls = textList(json, "ipadScreenshotUrls"),
        .version = optional<QString>(json, "version"),
        .releaseNotes = optional<QString>(json, "releaseNotes"),
        .fileSizeBytes = optional<QString>(json, "fileSizeBytes"),
        .currentVersionReleaseDate = optional<QString>(json, "currentVersionReleaseDate"),
        .formattedPrice = optional<QString>(json, "formattedPrice"),
        .minimumOsVersion = optional<QString>(json, "minimumOsVersion"),
        .price = optional<double>(json, "price"),
        .currency = optional<QString>(json, "currency"),
        .contentAdvisoryRating = optional<QString>(json, "contentAdvisoryRating"),
        .artistViewUrl = optional<QString>(json, "artistViewUrl"),
        .releaseDate = optional<QString>(json, "releaseDate"),
        .primaryGenreId = optional<std::int64_t>(json, "primaryGenreId"),
    };
}

LookupResponse LookupResponse::fromJson(const boost::json::value& json) {
    return {member<std::vector<LookupResult>>(json, "results")};
}

// `trackId` comes in separately because the one in the result is optional; the caller settles that
// first, and `result.trackId` is not looked at here.
AppLookup appLookup(const LookupResult& result, std::int64_t trackId, const StoreRegion& region,
                    const Hosts& hosts) {
    // A missing name becomes a made-up one, such as "App 42" for id 42. Missing ratings become 0,
    // so the record cannot tell "no rating" from zero, while price, artist id and genre id stay
    // optional. The artwork falls back from 512 to 100 and then to an empty text. The file size
    // arrives as decimal text, and one that does not parse is left out.
    return AppLookup{
        .appId = trackId,
        .name = result.trackName.value_or(QStringLiteral("App ") + QString::number(trackId)),
        .developer = text(result.artistName),
        .artworkURLString = result.artworkUrl512.value_or(text(result.artworkUrl100)),
        .genreName = text(result.primaryGenreName),
        .storeURLString = storePage(result, trackId, region, hosts),
        .summary = text(result.descriptionText),
        .artistId = result.artistId,
        .averageRating = result.averageUserRating.value_or(0),
        .ratingCount = result.userRatingCount.value_or(0),
        .screenshotURLStrings = screenshots(result),
        .version = text(result.version),
        .releaseNotes = text(result.releaseNotes),
        .fileSizeBytes = result.fileSizeBytes ? parseInteger(*result.fileSizeBytes) : std::nullopt,
        .formattedPrice = text(result.formattedPrice),
        .priceValue = result.price,
        .currency = text(result.currency),
        .artistViewUrl = text(result.artistViewUrl),
        .minimumOsVersion = text(result.minimumOsVersion),
        .releaseDate = storeDate(result.releaseDate),
        .currentVersionReleaseDate = storeDate(result.currentVersionReleaseDate),
        .ageRating = text(result.contentAdvisoryRating),
        .genreId = result.primaryGenreId,
    };
}

std::optional<RankingApp> developerApp(const LookupResult& result, const QString& excluding,
                                       const StoreRegion& region, const Hosts& hosts) {
    // An absent id becomes 0, which the test below rejects together with zero and negative ids.
    const std::int64_t trackId = result.trackId.value_or(0);
    // The name test also guards the `*result.trackName` below, which would be undefined on an
    // empty optional. `excluding` is compared as text, so it has to be the plain decimal form:
    // "42" matches id 42, "042" does not.
    if (trackId < 1 || text(result.trackName).isEmpty() || QString::number(trackId) == excluding)
        return std::nullopt;
    // Ratings, version and release date stay unset even when the result carries them, so readers
    // of these rows must not take their absence as the store's answer.
    return RankingApp{
        .appId = QString::number(trackId),
        .rank = 0,
        .name = *result.trackName,
        .developer = text(result.artistName),
        .category = text(result.primaryGenreName),
        .artworkURLString = result.artworkUrl512.value_or(text(result.artworkUrl100)),
        .summary = text(result.descriptionText),
        .storeURLString = storePage(result, trackId, region, hosts),
        .averageRating = std::nullopt,
        .ratingCount = std::nullopt,
        .version = std::nullopt,
        .genreId = result.primaryGenreId,
        .artistId = result.artistId,
        .releaseDate = std::nullopt,
    };
}

} // namespace tavlin

// Only ever read.
template tavlin::Expected<tavlin::LookupResponse, tavlin::json::Error>
    tavlin::json::decode<tavlin::LookupResponse>(QByteArrayView);
