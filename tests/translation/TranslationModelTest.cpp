// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The translation store, the single-text and bulk models, and the task that runs them, on a scripted
// translator.
#include "translation/TranslationModel.h"

#include "tests/support/RunTask.h"
#include "tests/translation/FakeEngine.h"
#include "translation/BulkTranslationModel.h"
#include "translation/TranslationStore.h"
#include "translation/TranslationTask.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::StringLiterals;

namespace {

// Follows a text from a model's start to the store and back to the screen text. Starting a model
// gives it a configuration, the target language and a number that a retry raises, and the task
// answers a new configuration by running the model's translation with a session for that target.
// Answers are filed under app, language and text, and the models look them up there under the
// current language. Starting doesn't wait for the answers, so the tests spin until the model is no
// longer translating before they check results.
QStringList numbered(int count, const QString& prefix = QStringLiteral("review ")) {
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(prefix + QString::number(i));
    return texts;
}

class Translation : public testing::Test {
protected:
    // The store asks for the language through a callback, so assigning here switches it for later
    // lookups. It is declared before the store so that it outlives the callback that reads it.
    QString language = QStringLiteral("de");
    TranslationStore store{[this] { return language; }};
    test::FakeEngine fake;
};

} // namespace

TEST_F(Translation, TheStoreKeepsTheFirst200ByFirstFilingAndReplacingKeepsThePlace) {
    for (int i = 1; i <= 200; ++i)
        store.store(QStringLiteral("t"), QStringLiteral("k%1").arg(i));
    // Filing k1 again changes its text but not its place as the oldest entry. If it moved to the
    // end, k201 would push out k2 instead of k1.
    store.store(QStringLiteral("again"), QStringLiteral("k1"));
    EXPECT_EQ(store.translation(QStringLiteral("k1")), QStringLiteral("again"));
    store.store(QStringLiteral("t"), QStringLiteral("k201"));
    EXPECT_EQ(store.count(), 200);
    EXPECT_FALSE(store.translation(QStringLiteral("k1")));
    EXPECT_TRUE(store.translation(QStringLiteral("k2")));
    EXPECT_TRUE(store.translation(QStringLiteral("k201")));
}

