// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Why an LLM call gave no answer. The description is what screens show; it never holds the API key.

#include <QString>
#include <chrono>
#include <exception>
#include <optional>
#include <string>

namespace tavlin {

class LLMClientError : public std::exception {
public:
    enum class Kind {
        httpStatus,
        transport,
        missingAPIKey,
        invalidBaseURL,
        emptyModel,
        malformedResponse,
        truncated, // the model spent its whole token budget before it wrote any text
        blocked,   // the provider withheld the answer; `detail()` is its reason ("SAFETY", "content_filter")
    };

    // `retryAfter` is the Retry-After header's value, when the answer carried one.
    static LLMClientError httpStatus(int status, QString body, QString retryAfter = {});
    static LLMClientError transport(QString message);
    static LLMClientError blocked(QString reason);
    explicit LLMClientError(Kind kind);

    Kind kind() const { return kind_; }
    int status() const { return status_; } // httpStatus only
    // The response body (httpStatus), the transport's message or the provider's reason for a block.
    const QString& detail() const { return detail_; }
    // How long the provider asked to wait before the next request, when it said so (httpStatus only).
    std::optional<std::chrono::seconds> retryDelay() const { return retryDelay_; }
    // "HTTP 401: …" for a status, with the provider's own message when its body carries one; the fixed
    // texts otherwise.
    QString description() const;
    const char* what() const noexcept override;

private:
    LLMClientError(Kind kind, int status, QString detail);
    QString statusDescription() const;

    Kind kind_;
    int status_ = 0;
    QString detail_;
    std::optional<std::chrono::seconds> retryDelay_;
    mutable std::string what_;
};

} // namespace tavlin
