// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Runs under tests/support/with-keyring: a private session bus with an unlocked gnome-keyring.
#include "llm/LLMAccountStore.h"

#include "llm/LLMKeychainStore.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/StorageStatus.h"
#include "tests/support/RefusingTable.h"
#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"

#include <QFile>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;

namespace {

const QString service = LLMKeychainStore::service;

Task<Expected<void, KeychainError>> refuseToStore(QString, QString, QString, std::stop_token) {
    co_return Unexpected{
        KeychainError{KeychainError::Kind::denied, QStringLiteral("The keyring refused access.")}};
}

LLMAccount account(LLMProvider provider, int secondsAfter2001, bool enabled = true) {
    return {QUuid::createUuid(),
            llmProvider::rawValue(provider),
            llmProvider::defaultBaseURL(provider),
            llmProvider::defaultModel(provider),
            enabled,
            QDateTime::fromSecsSinceEpoch(978307200 + secondsAfter2001, QTimeZone::utc())};
}

class LLMAccounts : public testing::Test {
protected:
    std::optional<QString> storedKey(const QString& name) {
        auto read = test::runTask(Keychain::read(service, name));
        return read ? std::optional(*read) : std::nullopt;
    }
    void storeKey(const QString& name, const QString& secret) {
        ASSERT_TRUE(test::runTask(Keychain::write(service, name, secret)).hasValue());
    }
    LLMConfiguration next() { return test::runTask(store.nextConfiguration()); }
    std::vector<LLMAccount> accounts() { return test::runTask(store.accounts()); }
    void save(const LLMAccount& saved, const QString& key) {
        ASSERT_TRUE(test::runTask(store.save(saved, key)).hasValue());
    }

    StorageStatus storage;
    Database database{test::TestHome::root() + QStringLiteral("/") +
                          QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".sqlite"),
                      storage};
    Defaults defaults{database};
    LLMKeychainStore keychain;
    LLMAccountStore store{defaults, keychain};
};

} // namespace

TEST_F(LLMAccounts, AFreshInstallWithoutALegacyKeyStartsEmpty) {
    const LLMConfiguration configuration = next();
    EXPECT_EQ(configuration,
              (LLMConfiguration{LLMProvider::openAI, QStringLiteral("https://api.openai.com/v1"),
                                QStringLiteral("gpt-4o-mini"), QString()}));
    EXPECT_FALSE(configuration.isUsable());
    EXPECT_EQ(defaults.bytes(LLMAccountStore::accountsKey), QByteArray("[]"));
}

TEST_F(LLMAccounts, TheLegacyConfigurationBecomesOneAccountOnce) {
    defaults.setText(LLMConfiguration::legacyProviderKey, QStringLiteral("anthropic"));
    storeKey(QStringLiteral("anthropic"), QStringLiteral("sk-ant-legacy"));
    const auto migrated = accounts();
    ASSERT_EQ(migrated.size(), 1u);
    EXPECT_EQ(migrated[0].providerRaw, QLatin1String("anthropic"));
    EXPECT_EQ(migrated[0].baseURL, QLatin1String("https://api.anthropic.com/v1"));
    EXPECT_EQ(migrated[0].model, QLatin1String("claude-sonnet-4-5"));
    EXPECT_TRUE(migrated[0].isEnabled);
    EXPECT_EQ(storedKey(migrated[0].keyName()), QStringLiteral("sk-ant-legacy"));
    EXPECT_EQ(next().apiKey, QStringLiteral("sk-ant-legacy"));
    EXPECT_EQ(storedKey(QStringLiteral("anthropic")), QStringLiteral("sk-ant-legacy")); // left in place
    EXPECT_EQ(accounts().size(), 1u);

    // A legacy id of the wrong case, and a blank base URL used as it stands.
    StorageStatus storage;
    Database other{test::TestHome::root() + QStringLiteral("/other.sqlite"), storage};
    Defaults legacy{other};
    legacy.setText(LLMConfiguration::legacyProviderKey, QStringLiteral("Gemini"));
    legacy.setText(LLMConfiguration::legacyBaseURLKey, QStringLiteral(" "));
    const auto configuration = test::runTask(LLMConfiguration::current(legacy, keychain));
    EXPECT_EQ(configuration.provider, LLMProvider::openAI);
    EXPECT_EQ(configuration.baseURL, QStringLiteral(" "));
    EXPECT_EQ(configuration.model, QStringLiteral("gpt-4o-mini"));
}

