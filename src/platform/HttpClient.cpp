// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "platform/HttpClient.h"

#include "core/Completion.h"
#include "core/WebAddress.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace tavlin {

namespace {

// Accepts every cookie offered and keeps none, so no request ever carries one.
class ForgetfulCookieJar final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
};

// http to https and http to http pass, https to http does not. The schemes are compared without
// regard to case.
bool isAllowedRedirect(const QUrl& from, const QUrl& to) {
    const bool downgrade = from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
                           to.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
    return isWebAddress(to) && !downgrade;
}

// A header name is an HTTP token; a value may hold neither CR, LF nor NUL, which would split the request.
bool isValidHeader(const QByteArray& name, const QByteArray& value) {
    static const QByteArrayView separators = "()<>@,;:\\\"/[]?={} \t";
    const bool nameOk = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](char c) {
        // char may be signed, so bytes above 127 could turn up negative; the cast makes the range
        // test mean the same everywhere. "X-Key" passes, "X Key" and an empty name do not.
        const auto byte = static_cast<unsigned char>(c);
        return byte > 32 && byte < 127 && !separators.contains(c);
    });
    const bool valueOk =
        std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    return nameOk && valueOk;
}

// Runs before a reply exists, so a bad request costs no traffic. The texts name neither the
// address nor the header, since both may hold a key.
void validate(const HttpRequest& request) {
    if (!isWebAddress(request.url))
        throw HttpError(HttpError::Kind::invalidRequest,
                        QStringLiteral("The request address is not a web address."));
    for (const auto& [name, value] : request.headers)
        if (!isValidHeader(name, value))
            throw HttpError(HttpError::Kind::invalidRequest,
                            QStringLiteral("A request header is not valid."));
}

QNetworkRequest makeNetworkRequest(const HttpRequest& request) {
    QNetworkRequest networkRequest(request.url);
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    networkRequest.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    networkRequest.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Under this policy Qt holds each redirect until redirectAllowed is emitted, which
    // Exchange::onRedirected does after its check. The eleventh redirect ends in
    // TooManyRedirectsError.
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::UserVerifiedRedirectPolicy);
    networkRequest.setMaximumRedirectsAllowed(10);
    networkRequest.setTransferTimeout(0); // Qt would report its own time-out as a cancellation
    // setRawHeader replaces an earlier header of the same name, so the last of several duplicates
    // is the one sent.
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    return networkRequest;
}

// Uses fixed texts in place of the reply's errorString(), which can quote the address.
HttpError transportError(QNetworkReply::NetworkError code) {
    using E = QNetworkReply::NetworkError;
    switch (code) {
    case E::ConnectionRefusedError:
    case E::ProxyConnectionRefusedError:
        return {HttpError::Kind::network, QStringLiteral("The server refused the connection.")};
    case E::HostNotFoundError:
    case E::ProxyNotFoundError:
        return {HttpError::Kind::network, QStringLiteral("The server could not be found.")};
    case E::RemoteHostClosedError:
    case E::ProxyConnectionClosedError:
        return {HttpError::Kind::network, QStringLiteral("The connection was closed unexpectedly.")};
    case E::SslHandshakeFailedError:
        return {HttpError::Kind::insecure, QStringLiteral("A secure connection could not be made.")};
    case E::TooManyRedirectsError:
        return {HttpError::Kind::network, QStringLiteral("The server redirected too many times.")};
    case E::InsecureRedirectError:
    case E::ProtocolUnknownError: // only a redirect can lead a checked request to another scheme
        return {HttpError::Kind::redirectRefused,
                QStringLiteral("The server redirected to an address that is not allowed.")};
    default:
        return {HttpError::Kind::network, QStringLiteral("The network request failed.")};
    }
}

// Errors that Qt raises for an HTTP status, as opposed to a failed transfer: the answer itself is complete.
bool isStatusError(QNetworkReply::NetworkError code) {
    using E = QNetworkReply::NetworkError;
    // A 404 arrives as ContentNotFoundError, inside the first range, and so becomes a normal
    // response. A 400 arrives as ProtocolInvalidOperationError, which lies outside both ranges and
    // is therefore named by itself.
    return code == E::NoError || code == E::ProtocolInvalidOperationError ||
           (code >= E::ContentAccessDenied && code <= E::UnknownContentError) ||
           (code >= E::InternalServerError && code <= E::UnknownServerError);
}

HttpHeaders headersOf(const QNetworkReply& reply) {
    HttpHeaders headers;
    for (const auto& pair : reply.rawHeaderPairs())
        headers.emplace_back(pair.first, pair.second);
    return headers;
}

