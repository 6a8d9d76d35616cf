// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// "AI Engine": the LLM accounts with their model and masked key, a switch each, an editor to add or change
// one, and "Auto Review". The list is read afresh whenever the section is shown and after each change.

#include "core/Expected.h"
#include "core/TaskScope.h"
#include "llm/LLMAccount.h"
#include "platform/Keychain.h"

#include <QHash>
#include <QWidget>

namespace tavlin {

namespace kit {
template <class T>
class Bound;
}

class AutoAuditSetting;
class HttpClient;
class LLMAccountStore;
class LLMKeychainStore;

class AIEngineSettingsSection : public QWidget {
    Q_OBJECT
public:
    AIEngineSettingsSection(LLMAccountStore& store, const LLMKeychainStore& keychain, HttpClient& http,
                            AutoAuditSetting& autoAudit, QWidget* parent = nullptr);

    // "••••" and the key's last four characters.
    static QString keyPreview(const QString& key);

    struct Shown {
        std::vector<LLMAccount> accounts;
        QHash<QUuid, QString> keyPreviews;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    const Shown& shown() const { return shown_; }

Q_SIGNALS:
    void reloaded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload();
    void openEditor(std::optional<LLMAccount> account);
    void runThenReload(std::function<Task<void>()> change);
    void runThenReload(std::function<Task<Expected<void, KeychainError>>()> change);

    LLMAccountStore& store_;
    const LLMKeychainStore& keychain_;
    HttpClient& http_;
    AutoAuditSetting& autoAudit_;
    kit::Bound<Shown>* list_;
    Shown shown_;
    TaskScope work_;
};

} // namespace tavlin