TEST_F(LLMAccounts, CallsTakeTurnsOverTheEnabledAccounts) {
    const LLMAccount older = account(LLMProvider::openAI, 100);
    const LLMAccount newer = account(LLMProvider::googleGemini, 200);
    const LLMAccount disabled = account(LLMProvider::anthropic, 150, false);
    save(newer, QStringLiteral("key-b"));
    save(older, QStringLiteral("  key-a\n"));
    save(disabled, QStringLiteral("key-c"));
    ASSERT_EQ(accounts(), (std::vector{older, disabled, newer})); // oldest first

    std::vector<QString> keys;
    std::vector<qint64> cursors;
    for (int call = 0; call < 4; ++call) {
        keys.push_back(next().apiKey);
        cursors.push_back(defaults.integer(LLMAccountStore::cursorKey).value_or(-1));
    }
    EXPECT_EQ(keys, (std::vector<QString>{u"key-a"_s, u"key-b"_s, u"key-a"_s, u"key-b"_s}));
    EXPECT_EQ(cursors, (std::vector<qint64>{1, 2, 1, 2}));

    defaults.setInteger(LLMAccountStore::cursorKey, 5);
    EXPECT_EQ(next().provider, LLMProvider::googleGemini);
    EXPECT_EQ(defaults.integer(LLMAccountStore::cursorKey), 2);
    defaults.setInteger(LLMAccountStore::cursorKey, -3);
    EXPECT_EQ(next().provider, LLMProvider::openAI);

    // An enabled account without a key still takes its turn.
    save(newer, QString());
    defaults.setInteger(LLMAccountStore::cursorKey, 1);
    EXPECT_FALSE(next().isUsable());
    EXPECT_EQ(storedKey(newer.keyName()), std::nullopt);
}

TEST_F(LLMAccounts, WithNothingEnabledTheLegacyKeyStillWorks) {
    storeKey(QStringLiteral("openai"), QStringLiteral("sk-legacy"));
    (void)accounts(); // migrates it
    for (const auto& present : accounts())
        test::runTask(store.setEnabled(false, present.id));
    EXPECT_EQ(next(), (LLMConfiguration{LLMProvider::openAI, QStringLiteral("https://api.openai.com/v1"),
                                        QStringLiteral("gpt-4o-mini"), QStringLiteral("sk-legacy")}));

    const QByteArray before = *defaults.bytes(LLMAccountStore::accountsKey);
    test::runTask(store.setEnabled(true, QUuid::createUuid()));
    EXPECT_EQ(defaults.bytes(LLMAccountStore::accountsKey), before);
}

TEST_F(LLMAccounts, AFailedKeyWriteKeepsTheOldKeyAndIsReported) {
    const LLMAccount saved = account(LLMProvider::openAI, 10);
    save(saved, QStringLiteral("sk-old"));
    LLMKeychainStore refusing(LLMKeyringBackend{&Keychain::read, &refuseToStore, &Keychain::remove});
    LLMAccountStore failing(defaults, refusing);

    auto result = test::runTask(failing.save(saved, QStringLiteral("sk-new")));
    ASSERT_FALSE(result.hasValue());
    EXPECT_EQ(result.error().kind, KeychainError::Kind::denied);
    EXPECT_EQ(storedKey(saved.keyName()), QStringLiteral("sk-old"));
    EXPECT_EQ(next().apiKey, QStringLiteral("sk-old"));

    save(saved, QStringLiteral("sk-new"));
    EXPECT_EQ(storedKey(saved.keyName()), QStringLiteral("sk-new"));
}