// A reply that has reported its error is already ending: its end follows in a later event, and aborting
// it meanwhile would raise a second error. A stop arrives in an event of its own, so it can fall between.
void abortIfRunning(QNetworkReply* reply) {
    // The pointer is null when it comes from a QPointer whose reply has already been deleted.
    if (reply && !reply->isFinished() && reply->error() == QNetworkReply::NoError)
        reply->abort();
}

// Watches one reply and settles the completion exactly once. The reply is deleted when it finishes,
// and every early end (deadline, refused redirect, size limit, stop) ends it by aborting.
struct Exchange {
    Completion<HttpResponse>::Resolver resolver;
    // The handlers connected in watch() share ownership of this Exchange and go away with the
    // reply. The QPointer turns null at that moment instead of dangling.
    QPointer<QNetworkReply> reply;
    QByteArray body;
    qint64 maxBodyBytes = 0;

    void failAndAbort(HttpError error) {
        // Settles before aborting: abort() can emit finished before it returns, and onFinished
        // would then settle the completion as cancelled and hide the real error.
        resolver.fail(std::make_exception_ptr(std::move(error)));
        abortIfRunning(reply);
    }

    void onReadyRead() {
        body += reply->readAll();
        // A body of exactly maxBodyBytes is accepted; one byte more fails. Counting what arrives
        // covers answers that declare no length or a wrong one.
        if (body.size() > maxBodyBytes)
            failAndAbort({HttpError::Kind::tooLarge, QStringLiteral("The answer is larger than allowed.")});
    }

    void onMetaData() {
        bool known = false;
        // Refuses an oversized answer before its body is downloaded. If the header is absent or
        // not a number, `known` stays false and the count in onReadyRead decides.
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && declared > maxBodyBytes)
            failAndAbort({HttpError::Kind::tooLarge, QStringLiteral("The answer is larger than allowed.")});
    }

    void onRedirected(const QUrl& target) {
        // The reply waits for this signal; without it an allowed redirect would hang until the
        // deadline.
        if (isAllowedRedirect(reply->url(), target))
            Q_EMIT reply->redirectAllowed();
        else
            failAndAbort({HttpError::Kind::redirectRefused,
                          QStringLiteral("The server redirected to an address that is not allowed.")});
    }

    void onFinished() {
        // Deletion is deferred because this runs inside a signal of the reply, which is still read
        // below.
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A status alone is not enough. If the connection drops halfway through a 200, the status
        // is valid but the error is RemoteHostClosedError, so the partial body is discarded and
        // the caller gets a network error.
        if (status.isValid() && isStatusError(reply->error())) {
            // Picks up bytes that no readyRead has handed over, so the limit has to be checked
            // once more. The reply is finished by now, so failAndAbort only reports the failure
            // and aborts nothing.
            body += reply->readAll();
            if (body.size() > maxBodyBytes)
                return failAndAbort(
                    {HttpError::Kind::tooLarge, QStringLiteral("The answer is larger than allowed.")});
            HttpResponse response;
            response.status = status.toInt();
            response.statusClass = classifyHttpStatus(response.status);
            response.headers = headersOf(*reply);
            response.body = std::move(body);
            resolver.resolve(std::move(response));
        } else if (reply->error() == QNetworkReply::OperationCanceledError) {
            resolver.cancel(); // aborted by its owner going away; earlier outcomes have settled already
        } else {
            resolver.fail(std::make_exception_ptr(transportError(reply->error())));
        }
    }
};

void watch(QNetworkReply* reply, const std::shared_ptr<Exchange>& exchange,
           std::chrono::milliseconds timeout) {
    // As a child of the reply the timer dies with it. It is started once and never restarted, so
    // the deadline covers the whole exchange, redirects and body included, and not the pause
    // between two packets.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [exchange] {
        exchange->failAndAbort({HttpError::Kind::timeout, QStringLiteral("The request timed out.")});
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [exchange] { exchange->onMetaData(); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [exchange] { exchange->onReadyRead(); });
    QObject::connect(reply, &QNetworkReply::redirected, reply,
                     [exchange](const QUrl& target) { exchange->onRedirected(target); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [exchange] { exchange->onFinished(); });
    // A negative timeout is raised to zero. Zero does not mean unlimited: the timer fires as soon
    // as the event loop gets to it, and the request times out.
    deadline->start(std::max(timeout, std::chrono::milliseconds::zero()));
}

} // namespace