TEST_F(Translation, UntranslatedTextsAreDistinctNonEmptyAndPerAppAndLanguage) {
    const QStringList texts{QStringLiteral("a"), QString(), QStringLiteral("b"), QStringLiteral("a")};
    // The empty text and the second "a" are left out, and the rest keep the order in which they
    // first appear.
    EXPECT_EQ(store.untranslated(texts, QStringLiteral("1")), (QStringList{u"a"_s, u"b"_s}));
    // A German answer filed for app 1 takes "b" off that app's list only; app 2 still lacks it.
    store.store(QStringLiteral("B"),
                TranslationStore::key(QStringLiteral("1"), QStringLiteral("de"), u"b"_s));
    EXPECT_EQ(store.untranslated(texts, QStringLiteral("1")), (QStringList{u"a"_s}));
    EXPECT_EQ(store.untranslated(texts, QStringLiteral("2")), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(TranslationStore::key(QStringLiteral("42"), QStringLiteral("de"), QStringLiteral("Great app")),
              QStringLiteral("42|de|Great app"));

    // No task is attached: a model shows an answer already in the store without running anything.
    TranslationModel model(QStringLiteral("b"), QStringLiteral("1"), {}, store);
    EXPECT_EQ(model.displayText(), QStringLiteral("B"));
    // There is no French entry, so the original text shows. The German one stays filed, and
    // switching back brings it up again without a new translation.
    language = QStringLiteral("fr");
    EXPECT_EQ(model.displayText(), QStringLiteral("b"));
    EXPECT_EQ(store.untranslated(texts, QStringLiteral("1")), (QStringList{u"a"_s, u"b"_s}));
    language = QStringLiteral("de");
    EXPECT_EQ(model.displayText(), QStringLiteral("B"));
    // The user's choice of the original wins over a translation that is there.
    model.setUserChoice(false);
    EXPECT_EQ(model.displayText(), QStringLiteral("b"));
}

TEST_F(Translation, ATextIsTranslatedOnceAndTheFailureOffersAnotherTryOnTheSameConfiguration) {
    TranslationModel model(QStringLiteral("Hola"), QStringLiteral("7"), QStringLiteral("app_reviews"), store);
    auto* task = TranslationTask::attach(model, fake.engine(), &model);
    fake.state->failing.insert(QStringLiteral("Hola"));
    model.start();
    model.start(); // ignored while the first runs
    EXPECT_TRUE(model.isTranslating());
    // The choice is still off during the run and stays off after the failure, so the original text
    // remains on show.
    EXPECT_EQ(model.userChoice(), false);
    ASSERT_TRUE(test::spinUntil([&] { return !model.isTranslating(); }));
    EXPECT_TRUE(model.failed());
    EXPECT_EQ(model.userChoice(), false);
    EXPECT_EQ(store.count(), 0);
    // One call in all shows that the second start asked for nothing.
    EXPECT_EQ(fake.state->calls.size(), 1);
    EXPECT_EQ(model.configuration(), (TranslationConfiguration{QStringLiteral("de"), 0}));

    fake.state->failing.clear();
    // The target is the same as before, so the number going from 0 to 1 is what makes this a new
    // configuration, and the task runs a second time. The failure mark goes at the start, not when
    // the answer arrives.
    model.start();
    EXPECT_FALSE(model.failed());
    EXPECT_EQ(model.configuration(), (TranslationConfiguration{QStringLiteral("de"), 1}));
    ASSERT_TRUE(test::spinUntil([&] { return !model.isTranslating(); }));
    EXPECT_EQ(task->runs(), 2);
    EXPECT_EQ(model.displayText(), QStringLiteral("de:Hola"));
    EXPECT_TRUE(model.showsTranslation());

    // Already translated: the choice comes back, nothing is asked, a failure mark stays as it was.
    model.setUserChoice(false);
    model.start();
    EXPECT_EQ(model.userChoice(), true);
    EXPECT_EQ(task->runs(), 2);
}

TEST_F(Translation, ALanguageSwitchRenewsTheConfigurationAndAnAnswerIsFiledUnderTheSessionsTarget) {
    TranslationModel model(QStringLiteral("Hola"), QStringLiteral("7"), {}, store);
    TranslationTask::attach(model, fake.engine(), &model);
    fake.state->holding.insert(QStringLiteral("Hola"));
    model.start();
    // Lets the task get as far as the engine's gate, so that the session already has its German
    // target when the language changes.
    test::drainEvents();
    ASSERT_EQ(fake.state->held.size(), 1u);
    language = QStringLiteral("fr"); // switched while the German answer is on its way
    fake.releaseAll();
    ASSERT_TRUE(test::spinUntil([&] { return !model.isTranslating(); }));
    // The answer is filed under the language it was asked in. Filed under the current one, German
    // text would be shown as French.
    EXPECT_EQ(store.translation(TranslationStore::key(u"7"_s, u"de"_s, u"Hola"_s)),
              QStringLiteral("de:Hola"));
    EXPECT_FALSE(store.translation(TranslationStore::key(u"7"_s, u"fr"_s, u"Hola"_s)));
    EXPECT_EQ(model.displayText(), QStringLiteral("Hola"));

    fake.state->holding.clear();
    // The configuration takes the language current at the start, now French; holding was cleared,
    // so this call answers at once.
    model.start();
    EXPECT_EQ(model.configuration()->target, QStringLiteral("fr"));
    ASSERT_TRUE(test::spinUntil([&] { return !model.isTranslating(); }));
    EXPECT_EQ(model.displayText(), QStringLiteral("fr:Hola"));
}

TEST_F(Translation, ABulkRunGoesInBatchesOfTenAndSkipsCachedEmptyAndRepeatedTexts) {
    BulkTranslationModel bulk(store);
    TranslationTask::attach(bulk, fake.engine(), &bulk);
    std::vector<int> progress;
    // Records the count only when it differs from the last one, so several signals at the same
    // count leave a single entry.
    QObject::connect(&bulk, &BulkTranslationModel::changed, [&] {
        if (progress.empty() || progress.back() != bulk.done())
            progress.push_back(bulk.done());
    });
    bulk.start(numbered(25), QStringLiteral("9"), QStringLiteral("app_reviews"));
    EXPECT_EQ(bulk.total(), 25);
    ASSERT_TRUE(test::spinUntil([&] { return !bulk.isTranslating(); }));
    // 25 texts make batches of 10, 10 and 5, and the count moves once for each batch, not for each
    // text.
    EXPECT_EQ(progress, (std::vector<int>{0, 10, 20, 25}));
    EXPECT_FALSE(bulk.failed());
    EXPECT_EQ(store.count(), 25);

    QStringList mixed = numbered(4); // cached by the run above
    // Of the 12 entries, 4 are cached, 1 is empty and 1 repeats "new 0". That leaves 5 new ones
    // and "other", so the total is 6.
    mixed << QString() << numbered(5, QStringLiteral("new ")) << QStringLiteral("new 0")
          << QStringLiteral("other");
    fake.state->calls.clear();
    bulk.start(mixed, QStringLiteral("9"), QStringLiteral("app_reviews"));
    EXPECT_EQ(bulk.total(), 6);
    EXPECT_EQ(bulk.done(), 0);
    ASSERT_TRUE(test::spinUntil([&] { return !bulk.isTranslating(); }));
    EXPECT_EQ(fake.state->calls.size(), 6);

    // Everything cached: nothing starts, the last run's counts stay.
    bulk.start(mixed, QStringLiteral("9"), {});
    EXPECT_FALSE(bulk.isTranslating());
    EXPECT_EQ(bulk.total(), 6);
}

TEST_F(Translation, TextsArrivingDuringARunJoinItAndTheStoppedCallDeliversNothing) {
    BulkTranslationModel bulk(store);
    auto* task = TranslationTask::attach(bulk, fake.engine(), &bulk);
    // Holding the first text keeps the run from finishing while more texts arrive.
    fake.state->holding.insert(QStringLiteral("a"));
    bulk.start({u"a"_s, u"b"_s, u"c"_s}, QStringLiteral("1"), {});
    test::drainEvents();
    ASSERT_EQ(fake.state->held.size(), 1u);

    bulk.start({u"c"_s, u"d"_s, u"e"_s}, QStringLiteral("1"), {}); // c is pending already
    // The 3 pending texts and the 2 new ones make 5. The new ones join at the end, and the task
    // starts a second run over the whole list.
    EXPECT_EQ(bulk.total(), 5);
    EXPECT_EQ(bulk.done(), 0);
    EXPECT_EQ(bulk.pending(), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
    EXPECT_EQ(task->runs(), 2);
    // Cleared before the release, so a call for "a" made from here on doesn't wait at a gate that
    // nobody opens.
    fake.state->holding.clear();
    fake.releaseAll(); // the stopped call's gate opens too late to count
    ASSERT_TRUE(test::spinUntil([&] { return !bulk.isTranslating(); }));
    EXPECT_EQ(bulk.done(), 5);
    EXPECT_EQ(store.count(), 5);
    // "a" was asked for once by the stopped call and once by the run that replaced it, yet it
    // counts once in the 5 done.
    EXPECT_EQ(fake.state->calls.count(QStringLiteral("a")), 2);

    bulk.start({u"a"_s, u"e"_s}, QStringLiteral("1"), {});
    EXPECT_EQ(task->runs(), 2); // all cached: no new run
}

TEST_F(Translation, AFailedBatchEndsTheRunAndARetryCountsWhatIsStillMissing) {
    BulkTranslationModel bulk(store);
    TranslationTask::attach(bulk, fake.engine(), &bulk);
    const QStringList texts = numbered(25);
    // Index 14 falls in the second batch, 10 to 19. The first batch is filed; nothing of the
    // second is, not even the texts ahead of the failing one, and the third is never counted.
    fake.state->failing.insert(texts[14]);
    bulk.start(texts, QStringLiteral("1"), {});
    ASSERT_TRUE(test::spinUntil([&] { return !bulk.isTranslating(); }));
    EXPECT_TRUE(bulk.failed());
    EXPECT_EQ(bulk.done(), 10);
    EXPECT_EQ(store.count(), 10);

    fake.state->failing.clear();
    bulk.start(texts, QStringLiteral("1"), {});
    // The counts belong to the new run: 25 texts less the 10 already filed gives 15, starting
    // again from 0.
    EXPECT_EQ(bulk.total(), 15);
    EXPECT_EQ(bulk.done(), 0);
    EXPECT_FALSE(bulk.failed());
    ASSERT_TRUE(test::spinUntil([&] { return !bulk.isTranslating(); }));
    EXPECT_EQ(store.count(), 25);
}

TEST_F(Translation, AResponseWithoutAnIdentifierIsCountedButNotFiled) {
    BulkTranslationModel bulk(store);
    TranslationService::Engine engine = fake.engine();
    // Wired by hand instead of through attach: the task is given a function that passes its
    // session and stop token to the model.
    auto* task = new TranslationTask(
        [&bulk](TranslationSession session, std::stop_token token) {
            return bulk.translate(std::move(session), std::move(token));
        },
        engine, &bulk);
    // Connected before the start, because the task learns of the configuration only through this
    // signal.
    QObject::connect(&bulk, &BulkTranslationModel::configurationChanged, task,
                     [&] { task->setConfiguration(bulk.configuration()); });
    bulk.start({u"x"_s}, QStringLiteral("1"), {});
    ASSERT_TRUE(test::spinUntil([&] { return !bulk.isTranslating(); }));
    EXPECT_EQ(store.count(), 1);

    // The session answers with the identifiers its requests carry; one without gives nothing to file.
    const TranslationSession session(engine, QStringLiteral("de"));
    const auto responses = test::runTask(session.translations({{QStringLiteral("y"), std::nullopt}}, {}));
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_FALSE(responses[0].clientIdentifier);
}
