// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "llm/LLMProvider.h"

#include "llm/LLMAccount.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace tavlin;

TEST(LLMProvider, CatalogueIdsGroupsAndDialects) {
    ASSERT_EQ(llmProvider::all().size(), 30u);
    EXPECT_EQ(llmProvider::all().front(), LLMProvider::openAI);
    EXPECT_EQ(llmProvider::all().back(), LLMProvider::custom);

    const std::pair<LLMProvider, const char*> renamed[] = {
        {LLMProvider::googleGemini, "gemini"},    {LLMProvider::azureOpenAI, "azure-openai"},
        {LLMProvider::baiduQianfan, "qianfan"},   {LLMProvider::volcengineArk, "ark"},
        {LLMProvider::tencentHunyuan, "hunyuan"}, {LLMProvider::iflytekSpark, "spark"},
        {LLMProvider::lmStudio, "lmstudio"},      {LLMProvider::vLLM, "vllm"}};
    for (const auto& [provider, raw] : renamed) {
        EXPECT_EQ(llmProvider::rawValue(provider), QLatin1String(raw));
        EXPECT_EQ(llmProvider::fromRawValue(QString::fromLatin1(raw)), provider);
    }
    for (const char* unknown : {"googleGemini", "Gemini", "OPENAI", ""})
        EXPECT_EQ(llmProvider::fromRawValue(QString::fromLatin1(unknown)), std::nullopt) << unknown;
    EXPECT_EQ(llmProvider::fromStoredId(u"Gemini"), LLMProvider::openAI);

    const std::pair<LLMProviderCategory, std::size_t> sizes[] = {{LLMProviderCategory::international, 8},
                                                                 {LLMProviderCategory::aggregator, 6},
                                                                 {LLMProviderCategory::china, 12},
                                                                 {LLMProviderCategory::local, 3},
                                                                 {LLMProviderCategory::custom, 1}};
    for (const auto& [category, size] : sizes)
        EXPECT_EQ(llmProvider::providers(category).size(), size);
    EXPECT_EQ(llmProvider::providers(LLMProviderCategory::local),
              (std::vector{LLMProvider::ollama, LLMProvider::lmStudio, LLMProvider::vLLM}));

    int openAICompatible = 0;
    for (const LLMProvider provider : llmProvider::all()) {
        openAICompatible += llmProvider::dialect(provider) == LLMDialect::openAICompatible;
        const bool keyless = provider == LLMProvider::ollama || provider == LLMProvider::lmStudio ||
                             provider == LLMProvider::vLLM || provider == LLMProvider::custom;
        EXPECT_EQ(llmProvider::requiresAPIKey(provider), !keyless)
            << qPrintable(llmProvider::rawValue(provider));
    }
    EXPECT_EQ(openAICompatible, 26);
    EXPECT_EQ(llmProvider::dialect(LLMProvider::ollama), LLMDialect::ollama);
    EXPECT_EQ(llmProvider::dialect(LLMProvider::lmStudio), LLMDialect::openAICompatible);
}

TEST(LLMProvider, DefaultAddressesAreSecureHostsOrLoopback) {
    for (const LLMProvider provider : llmProvider::all()) {
        const QString text = llmProvider::defaultBaseURL(provider);
        const auto name = qPrintable(llmProvider::rawValue(provider));
        if (provider == LLMProvider::custom) {
            EXPECT_TRUE(text.isEmpty());
            continue;
        }
        const QUrl url(text, QUrl::StrictMode);
        ASSERT_TRUE(url.isValid()) << name;
        EXPECT_FALSE(text.endsWith(QLatin1Char('/'))) << name;
        if (llmProvider::category(provider) == LLMProviderCategory::local) {
            EXPECT_EQ(url.scheme(), QLatin1String("http")) << name;
            EXPECT_EQ(url.host(), QLatin1String("127.0.0.1")) << name;
        } else {
            EXPECT_EQ(url.scheme(), QLatin1String("https")) << name;
            EXPECT_TRUE(url.host().contains(QLatin1Char('.'))) << name;
            EXPECT_EQ(url.port(), -1) << name;
        }
    }
    EXPECT_EQ(llmProvider::defaultBaseURL(LLMProvider::ollama), QLatin1String("http://127.0.0.1:11434"));
    EXPECT_EQ(QUrl(llmProvider::defaultBaseURL(LLMProvider::deepInfra)).path(), QLatin1String("/v1/openai"));
    EXPECT_EQ(QUrl(llmProvider::defaultBaseURL(LLMProvider::perplexity)).path(), QString());
    EXPECT_EQ(llmProvider::defaultModel(LLMProvider::azureOpenAI), QLatin1String("YOUR-DEPLOYMENT"));
    EXPECT_EQ(llmProvider::defaultModel(LLMProvider::custom), QLatin1String("gpt-4o-mini"));
}

TEST(LLMConfiguration, UsableWithAKeyOrForAKeylessProvider) {
    for (const LLMProvider provider :
         {LLMProvider::ollama, LLMProvider::lmStudio, LLMProvider::vLLM, LLMProvider::custom})
        EXPECT_TRUE((LLMConfiguration{provider, {}, {}, {}}.isUsable()));
    EXPECT_FALSE((LLMConfiguration{LLMProvider::openAI, {}, {}, QStringLiteral(" \n\t")}.isUsable()));
    EXPECT_TRUE((LLMConfiguration{LLMProvider::openAI, {}, {}, QStringLiteral("sk-1")}.isUsable()));
}
