// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Optional theme clustering by the language model: findings it groups as one opportunity, when the group
// is backed by at least two kinds of source, share a "semantic-" theme key and become strong.

#include "radar/DailyRadarLanguageModel.h"
#include "radar/DailyRadarModels.h"

namespace tavlin {

struct DailyRadarSemanticClusterOutcome {
    std::vector<DailyRadarFinding> findings;
    bool usedLLM = false; // an answer arrived, was complete, decoded and was merged
};

class DailyRadarSemanticClusterer {
public:
    explicit DailyRadarSemanticClusterer(const DailyRadarLanguageModel& model)
        : model_(model) {}

    Task<DailyRadarSemanticClusterOutcome> apply(std::vector<DailyRadarFinding> findings, bool enabled,
                                                 std::stop_token token) const;

    struct Cluster {
        QString theme;
        std::vector<QString> ids;
    };
    static QString systemPrompt();
    static QString userPrompt(const std::vector<DailyRadarFinding>& findings);
    static std::optional<std::vector<Cluster>> decode(const QString& reply);
    static std::vector<DailyRadarFinding> merge(const std::vector<Cluster>& clusters,
                                                std::vector<DailyRadarFinding> findings);

private:
    const DailyRadarLanguageModel& model_;
};

} // namespace tavlin
