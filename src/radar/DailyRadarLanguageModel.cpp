// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "radar/DailyRadarLanguageModel.h"

#include "llm/LLMAccountStore.h"
#include "llm/LLMClient.h"

namespace tavlin {

// The texts are taken by value so that they live in the coroutine across its suspensions.
Task<std::optional<QString>> DailyRadarLanguageModel::ask(QString system, QString user, int maxTokens,
                                                          double temperature, std::stop_token token) const {
    // Stands outside the try block, so an exception from here reaches the caller instead of
    // becoming an empty reply.
    const LLMConfiguration configuration = co_await accounts_.nextConfiguration();
    if (!configuration.isUsable())
        co_return std::nullopt;
    const LLMClient client(configuration, http_, timeout);
    std::vector<LLMChatMessage> messages{{LLMChatMessage::Role::system, std::move(system)},
                                         {LLMChatMessage::Role::user, std::move(user)}};
    try {
        const LLMCompletion completion =
            co_await client.send(std::move(messages), maxTokens, temperature, token);
        if (completion.truncated)
            co_return std::nullopt;
        co_return QString(completion.text);
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

} // namespace tavlin