// A full disk or a read-only database refuses the list: no key may then be left for an account that
// does not exist, and a removal that was not saved keeps the key of the account still listed.
TEST_F(LLMAccounts, AListTheDatabaseRefusesStoresNoKeyAndRemovesNone) {
    const LLMAccount kept = account(LLMProvider::openAI, 10);
    save(kept, QStringLiteral("sk-kept"));
    test::refuseWrites(database.path(), QStringLiteral("defaults"));

    const LLMAccount refused = account(LLMProvider::mistral, 20);
    auto saved = test::runTask(store.save(refused, QStringLiteral("sk-refused")));
    ASSERT_FALSE(saved.hasValue());
    EXPECT_EQ(saved.error().kind, KeychainError::Kind::failed);
    EXPECT_EQ(storedKey(refused.keyName()), std::nullopt);
    EXPECT_EQ(accounts(), std::vector{kept});

    ASSERT_FALSE(test::runTask(store.remove(kept.id)).hasValue());
    EXPECT_EQ(accounts(), std::vector{kept});
    EXPECT_EQ(storedKey(kept.keyName()), QStringLiteral("sk-kept"));
}

TEST_F(LLMAccounts, SavingWithoutAKeyKeepsTheStoredOneAndABlankKeyRemovesIt) {
    LLMAccount saved = account(LLMProvider::openAI, 10);
    save(saved, QStringLiteral("sk-kept"));
    // An edit whose key field was never touched (the keyring may have been locked when it was read).
    saved.model = QStringLiteral("another-model");
    ASSERT_TRUE(test::runTask(store.save(saved, std::nullopt)).hasValue());
    EXPECT_EQ(accounts().front().model, QStringLiteral("another-model"));
    EXPECT_EQ(storedKey(saved.keyName()), QStringLiteral("sk-kept"));

    save(saved, QString());
    EXPECT_EQ(storedKey(saved.keyName()), std::nullopt);
}

TEST_F(LLMAccounts, DeleteRemovesTheAccountAndItsKey) {
    const LLMAccount kept = account(LLMProvider::openAI, 10);
    const LLMAccount gone = account(LLMProvider::mistral, 20);
    save(kept, QStringLiteral("k1"));
    save(gone, QStringLiteral("k2"));
    ASSERT_TRUE(test::runTask(store.remove(gone.id)).hasValue());
    EXPECT_EQ(accounts(), std::vector{kept});
    EXPECT_EQ(storedKey(gone.keyName()), std::nullopt);

    // An id not in the list: the list stays, a stray key under that id goes.
    const QUuid stray = QUuid::createUuid();
    storeKey(LLMAccount::keyNameFor(stray), QStringLiteral("k3"));
    ASSERT_TRUE(test::runTask(store.remove(stray)).hasValue());
    EXPECT_EQ(accounts(), std::vector{kept});
    EXPECT_EQ(storedKey(LLMAccount::keyNameFor(stray)), std::nullopt);
}

TEST_F(LLMAccounts, AnUnreadableListIsKeptAsideAndBlocksTheMigration) {
    defaults.setBytes(LLMAccountStore::accountsKey, R"([{"id":"not-a-uuid"}])");
    storeKey(QStringLiteral("openai"), QStringLiteral("sk-legacy"));
    EXPECT_TRUE(accounts().empty());
    const LLMAccount saved = account(LLMProvider::openAI, 1);
    save(saved, QStringLiteral("k"));
    EXPECT_EQ(accounts(), std::vector{saved});
    EXPECT_EQ(defaults.bytes(LLMAccountStore::accountsKey + QStringLiteral(".corrupt")),
              QByteArray(R"([{"id":"not-a-uuid"}])"));

    // One element without its creation time fails the whole list.
    defaults.setBytes(LLMAccountStore::accountsKey,
                      R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","providerRaw":"openai","baseURL":"",
                          "model":"","isEnabled":true}])");
    EXPECT_TRUE(accounts().empty());
}

TEST_F(LLMAccounts, NoKeyLandsUnderTheHomeFolder) {
    const QString secret = QStringLiteral("sk-live-7f3a9c-never-on-disk");
    save(account(LLMProvider::openAI, 1), secret);
    storeKey(QStringLiteral("openai"), secret);
    (void)next();
    defaults.flush();
    database.flush();
    EXPECT_FALSE(test::TestHome::anyFileContains(secret.toUtf8()));
    EXPECT_FALSE(defaults.bytes(LLMAccountStore::accountsKey)->contains("sk-"));
}
