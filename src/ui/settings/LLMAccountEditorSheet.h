// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// "Add Configuration" / "Edit Configuration": one LLM account's provider, address, model, key and switch,
// with a one-token connection test. It stores nothing: Save hands the account and its trimmed key to the
// opener and closes; Cancel closes and discards.

#include "core/TaskScope.h"
#include "llm/LLMAccount.h"

#include <QWidget>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;

namespace tavlin {

class HttpClient;
class LLMKeychainStore;

namespace kit {
template <class T>
class Bound;
class KitButton;
class Sheet;
class SwitchView;
} // namespace kit

class LLMAccountEditorSheet : public QWidget {
    Q_OBJECT
public:
    // No key: the one stored for the account stays as it is (the field was never edited).
    using OnSave = std::function<void(const LLMAccount&, const std::optional<QString>& apiKey)>;

    // "Test Connection" reaches the account's engine through `http`.
    LLMAccountEditorSheet(std::optional<LLMAccount> account, OnSave onSave, const LLMKeychainStore& keychain,
                          HttpClient& http, QWidget* parent = nullptr);
    ~LLMAccountEditorSheet() override;
    // Shows a fresh editor as a sheet over the window of `anchor`.
    static kit::Sheet* present(QWidget* anchor, std::optional<LLMAccount> account, OnSave onSave,
                               const LLMKeychainStore& keychain, HttpClient& http);

    // Save and Test need an address and a model, and a key unless the provider runs without one: a typed
    // key, or the stored one when the keyring could not give it back.
    bool canSave() const;
    // The keyring failed to read the account's key and the field was left alone: saving keeps that key.
    bool keepsStoredKey() const;

    struct Connection {
        enum class Kind { idle, testing, success, failure };
        Kind kind = Kind::idle;
        QString message;
        friend bool operator==(const Connection&, const Connection&) = default;
    };

Q_SIGNALS:
    void dismissRequested();

private:
    QWidget* form();
    void pickProvider(LLMProvider provider);
    void save();
    void testConnection();
    void setConnection(Connection connection);
    void refreshButtons();

    std::optional<LLMAccount> account_;
    OnSave onSave_;
    HttpClient& http_;
    LLMProvider provider_;
    QComboBox* providerPicker_;
    QLineEdit* baseURL_;
    QLineEdit* model_;
    QLineEdit* apiKey_;
    kit::SwitchView* enabled_;
    kit::KitButton* save_;
    kit::KitButton* test_;
    kit::Bound<Connection>* status_;
    Connection connection_;
    std::uint64_t testGeneration_ = 0;
    // Set by typing or pasting: a key the keyring could not give back shows an empty field, which must
    // not replace the stored key unless the user changed it.
    bool keyEdited_ = false;
    bool keyReadFailed_ = false;
    TaskScope work_;
};

} // namespace tavlin
