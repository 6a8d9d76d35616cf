#pragma once
// Why an LLM call gave no answer. The description is what screens show; it never holds the API key.

#include <QString>
#include <exception>
#include <string>

namespace tavlin {

class LLMClientError : public std::exception {
public:
    enum class Kind { httpStatus, transport, missingAPIKey, invalidBaseURL, emptyModel, malformedResponse };

    static LLMClientError httpStatus(int status, QString body);
    static LLMClientError transport(QString message);
    explicit LLMClientError(Kind kind);

    Kind kind() const { return kind_; }
    int status() const { return status_; } // httpStatus only
    // The response body (httpStatus) or the transport's message.
    const QString& detail() const { return detail_; }
    // "HTTP 401: <the body, trimmed, at most 280 characters>" for a status; the fixed texts otherwise.
    QString description() const;
    const char* what() const noexcept override;

private:
    LLMClientError(Kind kind, int status, QString detail);

    Kind kind_;
    int status_ = 0;
    QString detail_;
    mutable std::string what_;
};

} // namespace tavlin
