// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The store's search answer. It is read strictly: a result without "trackId", or a member of the wrong
// type, fails the whole answer.

#include <QString>
#include <boost/json/fwd.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavlin {

class Hosts;
class StoreRegion;
struct AppLookup;
struct RankingApp;

struct SearchResult {
    std::int64_t trackId = 0;
    std::optional<QString> trackName;
    std::optional<QString> artistName;
    std::optional<QString> artworkUrl100;
    std::optional<QString> artworkUrl512;
    std::optional<QString> primaryGenreName;
    std::optional<std::int64_t> primaryGenreId;
    std::optional<QString> trackViewUrl;
    std::optional<QString> descriptionText; // "description"
    std::optional<double> averageUserRating;
    std::optional<std::int64_t> userRatingCount;

    static SearchResult fromJson(const boost::json::value& json);
};

struct SearchResponse {
    std::vector<SearchResult> results;
    static SearchResponse fromJson(const boost::json::value& json);
};

// The row of a search result, rank 0; none unless it has a name and an id above 0.
std::optional<RankingApp> searchRow(const SearchResult& result, const StoreRegion& region,
                                    const Hosts& hosts);
// The row of a looked-up app, as the search shows an app found by its id.
RankingApp searchRow(const AppLookup& lookup);

} // namespace tavlin
