// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The translator on this computer: the installed Apertium pairs, the LLM served on loopback, and failing
// when neither serves a pair.
#include "translation/TranslationService.h"

#include "core/TaskScope.h"
#include "llm/LLMAccountStore.h"
#include "llm/LLMKeychainStore.h"
#include "platform/Database.h"
#include "platform/Defaults.h"
#include "platform/HttpClient.h"
#include "platform/StorageStatus.h"
#include "tests/support/RunTask.h"
#include "tests/support/TestHome.h"
#include "tests/support/standins/StandInLlm.h"
#include "tests/support/standins/StandInServer.h"
#include "translation/ChildProcess.h"
#include "translation/TranslationError.h"

#include <QUuid>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;

namespace {

Task<Expected<QString, KeychainError>> noKey(QString, QString, std::stop_token) {
    co_return Unexpected{KeychainError{KeychainError::Kind::notFound, {}}};
}

// Reports success with nothing done, so removing a key that was never there is no error.
Task<Expected<void, KeychainError>> nothingToRemove(QString, QString, std::stop_token) {
    co_return Expected<void, KeychainError>{};
}

class Translating : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }

    void addAccount(LLMProvider provider, const QString& baseURL, bool enabled = true) {
        const LLMAccount account{QUuid::createUuid(),
                                 llmProvider::rawValue(provider),
                                 baseURL,
                                 u"model-x"_s,
                                 enabled,
                                 QDateTime::currentDateTimeUtc()};
        // A failed assertion here ends only this helper; the test that called it goes on.
        ASSERT_TRUE(test::runTask(accounts.save(account, {})).hasValue());
    }
    QString translate(const QString& text, const QString& target) {
        return test::runTask(service.translate(text, target, {}));
    }
    TranslationError::Kind failureOf(const QString& text, const QString& target) {
        try {
            translate(text, target);
        } catch (const TranslationError& error) {
            return error.kind();
        }
        // Reached when nothing was thrown. The failure is recorded first, so the kind returned
        // below can't make a test pass, even one that expects emptyAnswer.
        ADD_FAILURE() << "translated";
        return TranslationError::Kind::emptyAnswer;
    }

    // Members are built in this order and destroyed in reverse. Several are given the ones above
    // them, such as the service its accounts, keychain and HTTP client, so none may move above
    // what it uses.
    standins::StandInServer server;
    standins::StandInLlm llm{server};
    StorageStatus storage;
    // A new file name for each test keeps the accounts saved in one from turning up in another.
    Database database{
        test::TestHome::root() + u"/"_s + QUuid::createUuid().toString(QUuid::Id128) + u".sqlite"_s, storage};
    Defaults defaults{database};
    LLMKeychainStore keychain{LLMKeyringBackend{.read = &noKey, .remove = &nothingToRemove}};
    LLMAccountStore accounts{defaults, keychain};
    HttpClient http;
    TranslationService service{ApertiumTranslator{}, LocalLLMTranslator(accounts, keychain, http)};
};

} // namespace

TEST_F(Translating, ApertiumTranslatesSpanishAndItsNeighboursKeepingLineBreaks) {
    const QString spanish = u"La aplicación es muy buena.\nPero se cierra cuando abro la cámara."_s;
    const QString english = translate(spanish, u"en"_s);
    // The source has one line break, and the translation must have exactly one as well.
    EXPECT_EQ(english.count(u'\n'), 1);
    EXPECT_NE(english, spanish);
    EXPECT_TRUE(english.contains(u"camera"_s)) << english.toStdString();

    // English to French goes by way of Spanish.
    const QString french = translate(u"The application is very good and the camera works well."_s, u"fr"_s);
    // Either word will do, so the test doesn't depend on one exact wording.
    EXPECT_TRUE(french.contains(u"application"_s) || french.contains(u"caméra"_s)) << french.toStdString();
    // No prompt was sent, so both translations came from Apertium alone.
    EXPECT_TRUE(llm.prompts().empty());
}

TEST_F(Translating, ATextAlreadyInTheTargetLanguageComesBackUnchanged) {
    // The call names only the target, so the source language has to be told from the text itself.
    // The comparison is exact and includes the line break.
    const QString text = u"This app is wonderful and I use it every single day.\nFive stars."_s;
    EXPECT_EQ(translate(text, u"en"_s), text);
    const QString portuguese = u"Este aplicativo é muito bom e eu uso todos os dias com a minha família."_s;
    EXPECT_EQ(translate(portuguese, u"pt"_s), portuguese);
}

