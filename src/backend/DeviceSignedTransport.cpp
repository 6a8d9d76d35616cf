// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "backend/DeviceSignedTransport.h"

#include "backend/BackendBodies.h"
#include "backend/CrowdShareSetting.h"
#include "backend/KeychainStore.h"
#include "backend/SnapshotSyncError.h"
#include "core/Clock.h"
#include "core/Json.h"
#include "core/Log.h"
#include "platform/Hosts.h"
#include "platform/HttpClient.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QUuid>

namespace tavlin {

namespace {

using namespace std::chrono_literals;

// Posts signed bodies to the backend under a key issued to this device. send() checks the sharing
// switch and calls transmit(), which gets a key from credential(), signs the request and turns a
// bad outcome into a SnapshotSyncError. credential() prefers the stored key and registers the
// device only when there is none. A key the backend no longer accepts is deleted and the upload
// tried once more, which leads through registration again.
constexpr auto uploadTimeout = 20s;
constexpr auto registrationTimeout = 15s;

QByteArray utf8(const QString& text) {
    return text.toUtf8();
}

// The backend's own error code when the body is an error body.
std::optional<QString> serverErrorCode(const QByteArray& body) {
    auto decoded = json::decode<ServerErrorResponse>(body);
    if (!decoded)
        return std::nullopt;
    return decoded->error;
}

// The first 16 hex digits of a random UUID, in upper case: 3f2504e0-4f89-41d3-9a0c-0305e82c3301
// gives 3F2504E04F8941D3.
QString newNonce() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().remove(QLatin1Char('-')).left(16);
}

// Restores the flag on every way out of a registration.
class RegistrationFlag {
public:
    explicit RegistrationFlag(bool& flag)
        : flag_(flag) {
        flag_ = true;
    }
    ~RegistrationFlag() { flag_ = false; }
    // A copy's destructor would clear the flag while the registration it stands for is still
    // running.
    RegistrationFlag(const RegistrationFlag&) = delete;
    RegistrationFlag& operator=(const RegistrationFlag&) = delete;

private:
    bool& flag_;
};

} // namespace

DeviceSignedTransport::DeviceSignedTransport(HttpClient& http, const Hosts& hosts, KeychainStore& keychain,
                                             const CrowdShareSetting& sharing)
    : http_(http)
    , hosts_(hosts)
    , keychain_(keychain)
    , sharing_(sharing) {}

QString DeviceSignedTransport::sha256Hex(QByteArrayView bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The secret is used as the UTF-8 bytes of its text, just as it was issued; it is not decoded from
// hex or base64 first. The result is 64 lower-case hex digits.
QString DeviceSignedTransport::hmacHex(const QString& secret, const QString& message) {
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(message.toUtf8(), secret.toUtf8(), QCryptographicHash::Sha256)
            .toHex());
}

// Five lines joined by newlines, with none at the end: POST, path, timestamp, nonce, body hash.
// The order and the separators are part of what is signed, so any change here makes a different
// signature.
QString DeviceSignedTransport::textToSign(const QString& path, const QString& timestamp, const QString& nonce,
                                          const QString& bodyHash) {
    return QStringLiteral("POST\n") + path + QLatin1Char('\n') + timestamp + QLatin1Char('\n') + nonce +
           QLatin1Char('\n') + bodyHash;
}

Task<void> DeviceSignedTransport::send(QString path, QByteArray body, QString label, std::stop_token token) {
    // Checked before the keychain is read or anything is sent, so a call made while sharing is off
    // has no effect beyond the exception.
    if (!sharing_.isEnabled())
        throw SnapshotSyncError(SnapshotSyncError::Kind::notEnabled);
    try {
        // Passed as copies, because the retry below needs the path, body and label again.
        co_await transmit(path, body, label, token);
        co_return;
    } catch (const SnapshotSyncError& error) {
        // Only a 401 with the code invalid_key goes on to the retry; any other failure reaches the
        // caller at once.
        if (error.kind() != SnapshotSyncError::Kind::http || error.status() != 401 ||
            error.code() != QLatin1String("invalid_key"))
            throw;
    }
    qCInfo(logNetwork, "↻ 设备凭证失效，重新注册后重试 %s", utf8(label).constData());
    // Without this credential() would load the refused key again. It stands after the handler
    // because co_await is not allowed inside a catch block.
    co_await keychain_.deleteCredential(token);
    // Outside the try, so a second refusal goes to the caller instead of starting another round.
    co_await transmit(std::move(path), std::move(body), std::move(label), token);
}

