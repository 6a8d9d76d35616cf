// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The user's LLM accounts and the round-robin choice among the enabled ones. Every LLM call asks
// nextConfiguration() right before it sends, so successive calls take turns. The list is JSON in the
// user defaults, oldest first; keys are in the keyring. Nothing is cached, so a change in Settings is
// seen by the very next call. On first use the single configuration of older releases becomes an
// account. GUI thread; each operation finishes its defaults work before it waits on the keyring.

#include "core/Expected.h"
#include "core/Task.h"
#include "llm/LLMAccount.h"
#include "platform/Keychain.h"
#include "platform/StoredRecord.h"

#include <QString>
#include <QUuid>
#include <vector>

namespace tavlin {

class Defaults;
class LLMKeychainStore;

class LLMAccountStore {
public:
    static inline const QString accountsKey = QStringLiteral("tavlin.aiEngine.accounts");
    static inline const QString cursorKey = QStringLiteral("tavlin.aiEngine.accountCursor");

    LLMAccountStore(Defaults& defaults, const LLMKeychainStore& keychain);

    // Oldest first.
    Task<std::vector<LLMAccount>> accounts();
    // Adds the account, or replaces the one with its id, and stores its key (a blank key removes it; no
    // key leaves the stored one as it is). Fails when the keyring could not store or remove the key; a key
    // stored before is then kept. Fails too (kind failed) when the list could not be saved: the account is
    // then not stored and neither is its key.
    Task<Expected<void, KeychainError>> save(LLMAccount account, std::optional<QString> apiKey);
    // An id that is not in the list changes nothing.
    Task<void> setEnabled(bool enabled, QUuid id);
    // Removes the account and its key; fails when the keyring could not delete the key, or when the list
    // could not be saved, and then the account keeps its key.
    Task<Expected<void, KeychainError>> remove(QUuid id);
    // The next enabled account's configuration, or the legacy one when none is enabled. Never fails;
    // whether it can be used is the caller's isUsable() test.
    Task<LLMConfiguration> nextConfiguration();

private:
    // Oldest first; nothing when what is stored cannot be read, which the next write sets aside.
    std::vector<LLMAccount> readAccounts();
    Task<void> migrateLegacyIfNeeded();

    Defaults& defaults_;
    StoredRecord<std::vector<LLMAccount>> stored_;
    const LLMKeychainStore& keychain_;
};

} // namespace tavlin
