// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "backend/KeychainStore.h"

#include "core/JsonCodec.h"
#include "platform/Keychain.h"

#include <QUuid>

namespace tavlin {

// Keeps the backend link's credential and the device id as text items behind SecretItems, whose
// implementation here passes each call on to the keyring. The credential is stored as JSON:
// saveCredential encodes it, while loadCredential decodes it and then asks isUsable, so text that
// decodes well can still be turned away. A failed read and a missing item both come back as
// nullopt, so a caller cannot tell them apart.
bool DeviceCredential::isUsable() const {
    for (const QChar character : keyId)
        if (character.category() == QChar::Other_Control)
            return false;
    return true;
}

Task<std::optional<QString>> KeyringSecretItems::load(QString account, std::stop_token token) {
    auto read = co_await Keychain::read(service, std::move(account), token);
    if (!read)
        co_return std::nullopt;
    co_return std::move(read).value();
}

Task<bool> KeyringSecretItems::save(QString account, QString value, std::stop_token token) {
    // Deleting first replaces an earlier item rather than adding a second one beside it.
    [[maybe_unused]] const auto removed = co_await Keychain::remove(service, account, token);
    // The delete above took a copy of the account because the name is still needed here; only this
    // last use may move it away.
    const auto written = co_await Keychain::write(service, std::move(account), std::move(value), token);
    // The write alone decides the answer. A first save has nothing to delete, so the outcome of
    // the delete says nothing about success.
    co_return written.hasValue();
}

Task<void> KeyringSecretItems::remove(QString account, std::stop_token token) {
    // A refused delete leaves nothing to act on: the next save replaces the item all the same.
    [[maybe_unused]] const auto removed = co_await Keychain::remove(service, std::move(account), token);
}

KeychainStore::KeychainStore(SecretItems& items)
    : items_(items) {}

Task<std::optional<DeviceCredential>> KeychainStore::loadCredential(std::stop_token token) {
    const auto stored = co_await items_.load(credentialAccount, token);
    if (!stored)
        co_return std::nullopt;
    auto decoded = json::decode<DeviceCredential>(stored->toUtf8());
    if (!decoded || !decoded->isUsable())
        co_return std::nullopt;
    co_return std::move(decoded).value();
}

Task<bool> KeychainStore::saveCredential(DeviceCredential credential, std::stop_token token) {
    co_return co_await items_.save(credentialAccount, QString::fromUtf8(json::encode(credential)), token);
}

Task<void> KeychainStore::deleteCredential(std::stop_token token) {
    co_await items_.remove(credentialAccount, token);
}

Task<QString> KeychainStore::deviceId(std::stop_token token) {
    // An item that is present but empty counts as none and is replaced below, so the id handed out
    // has text in it.
    if (auto stored = co_await items_.load(deviceIdAccount, token); stored && !stored->isEmpty())
        co_return *stored;
    const QString fresh = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    co_await items_.save(deviceIdAccount, fresh, token);
    co_return fresh;
}

} // namespace tavlin

TAVLIN_JSON_INSTANTIATE(tavlin::DeviceCredential);