Task<void> DeviceSignedTransport::transmit(QString path, QByteArray body, QString label,
                                           std::stop_token token) {
    const DeviceCredential key = co_await credential(token);
    // Taken anew on each call, as is the nonce, so a retry never repeats the values of the first
    // attempt.
    const QString timestamp = QString::number(Clock::shared().now().toSecsSinceEpoch());
    const QString nonce = newNonce();
    // The hash has to be taken before the body is moved into the request below; it covers the
    // exact bytes that are sent.
    const QString signature = hmacHex(key.secret, textToSign(path, timestamp, nonce, sha256Hex(body)));
    const auto url = hosts_.url(Host::backend, path);
    if (!url)
        throw SnapshotSyncError(SnapshotSyncError::Kind::network);
    HttpRequest request;
    request.method = QByteArrayLiteral("POST");
    request.url = *url;
    request.timeout = uploadTimeout;
    request.body = std::move(body);
    request.headers = {{"Content-Type", "application/json"},
                       {"X-Tavlin-Key", key.keyId.toUtf8()},
                       {"X-Tavlin-Timestamp", timestamp.toLatin1()},
                       {"X-Tavlin-Nonce", nonce.toLatin1()},
                       {"X-Tavlin-Signature", signature.toLatin1()}};
    HttpResponse response;
    try {
        response = co_await http_.send(std::move(request), token);
    } catch (const HttpError& error) {
        // A request that failed because the caller stopped it leaves here, and is neither logged
        // nor reported as a network error.
        throwIfStopped(token);
        qCCritical(logNetwork, "✕ 上报网络异常 %s %s", utf8(label).constData(),
                   utf8(error.message()).constData());
        throw SnapshotSyncError(SnapshotSyncError::Kind::network);
    }
    if (response.isSuccess()) {
        qCInfo(logNetwork, "✓ 上报 %d %s %lld B", response.status, utf8(label).constData(),
               qint64(response.body.size()));
        co_return;
    }
    // A 503 whose body is not an error body gets the code http_503. Likewise a bare 401 becomes
    // http_401, which send() does not answer with a new registration.
    const QString code =
        serverErrorCode(response.body).value_or(QStringLiteral("http_") + QString::number(response.status));
    qCCritical(logNetwork, "✕ 上报 HTTP %d %s %s %lld B", response.status, utf8(label).constData(),
               utf8(code).constData(), qint64(response.body.size()));
    throw SnapshotSyncError::http(response.status, code);
}

Task<DeviceCredential> DeviceSignedTransport::credential(std::stop_token token) {
    if (auto stored = co_await keychain_.loadCredential(token))
        co_return std::move(*stored);
    // A second registration while one is in flight would leave two keys for one device.
    if (isRegistering_)
        throw SnapshotSyncError(SnapshotSyncError::Kind::registerFailed);
    co_return co_await registerDevice(token);
}

Task<DeviceCredential> DeviceSignedTransport::registerDevice(std::stop_token token) {
    // Lives in the coroutine's frame, so the flag stays set across the request and the saving of
    // the key, and is cleared on return and on a throw alike.
    RegistrationFlag registering(isRegistering_);
    const auto url = hosts_.url(Host::backend, QStringLiteral("/api/device/register"));
    if (!url)
        throw SnapshotSyncError(SnapshotSyncError::Kind::network);
    HttpResponse response;
    try {
        response = co_await http_.post(*url, json::encode(DeviceRegisterBody{}), "application/json", token,
                                       registrationTimeout);
    } catch (const HttpError& error) {
        throwIfStopped(token);
        qCCritical(logNetwork, "✕ 设备注册网络异常 %s", utf8(error.message()).constData());
        throw SnapshotSyncError(SnapshotSyncError::Kind::network);
    }
    if (!response.isSuccess()) {
        const QString code = serverErrorCode(response.body).value_or(QStringLiteral("register_failed"));
        qCCritical(logNetwork, "✕ 设备注册失败 HTTP %d %s", response.status, utf8(code).constData());
        throw SnapshotSyncError::http(response.status, code);
    }
    auto issued = json::decode<DeviceRegisterResponse>(response.body);
    if (!issued)
        throw SnapshotSyncError(SnapshotSyncError::Kind::registerFailed);
    // Saving is tried only for a usable key, and a failed save fails the registration: the key is
    // not handed out for signing unless it was also stored for later uploads.
    DeviceCredential fresh{issued->key_id, issued->secret};
    // A key id that could not travel in a header is refused rather than stored.
    if (!fresh.isUsable() || !co_await keychain_.saveCredential(fresh, token))
        throw SnapshotSyncError(SnapshotSyncError::Kind::registerFailed);
    co_return fresh;
}

} // namespace tavlin
