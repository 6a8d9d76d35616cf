// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The account editor's Save and Test follow the key: a typed key, a stored one, or the one the keyring could
// not give back, which is then kept as it is.

#include "ui/settings/LLMAccountEditorSheet.h"

#include "core/Completion.h"
#include "llm/LLMKeychainStore.h"
#include "platform/HttpClient.h"
#include "tests/support/RunTask.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Both variables steer readKey, which captures nothing. A test sets them before it builds an
// editor; a failure, when set, wins over storedKey.
std::optional<KeychainError::Kind> keyringFailure;
QString storedKey;

Task<Expected<QString, KeychainError>> readKey(QString, QString, std::stop_token) {
    if (keyringFailure)
        co_return Unexpected{KeychainError{*keyringFailure, {}}};
    co_return QString(storedKey);
}

// A read that answers only when the test says so.
std::optional<Completion<Expected<QString, KeychainError>>::Resolver> pendingRead;

// Publishes the resolver before it suspends, so the test can answer through pendingRead whenever
// it likes. A second read would replace the resolver of the first, so one read at a time is
// expected.
Task<Expected<QString, KeychainError>> heldRead(QString, QString, std::stop_token token) {
    Completion<Expected<QString, KeychainError>> answer(token);
    pendingRead = answer.resolver();
    co_return co_await answer;
}

LLMAccount storedAccount() {
    LLMAccount account;
    account.id = QUuid::createUuid();
    account.providerRaw = llmProvider::rawValue(LLMProvider::openAI);
    account.baseURL = QStringLiteral("https://api.example.test/v1");
    account.model = QStringLiteral("model");
    return account;
}

// called is needed beside key: a save that leaves the stored key alone passes no key, which would
// otherwise look the same as no save at all.
struct Saved {
    bool called = false;
    std::optional<QString> key;
};

} // namespace

// Three outcomes of the read: a stored key is loaded and saved again; a missing one blocks Save
// and Test until a key is typed; a denied one allows both and saves without a key.
TEST(LLMAccountEditorSheet, SaveAndTestWaitForAKeyAndKeepOnlyAKeyThatCouldNotBeRead) {
    LLMKeychainStore keychain{LLMKeyringBackend{.read = &readKey}};
    HttpClient http;
    LLMAccount account;
    account.id = QUuid::createUuid();
    account.providerRaw = llmProvider::rawValue(LLMProvider::openAI);
    account.baseURL = QStringLiteral("https://api.example.test/v1");
    account.model = QStringLiteral("model");
    struct Case {
        std::optional<KeychainError::Kind> failure;
        QString stored;
        bool canSave;
        std::optional<QString> savedKey;
    };
    // In the last row nullopt as the saved key tells the receiver to leave the keyring entry as it
    // is. An empty string there would be a different answer, which the comparison of optionals
    // would catch.
    const Case cases[] = {
        {std::nullopt, QStringLiteral("sk-stored"), true, QStringLiteral("sk-stored")},
        {KeychainError::Kind::notFound, {}, false, std::nullopt},
        {KeychainError::Kind::denied, {}, true, std::nullopt},
    };
    for (const Case& c : cases) {
        // Set before the editor is constructed, since the editor reads the key on its own.
        keyringFailure = c.failure;
        storedKey = c.stored;
        Saved saved;
        LLMAccountEditorSheet editor(
            account,
            [&](const LLMAccount&, const std::optional<QString>& key) {
                saved.called = true;
                saved.key = key;
            },
            keychain, http);
        auto* save = editor.findChild<QAbstractButton*>(QStringLiteral("saveAccount"));
        auto* test = editor.findChild<QAbstractButton*>(QStringLiteral("testConnection"));
        // The read is a coroutine, so its result is let in before the buttons are judged.
        test::drainEvents();
        EXPECT_EQ(save->isEnabled(), c.canSave) << c.stored.toStdString();
        EXPECT_EQ(test->isEnabled(), c.canSave);
        EXPECT_EQ(editor.keepsStoredKey(), c.failure == KeychainError::Kind::denied);
        if (c.canSave) {
            save->click();
            ASSERT_TRUE(saved.called);
            EXPECT_EQ(saved.key, c.savedKey);
            // Just the case without a stored key goes on to the typing below.
            continue;
        }
        auto* key = editor.findChild<QLineEdit*>(QStringLiteral("apiKey"));
        // The blanks around the key must not be saved: " sk-typed " arrives as "sk-typed".
        QTest::keyClicks(key, QStringLiteral(" sk-typed "));
        EXPECT_TRUE(save->isEnabled());
        save->click();
        EXPECT_EQ(saved.key, QStringLiteral("sk-typed"));
    }
}

TEST(LLMAccountEditorSheet, AKeyTypedWhileTheStoredOneIsReadWinsOverTheRead) {
    LLMKeychainStore keychain{LLMKeyringBackend{.read = &heldRead}};
    HttpClient http;
    // Both kinds of answer could do harm when they come late: a key could overwrite the typed one,
    // and a denial could make the save keep the stored one.
    const Expected<QString, KeychainError> answers[] = {
        QStringLiteral("sk-stored"), Unexpected{KeychainError{KeychainError::Kind::denied, {}}}};
    for (const auto& answer : answers) {
        Saved saved;
        LLMAccountEditorSheet editor(
            storedAccount(),
            [&](const LLMAccount&, const std::optional<QString>& key) {
                saved.called = true;
                saved.key = key;
            },
            keychain, http);
        auto* key = editor.findChild<QLineEdit*>(QStringLiteral("apiKey"));
        QTest::keyClicks(key, QStringLiteral("sk-typed"));
        // Proves that a read is still open at this point, so the typing really came before the
        // answer.
        ASSERT_TRUE(pendingRead);
        pendingRead->resolve(answer);
        test::drainEvents();
        EXPECT_EQ(key->text(), QStringLiteral("sk-typed"));
        editor.findChild<QAbstractButton*>(QStringLiteral("saveAccount"))->click();
        ASSERT_TRUE(saved.called);
        EXPECT_EQ(saved.key, QStringLiteral("sk-typed"));
        // Without the reset the check in the next round would pass on the old resolver, even if
        // the new editor had never started a read.
        pendingRead.reset();
    }
}

TEST(LLMAccountEditorSheet, TheAddressAndModelShowTheProvidersDefaultsFromTheStart) {
    LLMKeychainStore keychain{LLMKeyringBackend{.read = &readKey}};
    HttpClient http;
    // Once without an account, where the editor has to start with a provider itself, and once with
    // a stored one. The placeholders are read before any event is handled, so the constructor must
    // have set them.
    for (const auto& account : {std::optional<LLMAccount>(), std::optional(storedAccount())}) {
        LLMAccountEditorSheet editor(
            account, [](const LLMAccount&, const std::optional<QString>&) {}, keychain, http);
        EXPECT_EQ(editor.findChild<QLineEdit*>(QStringLiteral("baseURL"))->placeholderText(),
                  llmProvider::defaultBaseURL(LLMProvider::openAI));
        EXPECT_EQ(editor.findChild<QLineEdit*>(QStringLiteral("model"))->placeholderText(),
                  llmProvider::defaultModel(LLMProvider::openAI));
        // Gives the pending key read a chance to finish while the editor still exists.
        test::drainEvents();
    }
}
