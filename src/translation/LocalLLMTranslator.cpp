// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "translation/LocalLLMTranslator.h"

#include "llm/LLMAccountStore.h"
#include "llm/LLMClient.h"
#include "llm/LLMClientError.h"
#include "llm/LLMKeychainStore.h"
#include "platform/HttpClient.h"
#include "translation/TranslationError.h"

#include <QHostAddress>
#include <QLocale>
#include <QUrl>

namespace tavlin {

namespace {

// Finds an enabled account whose address is on this computer and has its model translate one text.
// translate() asks localConfiguration() for a usable account; that method tests addresses with
// isOnThisComputer() and reads an API key only for an account that passes. The prompt names the
// target in English through languageName(), and the reply must be non-empty, different from the
// source and complete before it is returned.
constexpr int maxTokens = 4096;
constexpr double temperature = 0.1;

QString effectiveBaseURL(const LLMAccount& account) {
    // A blank or whitespace-only address falls back to the provider's default, and the account is
    // then judged by that default.
    const QString stored = account.baseURL.trimmed();
    return stored.isEmpty() ? llmProvider::defaultBaseURL(llmProvider::fromStoredId(account.providerRaw))
                            : stored;
}

QString systemPrompt(const QString& target) {
    return QStringLiteral("You are a translator. Translate the user's message into %1. Keep every line "
                          "break where it is. Reply with the translation alone: no notes, no quotes, no "
                          "explanation.")
        .arg(LocalLLMTranslator::languageName(target));
}

} // namespace

LocalLLMTranslator::LocalLLMTranslator(LLMAccountStore& accounts, const LLMKeychainStore& keychain,
                                       HttpClient& http)
    : accounts_(&accounts)
    , keychain_(&keychain)
    , http_(&http) {}

bool LocalLLMTranslator::isOnThisComputer(const QString& baseURL) {
    const QUrl url(baseURL.trimmed());
    // The scheme must be written out: "localhost:8080" parses with "localhost" as its scheme and
    // is refused.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    // The leading dot matters: "api.localhost" passes, "mylocalhost" does not.
    if (host == QLatin1String("localhost") || host.endsWith(QLatin1String(".localhost")))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString LocalLLMTranslator::languageName(const QString& code) {
    // QLocale's language name is plain "Chinese" for both scripts, so these two codes are settled
    // before it is asked.
    if (code == QLatin1String("zh-Hans"))
        return QStringLiteral("Chinese (Simplified)");
    if (code == QLatin1String("zh-Hant"))
        return QStringLiteral("Chinese (Traditional)");
    const QLocale locale(code);
    // QLocale turns a code it does not know into the C locale; the code itself then goes into the
    // prompt.
    if (locale.language() == QLocale::C)
        return code;
    return QLocale::languageToString(locale.language());
}

Task<std::optional<LLMConfiguration>> LocalLLMTranslator::localConfiguration(std::stop_token token) const {
    const std::vector<LLMAccount> accounts = co_await accounts_->accounts();
    throwIfStopped(token);
    for (const LLMAccount& account : accounts) {
        if (!account.isEnabled)
            continue;
        const QString baseURL = effectiveBaseURL(account);
        if (!isOnThisComputer(baseURL))
            continue;
        LLMConfiguration configuration{
            llmProvider::fromStoredId(account.providerRaw), baseURL, account.model, {}};
        configuration.apiKey = (co_await keychain_->read(account.keyName())).value_or(QString());
        throwIfStopped(token);
        // A local account that is not usable is passed over, and the next one gets its turn.
        if (configuration.isUsable())
            co_return configuration;
    }
    co_return std::nullopt;
}

Task<QString> LocalLLMTranslator::translate(QString text, QString target, std::stop_token token) const {
    const auto configuration = co_await localConfiguration(token);
    if (!configuration)
        throw TranslationError(TranslationError::Kind::noTranslator, QStringLiteral("no local LLM"));
    const LLMClient client(*configuration, *http_);
    LLMCompletion answer;
    try {
        answer = co_await client.send(
            {{LLMChatMessage::Role::system, systemPrompt(target)}, {LLMChatMessage::Role::user, text}},
            maxTokens, temperature, token);
    } catch (const LLMClientError& error) {
        throw TranslationError(TranslationError::Kind::engineFailed, QString::fromUtf8(error.what()));
    }
    // Both sides are compared trimmed, so " Hello " answered with "Hello" still counts as an echo.
    QString translated = answer.text.trimmed();
    // An echo of the source is no translation, and a cut answer is not the whole text.
    if (translated.isEmpty() || translated == text.trimmed() || answer.truncated)
        throw TranslationError(TranslationError::Kind::emptyAnswer);
    co_return translated;
}

} // namespace tavlin
