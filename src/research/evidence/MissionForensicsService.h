// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Review forensics: the review-mining reports of a mission's rivals, from the one-day Treasure cache or
// freshly crawled and analysed on the worker pool (and then cached for the review screens and later
// missions), merged into at most twelve topic clusters scored across the rivals.

#include "core/Task.h"
#include "research/model/MissionCluster.h"
#include "research/model/MissionCompetitor.h"
#include "treasure/TreasureReport.h"

#include <QDateTime>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class ReviewTreasureService;
class TavlinOnlineAPIService;

struct MissionForensicsResult {
    std::vector<MissionCluster> clusters; // at most 12, strongest first
    std::int64_t reviewCount = 0;
    std::optional<QDateTime> newestGeneratedAt;

    // Whole days since the newest report; the largest integer without one; 0 for one in the future.
    std::int64_t freshnessDays(const QDateTime& now) const;
};

class MissionForensicsService {
public:
    static constexpr std::size_t clusterLimit = 12;

    MissionForensicsService(int maxConcurrent, ReviewTreasureService& treasure,
                            TavlinOnlineAPIService& store);

    // Never fails but for Cancelled. `onProgress` hears the share of the rivals whose reviews are mined.
    Task<MissionForensicsResult> forensics(std::vector<MissionCompetitor> competitors, QString regionCode,
                                           std::stop_token token = {},
                                           std::function<void(double share)> onProgress = {}) const;

    // The merge of the rivals' tags by display term, ranked: strong before weak, more rivals, higher
    // mention rate, more reviews, then by term.
    static std::vector<MissionCluster> aggregate(const std::vector<TreasureReport>& reports);

private:
    Task<std::optional<TreasureReport>> fetchReport(std::int64_t appId, QString regionCode,
                                                    std::stop_token token) const;

    int maxConcurrent_;
    ReviewTreasureService* treasure_;
    TavlinOnlineAPIService* store_;
};

} // namespace tavlin
