// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The provider catalogue as data: one row per provider, in catalogue order.

#include "llm/LLMProvider.h"

#include <array>

namespace tavlin::detail {

// Holds the fixed facts about each provider as compile-time data, which the functions of
// llmProvider read. A row is found by its position, which has to equal the value of its provider
// in the enum, or by a search for its raw id or category. The texts are literals that live as long
// as the program, so the rows own nothing and can be passed around by reference. Defaults are only
// handed out from here; what a request uses is in its LLMConfiguration.
struct LLMProviderRow {
    // Repeats the row's position as an enum value, which lets the build check the order.
    LLMProvider provider;
    // Accounts are stored with this id, so a changed one is no longer recognised and
    // fromStoredId() turns it into openAI. It is read as Latin-1 and compared with case, so keep
    // it plain ASCII and unique.
    std::string_view rawValue;
    // UTF-8 and null-terminated, as are the model and the base URL; none of the three may be null.
    const char* displayName;
    const char* defaultModel;
    // Only groups providers for providers(). It settles neither dialect nor key: ollama and
    // lmStudio are both local, yet speak different dialects.
    LLMProviderCategory category;
    // Holds any version part of the path, such as "/v1", because LLMClient::endpoint() appends the
    // request's path to it. Empty for custom, and validate() refuses a configuration whose base
    // URL is still blank.
    const char* defaultBaseURL;
};

using Category = LLMProviderCategory;
using P = LLMProvider;

// To add a provider, put its row at the place its value has in the enum and raise the array's
// size. A row too many does not compile, and a size raised without a row leaves a zeroed last row
// whose provider reads as openAI, which the order check in LLMProvider.cpp rejects. Keep custom
// last in both lists, since row() falls back to the last row.
inline constexpr std::array<LLMProviderRow, 30> llmProviderRows{{
    {P::openAI, "openai", "OpenAI", "gpt-4o-mini", Category::international, "https://api.openai.com/v1"},
    {P::anthropic, "anthropic", "Anthropic Claude", "claude-sonnet-4-5", Category::international,
     "https://api.anthropic.com/v1"},
    {P::googleGemini, "gemini", "Google Gemini", "gemini-2.5-flash", Category::international,
     "https://generativelanguage.googleapis.com/v1beta"},
    {P::xAI, "xai", "xAI Grok", "grok-4", Category::international, "https://api.x.ai/v1"},
    {P::mistral, "mistral", "Mistral AI", "mistral-large-latest", Category::international,
     "https://api.mistral.ai/v1"},
    {P::cohere, "cohere", "Cohere", "command-r-plus", Category::international,
     "https://api.cohere.ai/compatibility/v1"},
    {P::perplexity, "perplexity", "Perplexity", "sonar", Category::international,
     "https://api.perplexity.ai"},
    // The user's own resource: the host has to be replaced before the account can work.
    {P::azureOpenAI, "azure-openai", "Azure OpenAI", "YOUR-DEPLOYMENT", Category::international,
     "https://your-resource-name.openai.azure.com"},
    {P::openRouter, "openrouter", "OpenRouter", "openai/gpt-4o-mini", Category::aggregator,
     "https://openrouter.ai/api/v1"},
    {P::groq, "groq", "Groq", "llama-3.3-70b-versatile", Category::aggregator,
     "https://api.groq.com/openai/v1"},
    {P::together, "together", "Together AI", "meta-llama/Llama-3.3-70B-Instruct-Turbo", Category::aggregator,
     "https://api.together.xyz/v1"},
    {P::fireworks, "fireworks", "Fireworks AI", "accounts/fireworks/models/llama-v3p3-70b-instruct",
     Category::aggregator, "https://api.fireworks.ai/inference/v1"},
    {P::deepInfra, "deepinfra", "DeepInfra", "meta-llama/Meta-Llama-3.1-70B-Instruct", Category::aggregator,
     "https://api.deepinfra.com/v1/openai"},
    {P::cerebras, "cerebras", "Cerebras", "llama3.3-70b", Category::aggregator, "https://api.cerebras.ai/v1"},
    {P::deepSeek, "deepseek", "DeepSeek", "deepseek-chat", Category::china, "https://api.deepseek.com/v1"},
    {P::moonshot, "moonshot", "Moonshot Kimi", "moonshot-v1-8k", Category::china,
     "https://api.moonshot.cn/v1"},
    {P::zhipu, "zhipu", "Zhipu GLM", "glm-4-plus", Category::china, "https://open.bigmodel.cn/api/paas/v4"},
    {P::dashScope, "dashscope", "Alibaba DashScope", "qwen-plus", Category::china,
     "https://dashscope.aliyuncs.com/compatible-mode/v1"},
    {P::baiduQianfan, "qianfan", "Baidu Qianfan", "ernie-4.0-8k", Category::china,
     "https://qianfan.baidubce.com/v2"},
    {P::volcengineArk, "ark", "Volcengine Ark", "doubao-pro-32k", Category::china,
     "https://ark.cn-beijing.volces.com/api/v3"},
    {P::miniMax, "minimax", "MiniMax", "abab6.5s-chat", Category::china, "https://api.minimax.chat/v1"},
    {P::tencentHunyuan, "hunyuan", "Tencent Hunyuan", "hunyuan-turbos-latest", Category::china,
     "https://api.hunyuan.cloud.tencent.com/v1"},
    {P::iflytekSpark, "spark", "iFlytek Spark", "generalv3.5", Category::china,
     "https://spark-api-open.xf-yun.com/v1"},
    {P::yi, "yi", "01.AI Yi", "yi-large", Category::china, "https://api.lingyiwanwu.com/v1"},
    {P::baichuan, "baichuan", "Baichuan", "Baichuan4", Category::china, "https://api.baichuan-ai.com/v1"},
    {P::siliconFlow, "siliconflow", "SiliconFlow", "deepseek-ai/DeepSeek-V3", Category::china,
     "https://api.siliconflow.cn/v1"},
    {P::ollama, "ollama", "Ollama", "llama3.2", Category::local, "http://127.0.0.1:11434"},
    {P::lmStudio, "lmstudio", "LM Studio", "local-model", Category::local, "http://127.0.0.1:1234/v1"},
    {P::vLLM, "vllm", "vLLM", "model", Category::local, "http://127.0.0.1:8000/v1"},
    {P::custom, "custom", "Custom (OpenAI compatible)", "gpt-4o-mini", Category::custom, ""},
}};

} // namespace tavlin::detail
