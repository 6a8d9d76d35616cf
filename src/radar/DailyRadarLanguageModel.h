// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The radar's two language-model calls (theme clustering and the brief) go through this: the next account
// of the rotation, only when it is usable, with a total time-out of 20 seconds.

#include "core/Task.h"
#include "llm/LLMChatMessage.h"

#include <chrono>
#include <optional>
#include <stop_token>

namespace tavlin {

class HttpClient;
class LLMAccountStore;

class DailyRadarLanguageModel {
public:
    static constexpr std::chrono::milliseconds timeout = std::chrono::seconds(20);

    DailyRadarLanguageModel(LLMAccountStore& accounts, HttpClient& http)
        : accounts_(accounts)
        , http_(http) {}

    // The reply, or nothing when no usable account is set, the request failed or the answer was cut at the
    // token limit. Takes the next account of the rotation in every case.
    Task<std::optional<QString>> ask(QString system, QString user, int maxTokens, double temperature,
                                     std::stop_token token) const;

private:
    LLMAccountStore& accounts_;
    HttpClient& http_;
};

} // namespace tavlin
