// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The candidate product directions of a plan, one per store genre it could belong to (at most four),
// built from live store data only: the genre's free top chart in the home storefront, the official
// metadata of up to five picked chart apps and the scorer's rules, ranked by fit score. No LLM.

#include "core/Task.h"
#include "research/model/MissionDirection.h"
#include "research/model/ResearchExecutionPlan.h"
#include "research/planning/MissionMetadataProfiler.h"
#include "store/AppGenre.h"
#include "store/RankingApp.h"

#include <QString>
#include <stop_token>
#include <vector>

namespace tavlin {

class ChartService;

class MissionDirectionBuilder {
public:
    struct Pick {
        RankingApp app;
        MissionDirectionRole role = MissionDirectionRole::leader;
    };

    static inline const std::vector<int> fallbackGenreIDs{6002, 6007, 6026};

    MissionDirectionBuilder(ChartService& charts, MissionMetadataProfiler profiler);

    // Never fails; empty when no genre's chart gives picks.
    Task<std::vector<MissionDirection>> build(ResearchExecutionPlan plan, QString prompt, QString regionCode,
                                              std::stop_token token = {}) const;

    // The plan's genres, then the prompt's, then the fallback ones, until there are three; at most four.
    static std::vector<AppGenre> genres(const ResearchExecutionPlan& plan, const QString& prompt);
    // Two leaders, two challengers and the least-rated app among the next twenty as the niche, of those
    // whose rating count is known; the first of them when none is.
    static std::vector<Pick> picks(std::vector<RankingApp> apps);
    static QString title(const AppGenre& genre, const ResearchExecutionPlan& plan, bool isPrimary);
    static QString shortGoal(const QString& goal);

private:
    Task<std::map<int, std::vector<RankingApp>>> charts(std::vector<AppGenre> genres, QString region,
                                                        std::stop_token token) const;
    static MissionDirection makeDirection(const AppGenre& genre, const std::vector<Pick>& picks,
                                          const std::map<QString, MissionMetadataProfile>& profiles,
                                          const ResearchExecutionPlan& plan);

    ChartService* charts_;
    MissionMetadataProfiler profiler_;
};

} // namespace tavlin