HttpStatusClass classifyHttpStatus(int status) {
    if (status >= 200 && status <= 299)
        return HttpStatusClass::success;
    if (status >= 300 && status <= 399)
        return HttpStatusClass::redirect;
    // The single codes must be tested before the 400 to 499 range, which would otherwise claim
    // them: 429 gives rateLimited, while 418 falls through to clientError. Codes outside 200 to
    // 599, such as 0 or 101, end as unknown.
    if (status == 401 || status == 403)
        return HttpStatusClass::unauthorized;
    if (status == 404 || status == 410)
        return HttpStatusClass::notFound;
    if (status == 429)
        return HttpStatusClass::rateLimited;
    if (status >= 400 && status <= 499)
        return HttpStatusClass::clientError;
    if (status >= 500 && status <= 599)
        return HttpStatusClass::serverError;
    return HttpStatusClass::unknown;
}

QByteArray HttpResponse::header(QByteArrayView name) const {
    // A header that is present with an empty value looks the same to the caller as one that is
    // absent.
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

// utf8_ is built from message_, as the parameter has been moved from by then; this relies on
// message_ being declared before utf8_. Keeping the converted text lets what() return a pointer
// that lives as long as the error and never throws.
HttpError::HttpError(Kind kind, QString message)
    : kind_(kind)
    , message_(std::move(message))
    , utf8_(message_.toStdString()) {}

HttpClient::HttpClient(QObject* parent)
    : QObject(parent)
    , manager_(new QNetworkAccessManager(this)) {
    manager_->setCache(nullptr);
    manager_->setCookieJar(new ForgetfulCookieJar(manager_));
    manager_->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
    // With this on, Qt would remember hosts that ask for https and rewrite later http requests to
    // them, carrying state from one request to the next.
    manager_->setStrictTransportSecurityEnabled(false);
    manager_->setTransferTimeout(0);
}

// The aborts have to happen in this body, while manager_ and its replies still exist; QObject
// deletes them as children only afterwards. Each abort leads to onFinished, which cancels the
// completion.
HttpClient::~HttpClient() {
    // Ends every request still waiting, so that its coroutine resumes with Cancelled instead of never.
    for (QNetworkReply* reply : manager_->findChildren<QNetworkReply*>())
        reply->abort();
}

Task<HttpResponse> HttpClient::send(HttpRequest request, std::stop_token token) {
    // A token that has already stopped ends the call before validation and before anything is
    // sent.
    throwIfStopped(token);
    validate(request);
    Completion<HttpResponse> completion(token);
    // The exchange needs the resolver first and gets its reply below, once there is one.
    auto exchange =
        std::make_shared<Exchange>(Exchange{completion.resolver(), nullptr, {}, request.maxBodyBytes});
    // A GET that carries a body goes out as a custom request, because get() is used here without
    // one. The method is compared with case respected.
    QNetworkReply* reply =
        request.body.isEmpty() && request.method == "GET"
            ? manager_->get(makeNetworkRequest(request))
            : manager_->sendCustomRequest(makeNetworkRequest(request), request.method, request.body);
    exchange->reply = reply;
    // Nothing suspends between creating the reply and connecting its handlers, so the event loop
    // cannot deliver a signal before they are in place.
    watch(reply, exchange, request.timeout);
    // On a stop this ends the transfer too, not just the waiting. The hook holds a QPointer
    // because the reply may have finished and been deleted by then.
    completion.onCancel([reply = QPointer<QNetworkReply>(reply)] { abortIfRunning(reply); });
    co_return co_await completion;
}

qsizetype HttpClient::openRequests() const {
    // Replies are direct children of the manager, so one that has finished still counts until its
    // deferred deletion has run.
    return manager_->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly).size();
}

Task<HttpResponse> HttpClient::get(QUrl url, std::stop_token token, std::chrono::milliseconds timeout,
                                   HttpHeaders headers) {
    HttpRequest request;
    request.url = std::move(url);
    request.headers = std::move(headers);
    request.timeout = timeout;
    // Not a coroutine itself: it hands on the task of send(), which takes the request by value and
    // so owns all it needs.
    return send(std::move(request), std::move(token));
}

Task<HttpResponse> HttpClient::post(QUrl url, QByteArray body, QByteArray contentType, std::stop_token token,
                                    std::chrono::milliseconds timeout, HttpHeaders headers) {
    HttpRequest request;
    request.method = QByteArrayLiteral("POST");
    request.url = std::move(url);
    request.headers = std::move(headers);
    // Added after the caller's headers, so the contentType argument wins over a Content-Type among
    // them.
    request.headers.emplace_back(QByteArrayLiteral("Content-Type"), std::move(contentType));
    request.body = std::move(body);
    request.timeout = timeout;
    return send(std::move(request), std::move(token));
}

} // namespace tavlin
