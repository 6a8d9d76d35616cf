// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The competitors of a mission anchored on one named app: the app found by name in the home storefront
// (else in "us", else in "cn"), what kind of product it really is, and up to nine substitutes recalled
// from its genre's charts and from searches for its peers, scored on the worker pool. Store requests are
// made one after another with random pauses between them.

#include "core/Task.h"
#include "research/discovery/MissionProductTypeTool.h"
#include "research/model/MissionCompetitor.h"
#include "research/model/MissionTerms.h"
#include "store/RankingApp.h"
#include "store/StoreRegion.h"

#include <QString>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class ChartService;
class TavlinOnlineAPIService;

struct AnchorResolution {
    std::vector<MissionCompetitor> competitors; // the anchor first, then at most 9 substitutes, best first
    QString regionCode;                         // where the anchor was found
    std::optional<std::int64_t> anchorGenreId;
    QString productType;
};

class CompetitorAnchorResolver {
public:
    CompetitorAnchorResolver(TavlinOnlineAPIService& api, ChartService& charts,
                             MissionProductTypeSources productTypes);

    // Throws StoreError(notFound) when the app is found in no candidate storefront; Cancelled when the token
    // stops. Nothing else: failing requests of the recall count as empty.
    Task<AnchorResolution> resolve(MissionAnchorHint hint, QString regionCode, std::stop_token token) const;

    // The home storefront, "us" and "cn", trimmed, lower-cased, supported and without repeats.
    static std::vector<StoreRegion> candidateRegions(const QString& preferring);
    // The row that is the named app: the best of exact, prefix and (for names over three characters, with
    // the developer's agreement) contained names; the earliest among equals.
    static std::optional<RankingApp> bestMatch(const std::vector<RankingApp>& apps,
                                               const MissionAnchorHint& hint);

private:
    Task<std::vector<MissionCompetitor>> recallSubstitutes(MissionProductProfile profile, RankingApp anchor,
                                                           std::optional<std::int64_t> anchorGenreId,
                                                           StoreRegion region, std::stop_token token) const;

    TavlinOnlineAPIService* api_;
    ChartService* charts_;
    MissionProductTypeSources productTypes_;
};

} // namespace tavlin