TEST_F(Translating, OtherPairsGoToAnLLMOnThisComputerOnlyWithoutMovingTheRotation) {
    const QString spanish = u"La aplicación es muy buena, pero se cierra cuando abro la cámara."_s;
    // With no account saved and no Apertium pair to use, the call fails instead of returning the
    // Spanish text.
    EXPECT_EQ(failureOf(spanish, u"de"_s), TranslationError::Kind::noTranslator);

    addAccount(LLMProvider::openAI, {});                                           // hosted: never asked
    addAccount(LLMProvider::lmStudio, server.url(u"/llm/v1"_s).toString(), false); // switched off
    EXPECT_EQ(failureOf(spanish, u"de"_s), TranslationError::Kind::noTranslator);

    // The first account that is both local and switched on, so the queued answer is served through
    // it.
    addAccount(LLMProvider::lmStudio, server.url(u"/llm/v1"_s).toString());
    llm.queue(standins::LlmAnswer::saying(u"Die App ist sehr gut."_s));
    EXPECT_EQ(translate(spanish, u"de"_s), u"Die App ist sehr gut."_s);
    ASSERT_EQ(llm.prompts().size(), 1u);
    // The prompt names the language in words, not by the code "de", and the user's part holds the
    // source text and nothing else.
    EXPECT_TRUE(llm.prompts()[0].system.contains(u"German"_s));
    EXPECT_EQ(llm.prompts()[0].lastUserText(), spanish);
    // The rotation's cursor is still unset after a successful answer, so translating doesn't
    // change which account is next in turn.
    EXPECT_FALSE(defaults.integer(LLMAccountStore::cursorKey).has_value());

    // An echo of the source, or an error, is a failure, never the text handed back.
    llm.queue(standins::LlmAnswer::saying(spanish));
    EXPECT_EQ(failureOf(spanish, u"de"_s), TranslationError::Kind::emptyAnswer);
    // A server error is told apart from an unusable answer: status 500 gives engineFailed, the
    // echo above emptyAnswer.
    llm.queue(standins::LlmAnswer::failing(500, u"overloaded"_s));
    EXPECT_EQ(failureOf(spanish, u"de"_s), TranslationError::Kind::engineFailed);
}

TEST_F(Translating, OnlyLoopbackAddressesCountAsThisComputer) {
    // The whole host decides, not how the address begins: 127.0.0.1.example.com starts like
    // loopback but is a name that can lead anywhere. An address on the local network is another
    // computer, and a file address has no host at all.
    for (const auto& [address, local] : std::vector<std::pair<QString, bool>>{
             {u"http://127.0.0.1:11434"_s, true},
             {u"http://localhost:1234/v1"_s, true},
             {u"http://[::1]:8080"_s, true},
             {u"https://api.openai.com/v1"_s, false},
             {u"http://192.168.1.20:11434"_s, false},
             {u"http://127.0.0.1.example.com"_s, false},
             {u"file:///tmp/socket"_s, false},
             {u""_s, false},
         })
        EXPECT_EQ(LocalLLMTranslator::isOnThisComputer(address), local) << address.toStdString();
}

TEST_F(Translating, AStoppedCallDeliversNothing) {
    std::stop_source stop;
    bool finished = false;
    bool cancelled = false;
    // The lambda captures nothing and takes all it needs as parameters, because the lambda object
    // is gone after this statement while its coroutine may still be running. Captures would be
    // lost with it; the parameters live in the coroutine's frame.
    auto run = [](const TranslationService& service, std::stop_token token, bool& done,
                  bool& wasCancelled) -> Task<void> {
        try {
            co_await service.translate(u"La aplicación es muy buena."_s, u"en"_s, token);
        } catch (const Cancelled&) {
            wasCancelled = true;
        }
        // Set on both ways out, so the wait below ends whether the call was cancelled or not; the
        // other flag tells which.
        done = true;
    }(service, stop.get_token(), finished, cancelled);
    stop.request_stop();
    ASSERT_TRUE(test::spinUntil([&] { return finished; }));
    EXPECT_TRUE(cancelled);
    // The killed child is released once it has exited.
    EXPECT_TRUE(test::spinUntil([] {
        // Deferred deletions are sent by hand, since processEvents called outside a running event
        // loop doesn't carry them out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return runningChildProcesses() == 0;
    }));
}

// A child runs in a locale it can read, not in the one the user's variables name (which the test's
// wrapper makes one this machine has not generated).
TEST_F(Translating, AChildRunsInTheCLocale) {
    // The shell prints "none" only when LANGUAGE is unset; a variable that is set but empty would
    // print nothing. So the expected text shows that it was removed, not just emptied.
    const QByteArray locale = test::runTask(
        runChildProcess(u"sh"_s, {u"-c"_s, u"printf '%s %s %s' \"$LANG\" \"$LC_ALL\" \"${LANGUAGE-none}\""_s},
                        {}, std::chrono::seconds(5), {}));
    EXPECT_EQ(locale, "C.UTF-8 C.UTF-8 none");
}

// At quit the stopped work ends without an event loop: only queued calls and deletions are delivered.
TEST_F(Translating, AChildStillRunningAtQuitIsReleasedWithoutAnEventLoop) {
    TaskScope scope;
    scope.spawn([this](std::stop_token token) -> Task<void> {
        co_await service.translate(u"La aplicación es muy buena."_s, u"en"_s, token);
    });
    TaskScope::stopAllForQuit(); // the child has started and is killed
    // A delivered call can post another call or a deletion, which the next round then picks up.
    // The rounds don't wait for anything, so the release has to be complete within these eight.
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(runningChildProcesses(), 0);
}
