// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Asynchronous HTTP on the GUI thread. Every request has its own deadline, kept by our own timer, so that
// a time-out is an HttpError of kind timeout while a stop request is Cancelled. Nothing is cached and no
// cookie is kept between requests. Error texts never quote the address: some services carry a key in it.

#include "core/Task.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <chrono>
#include <exception>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

class QNetworkAccessManager;

namespace tavlin {

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

// The status first sorted into what callers act on; the raw number stays in HttpResponse::status.
enum class HttpStatusClass {
    success,      // 2xx
    redirect,     // 3xx that was not followed
    unauthorized, // 401, 403
    notFound,     // 404, 410
    rateLimited,  // 429
    clientError,  // any other 4xx
    serverError,  // 5xx
    unknown,      // anything else
};

HttpStatusClass classifyHttpStatus(int status);

struct HttpResponse {
    int status = 0;
    HttpStatusClass statusClass = HttpStatusClass::unknown;
    HttpHeaders headers;
    QByteArray body;

    bool isSuccess() const { return statusClass == HttpStatusClass::success; }
    // The first value of a header, compared without regard to case; empty when absent.
    QByteArray header(QByteArrayView name) const;
};

struct HttpRequest {
    QByteArray method = QByteArrayLiteral("GET");
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
    qint64 maxBodyBytes = 64LL * 1024 * 1024;
};

class HttpError : public std::exception {
public:
    enum class Kind {
        timeout,         // the deadline passed before the answer was complete
        network,         // refused, unreachable, closed, too many redirects
        insecure,        // the secure connection could not be made
        invalidRequest,  // not an http(s) address, or a header that would break the request
        redirectRefused, // redirected to an address that is not http(s) or is less safe
        tooLarge,        // the body passed the request's limit
    };

    HttpError(Kind kind, QString message);

    Kind kind() const { return kind_; }
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    Kind kind_;
    QString message_;
    std::string utf8_;
};

class HttpClient : public QObject {
public:
    explicit HttpClient(QObject* parent = nullptr);
    ~HttpClient() override;

    // Resolves with any HTTP answer, whatever its status; throws HttpError when there is none, and
    // Cancelled when the token stops first.
    Task<HttpResponse> send(HttpRequest request, std::stop_token token);

    Task<HttpResponse> get(QUrl url, std::stop_token token,
                           std::chrono::milliseconds timeout = std::chrono::seconds(20),
                           HttpHeaders headers = {});
    Task<HttpResponse> post(QUrl url, QByteArray body, QByteArray contentType, std::stop_token token,
                            std::chrono::milliseconds timeout = std::chrono::seconds(20),
                            HttpHeaders headers = {});

    // Requests sent and not yet finished, for an orderly end.
    qsizetype openRequests() const;

private:
    QNetworkAccessManager* manager_;
};

} // namespace tavlin
