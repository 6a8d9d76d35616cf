// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What the planner does with model text besides its main conversation: a reply read as a research plan,
// and the category rescue, one narrow question for one to three official category names when the plan
// names none that maps to a store genre.

#include "core/Task.h"
#include "llm/LLMAccount.h"
#include "research/model/ResearchExecutionPlan.h"

#include <QString>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class HttpClient;

namespace IntentPlanLLM {

// The JSON object between the reply's first "{" and last "}"; any object decodes, with defaults for what
// is missing.
std::optional<ResearchExecutionPlan> decode(const QString& reply);
// The reply's "categories" (else its "category") that map to a genre, trimmed, without case-insensitive
// repeats, at most 3.
std::vector<QString> decodeCategories(const QString& reply);
// One request with the given configuration; none when it fails or names no usable category.
Task<std::optional<std::vector<QString>>> rescueCategories(QString prompt, QString region,
                                                           LLMConfiguration configuration, HttpClient& http,
                                                           std::stop_token token = {});

} // namespace IntentPlanLLM

} // namespace tavlin
