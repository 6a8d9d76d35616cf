// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One chat request to the configured provider, in its wire dialect, and its answer. One request per call,
// no retries: callers decide what a failure means. Errors are LLMClientError; a stopped token ends the
// call with Cancelled.

#include "core/Task.h"
#include "llm/LLMAccount.h"
#include "llm/LLMChatMessage.h"
#include "llm/LLMClientError.h"
#include "platform/HttpClient.h"
#include "platform/UrlQuery.h"

#include <boost/json/object.hpp>
#include <chrono>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin {

class LLMClient {
public:
    static constexpr std::chrono::milliseconds defaultTimeout = std::chrono::seconds(60);

    // `timeout` bounds the whole call, from sending to the last byte of the answer.
    explicit LLMClient(LLMConfiguration configuration, HttpClient& http,
                       std::chrono::milliseconds timeout = defaultTimeout);

    const LLMConfiguration& configuration() const { return configuration_; }
    std::chrono::milliseconds timeout() const { return timeout_; }

    Task<LLMCompletion> send(std::vector<LLMChatMessage> messages, int maxTokens, double temperature,
                             std::stop_token token = {}) const;
    // The connection test: one "ping" with a budget of one token; any answer of the dialect's shape is
    // success, also an empty one or one cut at the budget. A block by the provider fails it.
    Task<void> ping(std::stop_token token = {}) const;

    // The steps every dialect runs, in this order.
    void validate() const;
    QUrl endpoint(const QString& path, const UrlQuery::Items& query = {}) const;
    HttpRequest makeRequest(const QUrl& url, const HttpHeaders& headers,
                            const std::optional<boost::json::object>& body) const;
    // The answer's top-level JSON object.
    Task<boost::json::object> perform(HttpRequest request, std::stop_token token) const;
    // The text and the cut-off flag of a dialect's answer. Throws LLMClientError: blocked when the provider
    // withheld the answer, truncated when it stopped at the budget before any text, malformedResponse when
    // the answer has no text where the dialect puts it.
    static LLMCompletion completion(LLMDialect dialect, const boost::json::object& reply);

private:
    LLMConfiguration configuration_;
    HttpClient* http_;
    std::chrono::milliseconds timeout_;
};

} // namespace tavlin
