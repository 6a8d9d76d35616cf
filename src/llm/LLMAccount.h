// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A user's LLM provider account, and the flat configuration one LLM call works from. The account list is
// kept by LLMAccountStore; each account's key lives in the keyring, never in the account's JSON.

#include "core/Task.h"
#include "llm/LLMProvider.h"

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <boost/describe/class.hpp>

namespace tavlin {

class Defaults;
class LLMKeychainStore;

struct LLMAccount {
    QUuid id;
    QString providerRaw; // kept as text, so an id this build does not know is written back unchanged
    QString baseURL;
    QString model; // the deployment name for Azure OpenAI
    bool isEnabled = true;
    QDateTime createdAt;

    // The keyring account name of its key: the upper-case id.
    QString keyName() const { return keyNameFor(id); }
    static QString keyNameFor(const QUuid& id);
    bool operator==(const LLMAccount&) const = default;
};
BOOST_DESCRIBE_STRUCT(LLMAccount, (), (id, providerRaw, baseURL, model, isEnabled, createdAt))

struct LLMConfiguration {
    LLMProvider provider = LLMProvider::openAI;
    QString baseURL;
    QString model;
    QString apiKey; // empty when none is stored

    // A key is there, or the provider works without one. When false, callers take their path without
    // the LLM and send nothing.
    bool isUsable() const;
    bool operator==(const LLMConfiguration&) const = default;

    // The single configuration of older releases: three settings and a key stored under the provider's
    // id. Missing settings give the provider's defaults.
    static inline const QString legacyProviderKey = QStringLiteral("tavlin.aiEngine.provider");
    static inline const QString legacyBaseURLKey = QStringLiteral("tavlin.aiEngine.baseURL");
    static inline const QString legacyModelKey = QStringLiteral("tavlin.aiEngine.model");
    static Task<LLMConfiguration> current(const Defaults& defaults, const LLMKeychainStore& keychain);
};

} // namespace tavlin
