#include "llm/LLMChatMessage.h"

namespace tavlin {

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

std::optional<LLMChatMessage::Role> LLMChatMessage::roleFromRawValue(QStringView raw) {
    for (const Role role : {Role::system, Role::user, Role::assistant})
        if (raw == rawValue(role))
            return role;
    return std::nullopt;
}

} // namespace tavlin
