// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The LLM's relevance review of a competitor list: with the founder's product goal, it drops the apps that
// do not serve the same core need and gives the kept ones a one-sentence reason. It never adds or reorders,
// never judges the anchor app, and returns the list unchanged whenever it gets no usable verdict.

#include "core/Task.h"
#include "research/model/MissionCompetitor.h"

#include <QString>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class HttpClient;
class LLMAccountStore;

class CompetitorFitJudge {
public:
    struct Verdict {
        std::optional<QString> appId;
        std::optional<double> fit;
        std::optional<QString> verdict;
        std::optional<QString> why;
    };

    static constexpr int maxTokens = 1200;
    static constexpr double minimumFit = 0.4;

    CompetitorFitJudge(LLMAccountStore& accounts, HttpClient& http);

    Task<std::vector<MissionCompetitor>> filter(QString goal, std::vector<MissionCompetitor> competitors,
                                                std::vector<QString> constraints,
                                                std::stop_token token = {}) const;

    static QString userPrompt(const QString& goal, const std::vector<QString>& constraints,
                              const std::vector<MissionCompetitor>& competitors);
    // The verdicts of the reply's JSON object; none when it has none or does not fit the shape.
    static std::optional<std::vector<Verdict>> decode(const QString& reply);
    static std::vector<MissionCompetitor> apply(const std::vector<Verdict>& verdicts,
                                                const std::vector<MissionCompetitor>& competitors);

private:
    LLMAccountStore* accounts_;
    HttpClient* http_;
};

} // namespace tavlin
