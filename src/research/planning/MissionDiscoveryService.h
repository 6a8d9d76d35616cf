// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The facade of research planning. First it turns the founder's request into a decomposition: the plan,
// the app the request names, the search terms and the ranked product directions. Once a direction is
// chosen, it turns the decomposition into at most ten competitors for the user to confirm: the anchor app
// and its substitutes, or the scanner's pick, less the apps the user excluded before, judged by the LLM,
// topped up with the apps the user kept before. It keeps no state between calls.

#include "core/Task.h"
#include "research/discovery/CompetitorAnchorResolver.h"
#include "research/discovery/CompetitorScanner.h"
#include "research/discovery/MissionTermExtractor.h"
#include "research/model/MissionCompetitor.h"
#include "research/model/MissionDirection.h"
#include "research/model/MissionTerms.h"
#include "research/model/ResearchExecutionPlan.h"
#include "research/planning/CompetitorFitJudge.h"
#include "research/planning/IntentPlannerService.h"
#include "research/planning/MissionDirectionBuilder.h"

#include <QString>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class CompetitorPreferenceStore;

struct MissionDecomposition {
    MissionTerms terms; // the on-device terms merged with the plan
    std::optional<MissionAnchorHint> anchor;
    ResearchExecutionPlan plan;
    std::vector<MissionDirection> directions;
};

struct MissionCompetitorsFound {
    std::vector<MissionCompetitor> competitors; // at most ten
    QString regionCode;                         // where they were found
};

class MissionDiscoveryService {
public:
    static constexpr std::size_t competitorLimit = 10;

    MissionDiscoveryService(IntentPlannerService planner, MissionTermExtractor extractor,
                            CompetitorScanner scanner, CompetitorAnchorResolver anchorResolver,
                            CompetitorFitJudge fitJudge, const MissionDirectionBuilder& directionBuilder,
                            CompetitorPreferenceStore& preferences);

    // Never fails.
    Task<MissionDecomposition> decompose(QString prompt, QString homeRegionCode,
                                         std::stop_token token = {}) const;
    // Throws the resolver's and the scanner's errors, and StoreError(notFound) when no competitor is left.
    Task<MissionCompetitorsFound> findCompetitors(MissionDecomposition decomposition, QString regionCode,
                                                  std::stop_token token = {}) const;

    static MissionTerms merge(const IntentPlanningResult& planning, const QString& prompt,
                              MissionTerms onDevice);
    static std::vector<QString> retrievalTerms(const ResearchExecutionPlan& plan);
    static MissionIntent resolveIntent(const IntentPlanningResult& planning, const QString& prompt);

private:
    IntentPlannerService planner_;
    MissionTermExtractor extractor_;
    CompetitorScanner scanner_;
    CompetitorAnchorResolver anchorResolver_;
    CompetitorFitJudge fitJudge_;
    const MissionDirectionBuilder* directionBuilder_;
    CompetitorPreferenceStore* preferences_;
};

} // namespace tavlin
