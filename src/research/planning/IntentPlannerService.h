// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Turns the founder's request into the research plan of a mission. A request that names an app gets the
// plan built on the device with that app as anchor; otherwise the configured LLM writes the plan, may look
// at the live store once through the two probe tools, and is asked a narrow second question when the plan
// names no usable store category. Whenever the LLM can't be used or says nothing usable, the plan built on
// the device stands. Never fails.

#include "core/Task.h"
#include "llm/LLMAccount.h"
#include "llm/LLMChatMessage.h"
#include "research/model/MissionTerms.h"
#include "research/model/ResearchExecutionPlan.h"
#include "research/planning/MissionMarketProbeTool.h"

#include <QString>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class HttpClient;
class LLMAccountStore;

struct IntentPlanningResult {
    ResearchExecutionPlan plan;
    std::optional<MissionAnchorHint> anchor;
    bool usedLLM = false; // the plan came from an LLM answer or was corrected by the category rescue
};

class IntentPlannerService {
public:
    static constexpr int maxTokens = 900;
    static constexpr double temperature = 0.2;

    IntentPlannerService(LLMAccountStore& accounts, HttpClient& http, MissionMarketProbeTool probe);

    Task<IntentPlanningResult> plan(QString prompt, QString homeRegionCode, std::stop_token token = {}) const;

    static ResearchExecutionPlan fallbackPlan(const QString& prompt, const QString& region,
                                              const std::optional<MissionAnchorHint>& anchor);
    static ResearchExecutionPlan normalizing(ResearchExecutionPlan plan, const QString& region);
    static bool categoryUnresolved(const ResearchExecutionPlan& plan, const QString& prompt);
    static ResearchExecutionPlan applying(const std::vector<QString>& categories, ResearchExecutionPlan plan);
    static std::optional<MissionAnchorHint> anchorHint(const ResearchExecutionPlan& plan);

private:
    struct Attempt {
        std::optional<ResearchExecutionPlan> plan;
        std::vector<MissionToolCall> calls;
        QString raw;
    };

    Task<Attempt> attempt(const LLMConfiguration& configuration, std::vector<LLMChatMessage> messages,
                          std::stop_token token) const;

    LLMAccountStore* accounts_;
    HttpClient* http_;
    MissionMarketProbeTool probe_;
};

} // namespace tavlin
