#include "llm/LLMClientError.h"

#include "core/Text.h"
#include "language/Localized.h"

namespace tavlin {

namespace {
constexpr qsizetype longestBodyShown = 280;
}

LLMClientError::LLMClientError(Kind kind)
    : LLMClientError(kind, 0, QString()) {}

LLMClientError::LLMClientError(Kind kind, int status, QString detail)
    : kind_(kind)
    , status_(status)
    , detail_(std::move(detail)) {}

LLMClientError LLMClientError::httpStatus(int status, QString body) {
    return LLMClientError(Kind::httpStatus, status, std::move(body));
}

LLMClientError LLMClientError::transport(QString message) {
    return LLMClientError(Kind::transport, 0, std::move(message));
}

QString LLMClientError::description() const {
    switch (kind_) {
    case Kind::httpStatus:
        return QStringLiteral("HTTP ") + QString::number(status_) + QStringLiteral(": ") +
               graphemePrefix(detail_.trimmed(), longestBodyShown);
    case Kind::transport:
        return detail_;
    case Kind::missingAPIKey:
        return localized("API key is required for this provider.");
    case Kind::invalidBaseURL:
        return localized("The base URL is invalid.");
    case Kind::emptyModel:
        return localized("The model name is required.");
    case Kind::malformedResponse:
        return localized("The provider returned an unexpected response.");
    }
    return QString();
}

const char* LLMClientError::what() const noexcept {
    try {
        what_ = description().toStdString();
    } catch (...) {
        return "LLM request failed";
    }
    return what_.c_str();
}

} // namespace tavlin
