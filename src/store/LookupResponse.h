// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The store's lookup answer, by app id or by developer id. Every member is optional, but one that is
// present with the wrong type fails the whole answer.

#include <QString>
#include <QStringList>
#include <boost/json/fwd.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

class Hosts;
class StoreRegion;
struct AppLookup;
struct RankingApp;

struct LookupResult {
    std::optional<std::int64_t> trackId;
    std::optional<QString> trackName;
    std::optional<QString> artistName;
    std::optional<std::int64_t> artistId;
    std::optional<QString> artworkUrl100;
    std::optional<QString> artworkUrl512;
    std::optional<QString> primaryGenreName;
    std::optional<QString> trackViewUrl;
    std::optional<QString> descriptionText; // "description"
    std::optional<double> averageUserRating;
    std::optional<std::int64_t> userRatingCount;
    std::optional<QStringList> screenshotUrls;
    std::optional<QStringList> ipadScreenshotUrls;
    std::optional<QString> version;
    std::optional<QString> releaseNotes;
    std::optional<QString> fileSizeBytes; // decimal text
    std::optional<QString> currentVersionReleaseDate;
    std::optional<QString> formattedPrice;
    std::optional<QString> minimumOsVersion;
    std::optional<double> price;
    std::optional<QString> currency;
    std::optional<QString> contentAdvisoryRating;
    std::optional<QString> artistViewUrl;
    std::optional<QString> releaseDate;
    std::optional<std::int64_t> primaryGenreId;

    static LookupResult fromJson(const boost::json::value& json);
};

struct LookupResponse {
    std::vector<LookupResult> results;
    static LookupResponse fromJson(const boost::json::value& json);
};

// The record of a result that has a "trackId".
AppLookup appLookup(const LookupResult& result, std::int64_t trackId, const StoreRegion& region,
                    const Hosts& hosts);
// One of a developer's apps, rank 0; none without an id above 0 and a name, or when it is `excluding`.
std::optional<RankingApp> developerApp(const LookupResult& result, const QString& excluding,
                                       const StoreRegion& region, const Hosts& hosts);

} // namespace tavlin
