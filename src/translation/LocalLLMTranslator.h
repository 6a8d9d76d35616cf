// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Translation by an LLM that runs on this computer: the first enabled account whose address is a
// loopback one. A hosted provider is never asked, so the text stays on the device, and the accounts'
// round-robin turn is not moved.

#include "core/Task.h"
#include "llm/LLMAccount.h"

#include <QString>
#include <optional>
#include <stop_token>

namespace tavlin {

class HttpClient;
class LLMAccountStore;
class LLMKeychainStore;

class LocalLLMTranslator {
public:
    LocalLLMTranslator(LLMAccountStore& accounts, const LLMKeychainStore& keychain, HttpClient& http);

    // Whether an address names this computer: localhost, or a loopback IPv4 or IPv6 address.
    static bool isOnThisComputer(const QString& baseURL);
    // The English name of an interface language ("German", "Chinese (Simplified)"), for the prompt.
    static QString languageName(const QString& code);

    Task<std::optional<LLMConfiguration>> localConfiguration(std::stop_token token) const;
    // Throws TranslationError (noTranslator when no local account is there), or Cancelled.
    Task<QString> translate(QString text, QString target, std::stop_token token) const;

private:
    LLMAccountStore* accounts_;
    const LLMKeychainStore* keychain_;
    HttpClient* http_;
};

} // namespace tavlin
