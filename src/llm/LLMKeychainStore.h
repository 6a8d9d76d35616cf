// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The API keys of the LLM accounts, one keyring item per account under one service. The account name is
// the account's id (the legacy single key is kept under the provider's id). Keys are stored trimmed and
// never anywhere but the keyring.

#include "core/Expected.h"
#include "core/Task.h"
#include "platform/Keychain.h"

#include <QString>
#include <optional>

namespace tavlin {

// Where the items live: the desktop keyring, or in tests a keyring that can be made to fail.
struct LLMKeyringBackend {
    decltype(&Keychain::read) read = &Keychain::read;
    decltype(&Keychain::write) write = &Keychain::write;
    decltype(&Keychain::remove) remove = &Keychain::remove;
};

class LLMKeychainStore {
public:
    using Backend = LLMKeyringBackend;
    static inline const QString service = QStringLiteral("com.qv7.TavlinOnline.llm");

    explicit LLMKeychainStore(Backend backend = {})
        : backend_(backend) {}

    // Nothing when no item is stored, it is empty, or the keyring can't be asked.
    Task<std::optional<QString>> read(QString account) const;
    // The stored key, nothing when none is stored, or the keyring's error when it could not say.
    Task<Expected<std::optional<QString>, KeychainError>> readStored(QString account) const;
    // Stores the trimmed key in place of the one before, which stays as it was when the keyring fails.
    // A blank key removes the item.
    Task<Expected<void, KeychainError>> write(QString key, QString account) const;
    // Removing an item that is not there succeeds.
    Task<Expected<void, KeychainError>> remove(QString account) const;

private:
    Backend backend_;
};

} // namespace tavlin
