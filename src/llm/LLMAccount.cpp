// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "llm/LLMAccount.h"

#include "core/JsonCodec.h"
#include "llm/LLMKeychainStore.h"
#include "platform/Defaults.h"

// Names the keyring entries of accounts, decides whether a configuration can be used, and rebuilds
// the older single configuration from settings and keyring. LLMAccountStore migrates from that
// configuration and falls back to it when no account is enabled.
TAVLIN_JSON_INSTANTIATE(tavlin::LLMAccount);
TAVLIN_JSON_INSTANTIATE(std::vector<tavlin::LLMAccount>);

namespace tavlin {

QString LLMAccount::keyNameFor(const QUuid& id) {
    // Writing, reading and removing a key all go through this form; changing it would cut accounts
    // off from their stored keys.
    return id.toString(QUuid::WithoutBraces).toUpper();
}

bool LLMConfiguration::isUsable() const {
    return !apiKey.trimmed().isEmpty() || !llmProvider::requiresAPIKey(provider);
}

Task<LLMConfiguration> LLMConfiguration::current(const Defaults& defaults, const LLMKeychainStore& keychain) {
    LLMConfiguration configuration;
    configuration.provider =
        llmProvider::fromStoredId(defaults.text(legacyProviderKey).value_or(QStringLiteral("openai")));
    // Only an empty setting falls back; a blank one is used as it stands.
    configuration.baseURL = defaults.text(legacyBaseURLKey).value_or(QString());
    if (configuration.baseURL.isEmpty())
        configuration.baseURL = llmProvider::defaultBaseURL(configuration.provider);
    configuration.model = defaults.text(legacyModelKey).value_or(QString());
    if (configuration.model.isEmpty())
        configuration.model = llmProvider::defaultModel(configuration.provider);
    const LLMProvider provider = configuration.provider;
    // Looked up under the resolved provider's id, so an absent provider setting reads the key of
    // the default one.
    configuration.apiKey = (co_await keychain.read(llmProvider::rawValue(provider))).value_or(QString());
    co_return configuration;
}

} // namespace tavlin
