// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One row of store facts per confirmed rival, cache first: the lookup metadata of the last seven days
// serves what it can, and only the rest is looked up, a few at a time with short random pauses.

#include "core/Task.h"
#include "research/model/MissionCompetitor.h"
#include "research/model/MissionLandscape.h"

#include <stop_token>
#include <vector>

namespace tavlin {

class Clock;
class LookupMetadataStore;
class Random;
class TavlinOnlineAPIService;

class MissionLandscapeService {
public:
    static constexpr std::chrono::seconds lookupTimeout{20};

    MissionLandscapeService(int maxConcurrent, TavlinOnlineAPIService& store, LookupMetadataStore& metadata,
                            Clock& clock, Random& random);

    // In rival order, leaving out rivals without a numeric id or a row; never fails but for Cancelled.
    Task<std::vector<MissionLandscape>> landscapes(std::vector<MissionCompetitor> competitors,
                                                   QString regionCode, std::stop_token token = {}) const;

private:
    Task<std::vector<MissionLandscape>> fetch(std::vector<std::int64_t> appIds, QString regionCode,
                                              std::stop_token token) const;

    int maxConcurrent_;
    TavlinOnlineAPIService* store_;
    LookupMetadataStore* metadata_;
    Clock* clock_;
    Random* random_;
};

} // namespace tavlin
