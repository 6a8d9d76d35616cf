// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "llm/LLMAccountStore.h"

#include "core/Clock.h"
#include "core/Json.h"
#include "language/Localized.h"
#include "llm/LLMKeychainStore.h"
#include "platform/Defaults.h"

#include <algorithm>

namespace tavlin {

LLMAccountStore::LLMAccountStore(Defaults& defaults, const LLMKeychainStore& keychain)
    : defaults_(defaults)
    , stored_(defaults, accountsKey)
    , keychain_(keychain) {}

std::vector<LLMAccount> LLMAccountStore::readAccounts() {
    std::vector<LLMAccount> accounts = stored_.read().value_or(std::vector<LLMAccount>{});
    std::stable_sort(accounts.begin(), accounts.end(),
                     [](const LLMAccount& a, const LLMAccount& b) { return a.createdAt < b.createdAt; });
    return accounts;
}

namespace {

KeychainError listNotSaved() {
    return {KeychainError::Kind::failed,
            localized("The account could not be saved, so its key was not stored.")};
}

} // namespace

// Any value under the accounts key, even one that can't be read, means the migration has run. The empty
// list is written before the keyring is asked, so that a call arriving meanwhile does not migrate again.
Task<void> LLMAccountStore::migrateLegacyIfNeeded() {
    if (stored_.exists())
        co_return;
    stored_.write({});
    const LLMConfiguration legacy = co_await LLMConfiguration::current(defaults_, keychain_);
    if (legacy.apiKey.trimmed().isEmpty())
        co_return;
    LLMAccount account{
        QUuid::createUuid(),  llmProvider::rawValue(legacy.provider), legacy.baseURL, legacy.model, true,
        Clock::shared().now()};
    // Without its key the account would shadow the legacy configuration, which still works: it is only
    // added once the key is stored under it.
    if (!co_await keychain_.write(legacy.apiKey, account.keyName()))
        co_return;
    std::vector<LLMAccount> accounts = readAccounts();
    accounts.push_back(account);
    if (!co_await stored_.writeWhenSaved(accounts))
        (void)co_await keychain_.remove(account.keyName());
}

Task<std::vector<LLMAccount>> LLMAccountStore::accounts() {
    co_await migrateLegacyIfNeeded();
    co_return readAccounts();
}

Task<Expected<void, KeychainError>> LLMAccountStore::save(LLMAccount account, std::optional<QString> apiKey) {
    co_await migrateLegacyIfNeeded();
    std::vector<LLMAccount> accounts = readAccounts();
    const auto same = std::find_if(accounts.begin(), accounts.end(),
                                   [&](const LLMAccount& stored) { return stored.id == account.id; });
    if (same != accounts.end())
        *same = account;
    else
        accounts.push_back(account);
    if (!co_await stored_.writeWhenSaved(accounts))
        co_return Unexpected{listNotSaved()};
    if (!apiKey)
        co_return Expected<void, KeychainError>();
    co_return co_await keychain_.write(*apiKey, account.keyName());
}

Task<void> LLMAccountStore::setEnabled(bool enabled, QUuid id) {
    co_await migrateLegacyIfNeeded();
    std::vector<LLMAccount> accounts = readAccounts();
    const auto found = std::find_if(accounts.begin(), accounts.end(),
                                    [&](const LLMAccount& stored) { return stored.id == id; });
    if (found == accounts.end())
        co_return;
    found->isEnabled = enabled;
    stored_.write(accounts);
}

Task<Expected<void, KeychainError>> LLMAccountStore::remove(QUuid id) {
    std::vector<LLMAccount> accounts = readAccounts();
    std::erase_if(accounts, [&](const LLMAccount& stored) { return stored.id == id; });
    // An account still listed keeps its key.
    if (!co_await stored_.writeWhenSaved(accounts))
        co_return Unexpected{
            KeychainError{KeychainError::Kind::failed, localized("The account could not be removed.")}};
    co_return co_await keychain_.remove(LLMAccount::keyNameFor(id));
}

Task<LLMConfiguration> LLMAccountStore::nextConfiguration() {
    co_await migrateLegacyIfNeeded();
    std::vector<LLMAccount> enabled = readAccounts();
    std::erase_if(enabled, [](const LLMAccount& account) { return !account.isEnabled; });
    if (enabled.empty())
        co_return co_await LLMConfiguration::current(defaults_, keychain_);

    // The cursor moves on before the keyring is asked, so calls that overlap still take turns.
    const auto count = static_cast<qint64>(enabled.size());
    const qint64 cursor = std::max<qint64>(defaults_.integer(cursorKey).value_or(0), 0);
    const qint64 index = cursor % count;
    defaults_.setInteger(cursorKey, index + 1);
    const LLMAccount chosen = enabled[static_cast<std::size_t>(index)];

    LLMConfiguration configuration{
        llmProvider::fromStoredId(chosen.providerRaw), chosen.baseURL, chosen.model, {}};
    configuration.apiKey = (co_await keychain_.read(chosen.keyName())).value_or(QString());
    co_return configuration;
}

} // namespace tavlin
