// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The LLM services the program can talk to, in a fixed order that the settings' provider picker follows.
// Each account stores the provider's raw id; the client picks its wire dialect by provider.

#include "core/RawValue.h"

#include <QString>
#include <boost/describe/enum.hpp>
#include <optional>
#include <span>
#include <vector>

namespace tavlin {

enum class LLMProviderCategory { international, aggregator, china, local, custom };
BOOST_DESCRIBE_ENUM(LLMProviderCategory, international, aggregator, china, local, custom)

enum class LLMProvider {
    openAI,
    anthropic,
    googleGemini,
    xAI,
    mistral,
    cohere,
    perplexity,
    azureOpenAI,
    openRouter,
    groq,
    together,
    fireworks,
    deepInfra,
    cerebras,
    deepSeek,
    moonshot,
    zhipu,
    dashScope,
    baiduQianfan,
    volcengineArk,
    miniMax,
    tencentHunyuan,
    iflytekSpark,
    yi,
    baichuan,
    siliconFlow,
    ollama,
    lmStudio,
    vLLM,
    custom,
};

// How a provider is spoken to.
enum class LLMDialect { openAICompatible, anthropic, gemini, azure, ollama };

namespace llmProvider {

// Every provider, in catalogue order.
std::span<const LLMProvider> all();
// Exact and case-sensitive: "Gemini" and "googleGemini" name no provider.
std::optional<LLMProvider> fromRawValue(QStringView raw);
// For stored ids: one this build does not know counts as openAI.
LLMProvider fromStoredId(QStringView raw);

// The stable id that is stored, such as "gemini" for googleGemini.
QString rawValue(LLMProvider provider);
QString displayName(LLMProvider provider);
QString defaultModel(LLMProvider provider);
// Scheme, host, optional port and path, without a trailing slash; empty for custom.
QString defaultBaseURL(LLMProvider provider);
LLMProviderCategory category(LLMProvider provider);
// Local servers and custom endpoints may run without a key.
bool requiresAPIKey(LLMProvider provider);
LLMDialect dialect(LLMProvider provider);

// The providers of one category, in catalogue order.
std::vector<LLMProvider> providers(LLMProviderCategory category);

} // namespace llmProvider

} // namespace tavlin
