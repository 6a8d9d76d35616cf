// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/StandInServer.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <array>

namespace tavlin::standins {

namespace {

// Copies each incoming request, finds its route, lets a script or a seeded random draw change the
// outcome, and then answers at once, through a timer, or not at all. handleRequest drives this: it
// takes the script before the route runs and logs the request after, so a route never finds its
// own request in the log. A route's reply and a script's fault meet in replyFor and answer, the
// first choosing the content and the second writing it to the socket.
QByteArray methodName(QHttpServerRequest::Method method) {
    const char* key = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(method));
    return key ? QByteArray(key).toUpper() : QByteArrayLiteral("UNKNOWN");
}

// The path is kept without its query, so scripts and requests(path) match whatever parameters a
// caller sends.
ReceivedRequest received(const QHttpServerRequest& request) {
    ReceivedRequest copy;
    copy.method = methodName(request.method());
    copy.path = request.url().path();
    copy.query = request.query();
    for (const auto& [name, value] : request.headers())
        copy.headers.append({name, value});
    copy.body = request.body();
    return copy;
}

// Matches whole segments: "/news" covers "/news/a" but not "/news-search", whose next character is
// "-". A path that starts with the prefix without equalling it is longer, so at() stays in range.
// Prefixes are therefore given without a closing slash.
bool isUnder(const QString& path, const QString& prefix) {
    if (prefix == QLatin1String("/"))
        return true;
    return path == prefix || (path.startsWith(prefix) && path.at(prefix.size()) == QLatin1Char('/'));
}

// Starts like the promised content and then turns into bytes that no decoder accepts.
const QByteArray brokenBody = QByteArrayLiteral("{\"broken\": [1, 2, \x01\xff\xfe <html>");

// What a cut answer promises when its route has no body of its own to cut.
const QByteArray placeholderBody(64, 'x');

} // namespace

