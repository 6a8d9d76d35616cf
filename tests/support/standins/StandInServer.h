// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The stand-in services: one loopback HTTP server whose routes play the outside services, and which a test
// can script to misbehave on a path (a delay, a status, a broken or cut body, or no answer at all) and ask
// what it received.

#include <QAbstractHttpServer>
#include <QList>
#include <QUrl>
#include <QUrlQuery>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

class QHttpServerResponder;

namespace tavlin::standins {

using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

struct ReceivedRequest {
    QByteArray method;
    QString path;
    QUrlQuery query;
    HeaderList headers;
    QByteArray body;

    // Header names are compared without regard to case; an absent header gives an empty value.
    QByteArray header(QByteArrayView name) const;
};

struct Reply {
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    HeaderList headers;
    std::chrono::milliseconds delay{0}; // a route's own pause before answering; a script's longer one wins
};

enum class Fault {
    none,
    brokenBody,    // the body is not what the content type promises
    truncatedBody, // the connection closes before the announced length has arrived
    silence,       // the request is accepted and never answered
};

struct Script {
    std::optional<int> status; // answers with this status and an empty body instead of the route
    std::chrono::milliseconds delay{0};
    Fault fault = Fault::none;
    int times = 0; // the number of requests it applies to; 0 keeps it until scripts are cleared

    static Script answering(int status) { return Script{status, {}, Fault::none, 0}; }
    static Script delayed(std::chrono::milliseconds by) { return Script{std::nullopt, by, Fault::none, 0}; }
    static Script failing(Fault fault) { return Script{std::nullopt, {}, fault, 0}; }
    Script forRequests(int count) const {
        Script limited = *this;
        limited.times = count;
        return limited;
    }
};

using Route = std::function<Reply(const ReceivedRequest&)>;

enum class Logging { recorded, unrecorded };

class StandInServer final : public QAbstractHttpServer {
    Q_OBJECT
public:
    explicit StandInServer(QObject* parent = nullptr);
    ~StandInServer() override;

    // Listens on 127.0.0.1; port 0 takes a free one. False when the port can't be had.
    bool start(quint16 port = 0);
    quint16 port() const { return port_; }
    QUrl url(const QString& path = QString()) const;

    // Serves `prefix` and every path below it; the longest matching prefix wins.
    void addRoute(const QString& prefix, Route route, Logging logging = Logging::recorded);

    // Scripts one exact path; a later script for the same path replaces it.
    void script(const QString& path, Script behaviour);
    void clearScripts();
    // From now on every recorded request without a script of its own may, drawn from `seed`, answer
    // late, fail, come back broken or cut short, or never be answered: services at their worst.
    void beFlaky(std::uint32_t seed);

    const std::vector<ReceivedRequest>& requests() const { return requests_; }
    std::vector<ReceivedRequest> requests(const QString& path) const;
    void clearRequests();
    // How many late answers are still to be sent.
    int lateAnswersPending() const { return lateAnswersPending_; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct RouteEntry {
        Route route;
        Logging logging;
    };

    const RouteEntry* routeFor(const QString& path) const;
    std::optional<Script> takeScript(const QString& path);
    std::optional<Script> flakyScript();
    Reply replyFor(const RouteEntry* entry, const ReceivedRequest& request,
                   const std::optional<Script>& script);
    void answer(const std::shared_ptr<QHttpServerResponder>& responder, const Reply& reply, Fault fault);

    quint16 port_ = 0;
    std::map<QString, RouteEntry> routes_;
    std::map<QString, Script> scripts_;
    std::vector<ReceivedRequest> requests_;
    std::vector<std::shared_ptr<QHttpServerResponder>> silenced_;
    std::optional<std::mt19937> flaky_;
    int lateAnswersPending_ = 0;
};

} // namespace tavlin::standins
