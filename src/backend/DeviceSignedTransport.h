// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The one way the program writes to its backend: a POST of bytes already encoded, signed with the device
// credential. A device without a credential registers first; when the backend no longer knows the key, the
// credential is forgotten and the request is tried once more after a new registration. While crowd sharing
// is off nothing is sent at all. No log line carries the key id, the secret, a signature or a body.
//
// A serialized service on the GUI thread: it gives way while a request is in flight.

#include "core/Task.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <stop_token>

namespace tavlin {

class CrowdShareSetting;
class Hosts;
class HttpClient;
class KeychainStore;
struct DeviceCredential;

class DeviceSignedTransport {
public:
    // Sends nothing while `sharing` is off.
    DeviceSignedTransport(HttpClient& http, const Hosts& hosts, KeychainStore& keychain,
                          const CrowdShareSetting& sharing);

    // `path` begins with "/" and has no query; `label` serves the log only. Returns once the backend
    // answered 2xx. Throws SnapshotSyncError or Cancelled.
    Task<void> send(QString path, QByteArray body, QString label, std::stop_token token);

    // Lower-case hex of the SHA-256 of the bytes.
    static QString sha256Hex(QByteArrayView bytes);
    // Lower-case hex of the HMAC-SHA256 of the message's UTF-8 bytes, keyed with the secret's UTF-8 bytes
    // as they are.
    static QString hmacHex(const QString& secret, const QString& message);
    // The five lines that are signed: method, path, timestamp, nonce and body hash.
    static QString textToSign(const QString& path, const QString& timestamp, const QString& nonce,
                              const QString& bodyHash);

    bool isRegistering() const { return isRegistering_; }

private:
    Task<void> transmit(QString path, QByteArray body, QString label, std::stop_token token);
    Task<DeviceCredential> credential(std::stop_token token);
    Task<DeviceCredential> registerDevice(std::stop_token token);

    HttpClient& http_;
    const Hosts& hosts_;
    KeychainStore& keychain_;
    const CrowdShareSetting& sharing_;
    bool isRegistering_ = false;
};

} // namespace tavlin
