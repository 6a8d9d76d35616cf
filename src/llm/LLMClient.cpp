// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "llm/LLMClient.h"

#include "core/Json.h"
#include "core/JsonCodec.h"

#include <QStringDecoder>
#include <boost/json/serialize.hpp>

namespace tavlin {

namespace {

// Holds the steps the dialects share: validate() tests the configuration, endpoint() joins base
// URL and path, makeRequest() adds headers and body, and perform() sends the request and hands
// back the parsed JSON object. They share the configuration, the timeout and the HTTP client,
// which is kept as a pointer and so has to outlive the calls. Unusable settings, a failed
// transfer, a status outside 200 to 299 and an answer that is no JSON object become
// LLMClientError.
QString textOrEmpty(const QByteArray& utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(utf8);
    // One invalid byte sequence drops the whole body, so no half-decoded text gets into an error.
    return decoder.hasError() ? QString() : text;
}

// Some providers quote the key they were given in their refusal.
QString withoutKey(QString text, const QString& apiKey) {
    const QString key = apiKey.trimmed();
    // Replacing an empty string would put the marker between all the characters.
    if (!key.isEmpty())
        text.replace(key, QStringLiteral("[API key]"));
    return text;
}

// Names match whatever their case, so a dialect's "content-type" replaces the default
// "Content-Type" and is not sent beside it.
void setHeader(HttpHeaders& headers, const QByteArray& name, const QByteArray& value) {
    for (auto& [present, presentValue] : headers)
        if (present.compare(name, Qt::CaseInsensitive) == 0) {
            presentValue = value;
            return;
        }
    headers.emplace_back(name, value);
}

} // namespace

LLMClient::LLMClient(LLMConfiguration configuration, HttpClient& http, std::chrono::milliseconds timeout)
    : configuration_(std::move(configuration))
    , http_(&http)
    , timeout_(timeout) {}

void LLMClient::validate() const {
    if (llmProvider::requiresAPIKey(configuration_.provider) && configuration_.apiKey.trimmed().isEmpty())
        throw LLMClientError(LLMClientError::Kind::missingAPIKey);
    if (configuration_.baseURL.trimmed().isEmpty())
        throw LLMClientError(LLMClientError::Kind::invalidBaseURL);
    if (configuration_.model.trimmed().isEmpty())
        throw LLMClientError(LLMClientError::Kind::emptyModel);
}

QUrl LLMClient::endpoint(const QString& path, const UrlQuery::Items& query) const {
    QUrl url(configuration_.baseURL.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        throw LLMClientError(LLMClientError::Kind::invalidBaseURL);
    // Taken in encoded form, so escapes already in the base URL survive. Base path "/v1/" and path
    // "/models" give "/v1/models"; the path brings its own leading slash and comes unencoded,
    // since a "%" in it is encoded again.
    QString basePath = url.path(QUrl::FullyEncoded);
    if (basePath.endsWith(QLatin1Char('/')))
        basePath.chop(1);
    // Whatever a path may not hold (a model name with "?" or "#", say) is percent-encoded.
    const QByteArray encoded = QUrl::toPercentEncoding(path, "/:@!$&'()*+,;=");
    url.setPath(basePath + QString::fromLatin1(encoded), QUrl::StrictMode);
    if (!query.empty())
        url = UrlQuery::withItems(url, query);
    if (!url.isValid())
        throw LLMClientError(LLMClientError::Kind::invalidBaseURL);
    return url;
}

HttpRequest LLMClient::makeRequest(const QUrl& url, const HttpHeaders& headers,
                                   const std::optional<boost::json::object>& body) const {
    HttpRequest request;
    // The presence of a body decides, not its content: an empty object is still a POST.
    request.method = body ? QByteArrayLiteral("POST") : QByteArrayLiteral("GET");
    request.url = url;
    request.timeout = timeout_;
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    for (const auto& [name, value] : headers)
        setHeader(request.headers, name, value);
    if (body)
        request.body = json::serialize(*body);
    return request;
}

Task<boost::json::object> LLMClient::perform(HttpRequest request, std::stop_token token) const {
    // Copied ahead of the await, so that nothing after it reads the client again.
    HttpClient* http = http_;
    const QString apiKey = configuration_.apiKey;
    HttpResponse response;
    try {
        response = co_await http->send(std::move(request), std::move(token));
    } catch (const HttpError& error) {
        throw LLMClientError::transport(error.message());
    }
    if (response.status < 200 || response.status > 299)
        throw LLMClientError::httpStatus(response.status, withoutKey(textOrEmpty(response.body), apiKey),
                                         QString::fromLatin1(response.header("Retry-After")));
    auto parsed = json::parse(response.body);
    if (!parsed || !parsed->is_object())
        throw LLMClientError(LLMClientError::Kind::malformedResponse);
    co_return std::move(parsed->as_object());
}

} // namespace tavlin
