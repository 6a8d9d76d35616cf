// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "llm/LLMChatMessage.h"

namespace tavlin {

// Turns a role into its text; a value outside the enum falls back to "user", which is also the
// struct's default role.
QString LLMChatMessage::rawValue(Role role) {
    switch (role) {
    case Role::system:
        return QStringLiteral("system");
    case Role::user:
        return QStringLiteral("user");
    case Role::assistant:
        return QStringLiteral("assistant");
    }
    return QStringLiteral("user");
}

} // namespace tavlin
