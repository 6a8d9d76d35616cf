// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The program's own backend under /backend. Signatures are checked the way the backend must check them:
// the five lines method, path, timestamp, nonce and body hash, keyed with the secret issued at
// registration.
#include "tests/support/standins/BackendStandIn.h"
#include "tests/support/standins/InventedLaunch.h"
#include "tests/support/standins/Seed.h"
#include "tests/support/standins/StandInRoutes.h"
#include "tests/support/standins/StandInServer.h"
#include "tests/support/standins/StoreAddresses.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>

namespace tavlin::standins {

namespace {

// Answers the requests below this prefix from one BackendStandIn object that belongs to the
// server. addBackendRoute finds or creates that object, and answer() strips the prefix and picks a
// handler. Registration fills the map of secrets that signedPost later reads, so a device has to
// register before its uploads can pass. Uploads that pass are kept for tests to look at, while the
// configuration and the launch lists are served without a signature.
const QString prefix = QStringLiteral("/backend");

Reply json(int status, const QJsonObject& object) {
    return Reply{status, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact), {}};
}

// error(401, "invalid_key") gives status 401 with the body {"error":"invalid_key"}. The code
// matters as much as the status, since an unknown key and a wrong signature both answer 401.
Reply error(int status, const char* code) {
    return json(status, QJsonObject{{QStringLiteral("error"), QString::fromLatin1(code)}});
}

// Served until setConfig replaces it. The replacement is whole, not merged, so a key left out of
// the new object is missing from the answer too.
QJsonObject defaultConfig() {
    return QJsonObject{{QStringLiteral("client_history_days"), 90},
                       {QStringLiteral("scan_min_minutes"), 8},
                       {QStringLiteral("scan_max_minutes"), 25},
                       {QStringLiteral("daily_region_limit"), 175}};
}

// The site is joined to the launch's paths by plain concatenation, so any slash between them has
// to come from one of the two strings.
QJsonObject launchObject(const InventedLaunch& launch, const QString& site, const StoreAddresses& store) {
    QJsonObject object{
        {QStringLiteral("id"), launch.id},
        {QStringLiteral("name"), launch.name},
        {QStringLiteral("tagline"), launch.tagline},
        {QStringLiteral("summary"), launch.summary},
        {QStringLiteral("discussionURLString"), site + launch.discussionPath},
        {QStringLiteral("websiteURLString"), site + launch.outboundPath},
        {QStringLiteral("votesCount"), launch.votes},
        {QStringLiteral("commentsCount"), launch.comments},
        {QStringLiteral("createdAt"), launch.createdAt.toUTC().toString(Qt::ISODate)},
        {QStringLiteral("topics"), QJsonArray::fromStringList(launch.topics)},
        {QStringLiteral("productLinks"),
         QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("website")},
                                {QStringLiteral("url"), site + launch.outboundPath}}}},
    };
    // Without a matching app both picture keys are left out, rather than sent empty.
    if (const auto app = InventedApp::withId(launch.pictureAppId)) {
        object.insert(QStringLiteral("thumbnailURLString"), store.icon(*app, 240));
        object.insert(QStringLiteral("screenshotURLStrings"),
                      QJsonArray::fromStringList(store.screenshots(*app)));
    }
    // A launch with no reviews carries neither key, so its rating is absent instead of 0. Votes
    // and comments are sent even when they are zero.
    if (launch.reviews > 0) {
        object.insert(QStringLiteral("reviewsCount"), launch.reviews);
        object.insert(QStringLiteral("reviewsRating"), launch.rating);
    }
    return object;
}

} // namespace

// The server is the QObject parent, so it deletes the backend when it goes and server_ needs no
// ownership of its own.
BackendStandIn::BackendStandIn(StandInServer& server)
    : QObject(&server)
    , server_(server)
    , config_(defaultConfig()) {
    // of() searches for exactly this name. If the two differed, of() would return null and
    // addBackendRoute would create another backend on each call.
    setObjectName(QStringLiteral("backend"));
}

// Returns null as long as no backend has been added to this server.
BackendStandIn* BackendStandIn::of(StandInServer& server) {
    return server.findChild<BackendStandIn*>(QStringLiteral("backend"), Qt::FindDirectChildrenOnly);
}

// The registration count stays, so ids go on from where they were: after key-1 is revoked, the
// next device gets key-2, not key-1 again.
void BackendStandIn::revokeKeys() {
    secrets_.clear();
}

// The id waits in nextKeyId_ until a registration uses it. A second call before then replaces the
// first, and an empty id means the usual numbering.
void BackendStandIn::issueKeyIdOnce(QString keyId) {
    nextKeyId_ = std::move(keyId);
}

