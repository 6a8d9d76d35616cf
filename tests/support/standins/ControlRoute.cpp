// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/standins/StandInRoutes.h"
#include "tests/support/standins/StandInServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

namespace tavlin::standins {

namespace {

// Lets a test steer the server over HTTP: it can script how a path answers, read back the requests
// the server has kept, and clear both. addControlRoute picks the action by path and method and
// works directly on the StandInServer, which holds all the state. A script is checked in full
// before it reaches the server, so a refused one changes nothing. This table gives the fault names
// a script may use.
constexpr std::array faultNames{std::pair{"none", Fault::none}, std::pair{"brokenBody", Fault::brokenBody},
                                std::pair{"truncatedBody", Fault::truncatedBody},
                                std::pair{"silence", Fault::silence}};

// Matches the exact spelling, so "Silence" is not found. No match gives nullopt rather than
// Fault::none, which lets the caller refuse a misspelt fault instead of scripting none.
std::optional<Fault> faultNamed(const QString& name) {
    for (const auto& [text, fault] : faultNames)
        if (name == QLatin1String(text))
            return fault;
    return std::nullopt;
}

Reply plain(int status, const char* text) {
    return Reply{status, "text/plain", QByteArray(text), {}};
}

// {"path": "/store/x", "status": 503, "delayMs": 200, "fault": "silence", "times": 1}; all but the path
// optional.
Reply scriptFrom(StandInServer& server, const QByteArray& body) {
    // Broken JSON, or JSON that is not an object, turns into an empty object here. Its path is
    // then empty and the check below answers 400, so parsing needs no error branch of its own.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    const QString path = object.value(QLatin1String("path")).toString();
    // The default applies when the fault is missing and also when it is not a string, so both
    // count as "none".
    const auto fault = faultNamed(object.value(QLatin1String("fault")).toString(QStringLiteral("none")));
    if (!path.startsWith(QLatin1Char('/')) || !fault)
        return plain(400, "a script needs a path starting with / and a known fault");
    Script behaviour;
    // Set only when given, so that a script without a status keeps the default of Script instead
    // of getting the 0 that toInt() returns for a missing value.
    if (object.contains(QLatin1String("status")))
        behaviour.status = object.value(QLatin1String("status")).toInt();
    // A missing delayMs reads as 0, so no delay; 200 becomes 200 milliseconds.
    behaviour.delay = std::chrono::milliseconds(object.value(QLatin1String("delayMs")).toInt());
    // The fault has a value here because the check above has already returned for an unknown name.
    behaviour.fault = *fault;
    // Without a count this is 0, and StandInServer decides what 0 stands for.
    behaviour.times = object.value(QLatin1String("times")).toInt();
    server.script(path, behaviour);
    return plain(200, "scripted");
}

// Each header becomes a [name, value] pair in an array, because a JSON object would lose the order
// and could hold a repeated name only once. The query stays percent-encoded. The body is decoded
// as UTF-8, so bytes that are not valid UTF-8 come back as replacement characters and a binary
// body cannot be compared byte for byte.
QJsonObject describe(const ReceivedRequest& request) {
    QJsonArray headers;
    for (const auto& [name, value] : request.headers)
        headers.append(QJsonArray{QString::fromLatin1(name), QString::fromUtf8(value)});
    return QJsonObject{
        {QStringLiteral("method"), QString::fromLatin1(request.method)},
        {QStringLiteral("path"), request.path},
        {QStringLiteral("query"), request.query.query(QUrl::FullyEncoded)},
        {QStringLiteral("headers"), headers},
        {QStringLiteral("body"), QString::fromUtf8(request.body)},
    };
}

// Keeps the order of server.requests(); with no requests the body is an empty array, still with
// status 200.
Reply receivedRequests(const StandInServer& server) {
    QJsonArray list;
    for (const auto& request : server.requests())
        list.append(describe(request));
    return Reply{200, "application/json", QJsonDocument(list).toJson(QJsonDocument::Compact), {}};
}

} // namespace

// The handler keeps a reference to the server, so it must not be called once the server is gone.
void addControlRoute(StandInServer& server) {
    server.addRoute(
        QStringLiteral("/control"),
        [&server](const ReceivedRequest& request) {
            if (request.path == QLatin1String("/control/script") && request.method == "POST")
                return scriptFrom(server, request.body);
            if (request.path == QLatin1String("/control/requests") && request.method == "GET")
                return receivedRequests(server);
            // Drops scripts and requests together. The keys, uploads and configuration of the
            // backend are held in BackendStandIn and stay as they are.
            if (request.path == QLatin1String("/control/clear") && request.method == "POST") {
                server.clearScripts();
                server.clearRequests();
                return plain(200, "cleared");
            }
            // Also the answer for a known path with the wrong method, such as a GET for
            // /control/clear.
            return plain(404, "unknown control request");
        },
        Logging::unrecorded);
}

} // namespace tavlin::standins
