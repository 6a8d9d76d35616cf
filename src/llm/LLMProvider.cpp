// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "llm/LLMProvider.h"

#include "language/Localized.h"
#include "llm/LLMProviderTable.h"

#include <algorithm>

namespace tavlin::llmProvider {

namespace {

// Answers questions about a provider from the catalogue table, using the enum value as the row's
// index. A value past the end is clamped to the last row, custom, so the lookup stays in bounds.
// The static assertion ties the index to the table's order; the lookups by raw id and by category
// walk the rows instead. Whether a key is needed and which dialect is spoken are decided by
// switches here, not by the table.
const detail::LLMProviderRow& row(LLMProvider provider) {
    const auto index = static_cast<std::size_t>(provider);
    return detail::llmProviderRows.at(std::min(index, detail::llmProviderRows.size() - 1));
}

constexpr bool rowsFollowDeclarationOrder() {
    for (std::size_t index = 0; index < detail::llmProviderRows.size(); ++index)
        if (static_cast<std::size_t>(detail::llmProviderRows[index].provider) != index)
            return false;
    return true;
}
// Two swapped rows stop the build here; otherwise row() would give one provider the address and
// model of another.
static_assert(rowsFollowDeclarationOrder(), "the catalogue's rows follow the order of LLMProvider");

const std::array<LLMProvider, detail::llmProviderRows.size()> allProviders = [] {
    std::array<LLMProvider, detail::llmProviderRows.size()> providers{};
    for (std::size_t index = 0; index < providers.size(); ++index)
        providers[index] = detail::llmProviderRows[index].provider;
    return providers;
}();

} // namespace

// The span views an array that lasts as long as the program, so callers may keep it.
std::span<const LLMProvider> all() {
    return allProviders;
}

std::optional<LLMProvider> fromRawValue(QStringView raw) {
    // The first match wins, so raw ids have to be unique in the table.
    for (const auto& entry : detail::llmProviderRows)
        if (raw == QLatin1StringView(entry.rawValue.data(), qsizetype(entry.rawValue.size())))
            return entry.provider;
    return std::nullopt;
}

LLMProvider fromStoredId(QStringView raw) {
    return fromRawValue(raw).value_or(LLMProvider::openAI);
}

QString rawValue(LLMProvider provider) {
    const std::string_view raw = row(provider).rawValue;
    return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

// For custom the localized text is used and the name in its table row is not.
QString displayName(LLMProvider provider) {
    // The others are names of their own, the same in every language.
    if (provider == LLMProvider::custom)
        return localized("Custom (OpenAI compatible)");
    return QString::fromUtf8(row(provider).displayName);
}

QString defaultModel(LLMProvider provider) {
    return QString::fromUtf8(row(provider).defaultModel);
}

QString defaultBaseURL(LLMProvider provider) {
    return QString::fromUtf8(row(provider).defaultBaseURL);
}

LLMProviderCategory category(LLMProvider provider) {
    return row(provider).category;
}

bool requiresAPIKey(LLMProvider provider) {
    switch (provider) {
    case LLMProvider::ollama:
    case LLMProvider::lmStudio:
    case LLMProvider::vLLM:
    case LLMProvider::custom:
        return false;
    // A provider added without a case here is taken to need a key, and LLMClient::validate() then
    // rejects an account with a blank one.
    default:
        return true;
    }
}

LLMDialect dialect(LLMProvider provider) {
    switch (provider) {
    case LLMProvider::anthropic:
        return LLMDialect::anthropic;
    case LLMProvider::googleGemini:
        return LLMDialect::gemini;
    case LLMProvider::azureOpenAI:
        return LLMDialect::azure;
    case LLMProvider::ollama:
        return LLMDialect::ollama;
    // LM Studio, vLLM and custom end up here too: being local or custom says nothing about the
    // dialect.
    default:
        return LLMDialect::openAICompatible;
    }
}

std::vector<LLMProvider> providers(LLMProviderCategory wanted) {
    // Stays empty when no row has the category.
    std::vector<LLMProvider> matching;
    for (const auto& entry : detail::llmProviderRows)
        if (entry.category == wanted)
            matching.push_back(entry.provider);
    return matching;
}

} // namespace tavlin::llmProvider
