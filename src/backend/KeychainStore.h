// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The backend link's two items in the keyring: the device credential the backend issued at registration,
// and the device's own stable id. Only the signed transport touches the credential and only the snapshot
// upload the id. Neither the secret nor anything made from it is ever logged.

#include "core/Task.h"

#include <QString>
#include <boost/describe/class.hpp>
#include <optional>
#include <stop_token>

namespace tavlin {

struct DeviceCredential {
    QString keyId;  // sent in clear as the key header of every signed request
    QString secret; // only ever the key of the signature

    // A key id with a control character could not travel in a header, so such a credential is unusable.
    bool isUsable() const;

    friend bool operator==(const DeviceCredential&, const DeviceCredential&) = default;
};
BOOST_DESCRIBE_STRUCT(DeviceCredential, (), (keyId, secret))

// Look up, store and delete one item of the link's service by account name. Any failure to read counts as
// absent; a failed store says so; deleting what is not there is no failure.
class SecretItems {
public:
    virtual ~SecretItems() = default;
    virtual Task<std::optional<QString>> load(QString account, std::stop_token token) = 0;
    virtual Task<bool> save(QString account, QString value, std::stop_token token) = 0;
    virtual Task<void> remove(QString account, std::stop_token token) = 0;
};

// The desktop keyring, under the service "com.qv7.TavlinOnline.snapshot".
class KeyringSecretItems final : public SecretItems {
public:
    static inline const QString service = QStringLiteral("com.qv7.TavlinOnline.snapshot");

    Task<std::optional<QString>> load(QString account, std::stop_token token) override;
    Task<bool> save(QString account, QString value, std::stop_token token) override;
    Task<void> remove(QString account, std::stop_token token) override;
};

class KeychainStore {
public:
    static inline const QString credentialAccount = QStringLiteral("device");
    static inline const QString deviceIdAccount = QStringLiteral("device-id");

    explicit KeychainStore(SecretItems& items);

    // Absent when nothing is stored, the item does not decode, or the credential is not usable.
    Task<std::optional<DeviceCredential>> loadCredential(std::stop_token token = {});
    Task<bool> saveCredential(DeviceCredential credential, std::stop_token token = {});
    Task<void> deleteCredential(std::stop_token token = {});
    // The stored id whatever its form; a new lower-case UUID when none is stored. Never fails: an id that
    // could not be stored lives for this call only.
    Task<QString> deviceId(std::stop_token token = {});

private:
    SecretItems& items_;
};

} // namespace tavlin