Reply BackendStandIn::answer(const ReceivedRequest& request) {
    // "/backend/api/radar" becomes "/api/radar". This short form is also the path that goes into
    // the signed text and into the stored upload, so clients must sign it without the prefix.
    const QString path = request.path.mid(prefix.size());
    if (request.method == "POST" && path == QLatin1String("/api/device/register"))
        return registerDevice();
    if (request.method == "POST" &&
        (path == QLatin1String("/api/snapshot") || path == QLatin1String("/api/radar")))
        return signedPost(request, path);
    if (request.method == "GET" && path == QLatin1String("/api/config"))
        return json(200, config_);
    if (request.method == "GET" && path == QLatin1String("/api/launches"))
        return launches(request);
    // A known path with the wrong method ends here too, such as a GET for /api/snapshot.
    return error(404, "not_found");
}

// The count goes up first, so the first device is number 1. The secret depends on that number
// alone, even when a test has chosen the key id.
Reply BackendStandIn::registerDevice() {
    ++registrations_;
    const Seed seed = Seed(quint64(registrations_)).with(QStringLiteral("device"));
    QString keyId = nextKeyId_.isEmpty() ? QStringLiteral("key-%1").arg(registrations_) : nextKeyId_;
    // Makes the chosen id good for one registration; the next one is numbered again.
    nextKeyId_.clear();
    // Two values in hex without padding, so the length of the secret can vary.
    const QString secret = QString::number(seed.value(), 16) + QString::number(seed.with(1).value(), 16);
    // If the id was issued before, the new secret takes the old one's place, and requests signed
    // with the old one then fail with "bad_signature".
    secrets_[keyId] = secret;
    return json(200, QJsonObject{{QStringLiteral("key_id"), keyId},
                                 {QStringLiteral("secret"), secret},
                                 {QStringLiteral("issued"), QStringLiteral("stand-in")}});
}

// Checks the key, then the signature, then the body, and the first failure decides the answer.
// Nothing is stored unless all three pass.
Reply BackendStandIn::signedPost(const ReceivedRequest& request, const QString& path) {
    const QString keyId = QString::fromUtf8(request.header("X-Tavlin-Key"));
    // registerDevice never stores an empty id, so an empty key id is always answered with
    // "invalid_key".
    const auto secret = secrets_.find(keyId);
    if (secret == secrets_.end())
        return error(401, "invalid_key");
    // Hashes the bytes as they arrived. The same JSON written with other spacing or key order
    // gives another hash, so a client has to sign exactly what it sends.
    const QByteArray bodyHash = QCryptographicHash::hash(request.body, QCryptographicHash::Sha256).toHex();
    // Five lines joined by four line breaks, with none at the end. The method can be fixed text
    // because answer() passes only POST requests on to here.
    const QByteArray signedText = "POST\n" + path.toUtf8() + '\n' + request.header("X-Tavlin-Timestamp") +
                                  '\n' + request.header("X-Tavlin-Nonce") + '\n' + bodyHash;
    // The key is the secret's text as issued, not the bytes its hex digits would decode to.
    const QByteArray expected =
        QMessageAuthenticationCode::hash(signedText, secret->second.toUtf8(), QCryptographicHash::Sha256)
            .toHex();
    // The comparison is exact and toHex() writes lower case, so the same signature in upper case
    // hex is refused.
    if (request.header("X-Tavlin-Signature") != expected)
        return error(401, "bad_signature");
    // Text that fails to parse gives a null document, so broken JSON, an empty body and a
    // top-level array all get the same 400.
    const QJsonDocument body = QJsonDocument::fromJson(request.body);
    if (!body.isObject())
        return error(400, "bad_body");
    uploads_.push_back({path, keyId, body.object()});
    return json(200, QJsonObject{{QStringLiteral("ok"), true}});
}

Reply BackendStandIn::launches(const ReceivedRequest& request) const {
    const QString period = request.query.queryItemValue(QStringLiteral("period"));
    // An empty list is taken to mean that the period is unknown, so a 200 answer has at least one
    // post.
    const auto list = inventedLaunches(period);
    if (list.empty())
        return error(400, "unknown_period");
    QUrl base = server_.url();
    base.setPath(QString());
    // The store addresses are built from the bare server root, so this has to come before
    // /launches is set as the path. The launch links then use the root with /launches.
    const StoreAddresses store(base.toString());
    base.setPath(QStringLiteral("/launches"));
    QJsonArray posts;
    for (const InventedLaunch& launch : list)
        posts.append(launchObject(launch, base.toString(), store));
    return json(200, QJsonObject{{QStringLiteral("syncedAt"), startOfTodayUtc().toString(Qt::ISODate)},
                                 {QStringLiteral("posts"), posts}});
}

void addBackendRoute(StandInServer& server) {
    // Looking first keeps a repeated call from creating a second backend with its own empty set of
    // secrets.
    auto* backend = BackendStandIn::of(server);
    if (!backend)
        backend = new BackendStandIn(server);
    // The handler holds a plain pointer, which works because the backend lives as a child of the
    // server that holds the route.
    server.addRoute(prefix, [backend](const ReceivedRequest& request) { return backend->answer(request); });
}

} // namespace tavlin::standins
