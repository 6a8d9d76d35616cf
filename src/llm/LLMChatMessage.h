// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One turn of a conversation with an LLM, and what comes back.

#include <QString>
#include <optional>

namespace tavlin {

struct LLMChatMessage {
    enum class Role { system, user, assistant };

    Role role = Role::user;
    QString content;

    // "system", "user" or "assistant": also the role texts the wire formats send.
    static QString rawValue(Role role);

    bool operator==(const LLMChatMessage&) const = default;
};

struct LLMCompletion {
    QString text;           // never empty
    bool truncated = false; // the provider stopped at the token limit
};

} // namespace tavlin