QByteArray ReceivedRequest::header(QByteArrayView name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

StandInServer::StandInServer(QObject* parent)
    : QAbstractHttpServer(parent) {}

StandInServer::~StandInServer() = default;

bool StandInServer::start(quint16 port) {
    // listen gives 0 on failure, so port_ doubles as the success flag, and url() names a usable
    // port only after a successful start.
    port_ = listen(QHostAddress::LocalHost, port);
    return port_ != 0;
}

QUrl StandInServer::url(const QString& path) const {
    QUrl base;
    base.setScheme(QStringLiteral("http"));
    base.setHost(QStringLiteral("127.0.0.1"));
    base.setPort(port_);
    base.setPath(path.isEmpty() ? QStringLiteral("/") : path);
    return base;
}

void StandInServer::addRoute(const QString& prefix, Route route, Logging logging) {
    // Adding a prefix again replaces its route and its logging mode.
    routes_[prefix] = RouteEntry{std::move(route), logging};
}

void StandInServer::script(const QString& path, Script behaviour) {
    scripts_[path] = behaviour;
}

void StandInServer::clearScripts() {
    scripts_.clear();
}

std::vector<ReceivedRequest> StandInServer::requests(const QString& path) const {
    std::vector<ReceivedRequest> matching;
    for (const auto& request : requests_)
        if (request.path == path)
            matching.push_back(request);
    return matching;
}

void StandInServer::clearRequests() {
    requests_.clear();
}

// The pointer refers into routes_. Map nodes stay put when other prefixes are added, so it remains
// valid while the route runs.
const StandInServer::RouteEntry* StandInServer::routeFor(const QString& path) const {
    const RouteEntry* best = nullptr;
    qsizetype bestLength = -1;
    for (const auto& [prefix, entry] : routes_) {
        if (isUnder(path, prefix) && prefix.size() > bestLength) {
            best = &entry;
            bestLength = prefix.size();
        }
    }
    return best;
}

std::optional<Script> StandInServer::takeScript(const QString& path) {
    const auto found = scripts_.find(path);
    if (found == scripts_.end())
        return std::nullopt;
    // Copied before the count changes, because the erase below destroys the stored script. With
    // times at 2, the first request leaves 1, the second removes the script and the third finds
    // none; 0 skips the countdown.
    Script behaviour = found->second;
    if (found->second.times > 0 && --found->second.times == 0)
        scripts_.erase(found);
    return behaviour;
}

void StandInServer::beFlaky(std::uint32_t seed) {
    // Calling this again restarts the sequence from the new seed. clearScripts leaves it running.
    flaky_.emplace(seed);
}

std::optional<Script> StandInServer::flakyScript() {
    if (!flaky_)
        return std::nullopt;
    // Both numbers are drawn before the outcome is chosen, so moving a threshold doesn't shift the
    // draws of later requests.
    const int draw = std::uniform_int_distribution(0, 99)(*flaky_);
    const auto slow = std::chrono::milliseconds(std::uniform_int_distribution(200, 4000)(*flaky_));
    // Out of 100 draws, 40 answer normally, 20 late, 12 with an error status, 10 broken, 13 cut
    // and 5 never.
    if (draw < 40)
        return std::nullopt;
    if (draw < 60)
        return Script::delayed(slow);
    // Draws 60 to 71 hit each remainder three times, so the four statuses are equally likely: 60
    // gives 500 and 61 gives 503.
    if (draw < 72)
        return Script::answering(std::array{500, 503, 429, 404}[std::size_t(draw % 4)]);
    if (draw < 82)
        return Script{std::nullopt, slow / 4, Fault::brokenBody, 1};
    if (draw < 95)
        return Script{std::nullopt, slow / 4, Fault::truncatedBody, 1};
    return Script::failing(Fault::silence);
}

bool StandInServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    ReceivedRequest copy = received(request);
    const RouteEntry* entry = routeFor(copy.path);
    // A path without a route counts as recorded. An unrecorded route skips scripts and flakiness
    // too, so its requests don't use up a script's count.
    const bool recorded = !entry || entry->logging == Logging::recorded;
    std::optional<Script> behaviour = recorded ? takeScript(copy.path) : std::nullopt;
    if (recorded && !behaviour)
        behaviour = flakyScript();
    const Reply reply = replyFor(entry, copy, behaviour);
    if (recorded)
        requests_.push_back(std::move(copy));

    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    const Fault fault = behaviour ? behaviour->fault : Fault::none;
    if (fault == Fault::silence) {
        // Holding the responder for the server's lifetime keeps the request open without an
        // answer. The route has already run and the request is already logged.
        silenced_.push_back(std::move(responder));
        return true;
    }
    const auto delay = std::max(behaviour ? behaviour->delay : std::chrono::milliseconds(0), reply.delay);
    if (delay.count() <= 0) {
        answer(responder, reply, fault);
        return true;
    }
    ++lateAnswersPending_;
    // The timer is bound to this server, so it doesn't fire after the server is gone. The reply is
    // captured by value because the locals have ended by then, and the count drops even when the
    // client has hung up.
    QTimer::singleShot(delay, this, [this, responder, reply, fault, alive = QPointer<QTcpSocket>(socket)] {
        --lateAnswersPending_;
        if (alive)
            answer(responder, reply, fault);
    });
    return true;
}

void StandInServer::missingHandler(const QHttpServerRequest&, QTcpSocket*) {
    // Every request is handled above: a path without a route answers 404 there.
}

Reply StandInServer::replyFor(const RouteEntry* entry, const ReceivedRequest& request,
                              const std::optional<Script>& behaviour) {
    // A scripted status wins even where no route exists. The route isn't called, so any state it
    // keeps, such as a chart's round, doesn't advance.
    if (behaviour && behaviour->status)
        return Reply{*behaviour->status, "text/plain", {}, {}};
    if (!entry)
        return Reply{404, "text/plain", "no stand-in serves this path", {}};
    Reply reply = entry->route(request);
    if (behaviour && behaviour->fault == Fault::brokenBody)
        reply.body = brokenBody;
    return reply;
}

void StandInServer::answer(const std::shared_ptr<QHttpServerResponder>& responder, const Reply& reply,
                           Fault fault) {
    const bool cut = fault == Fault::truncatedBody;
    const QByteArray& full = cut && reply.body.isEmpty() ? placeholderBody : reply.body;
    responder->writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
    responder->writeHeader("Content-Type", reply.contentType);
    // Announces the full length even for a cut body: the 64-byte placeholder promises 64 and sends
    // 32. The client notices the cut only through this mismatch.
    responder->writeHeader("Content-Length", QByteArray::number(full.size()));
    for (const auto& [name, value] : reply.headers)
        responder->writeHeader(name, value);
    responder->writeBody(cut ? full.left(full.size() / 2) : full);
    // disconnectFromHost sends what is still buffered before closing, so the first half does
    // arrive.
    if (cut && responder->socket())
        responder->socket()->disconnectFromHost();
}

} // namespace tavlin::standins
