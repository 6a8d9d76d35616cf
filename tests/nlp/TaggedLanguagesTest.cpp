// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/LocalNLPEngine.h"
#include "nlp/Tagger.h"
#include "tests/support/TextEngine.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Goes through the engine shared by the tests, so the tables below check the whole path from raw
// review to topic and not the tagger alone.
QStringList topics(const QString& text) {
    return test::textEngine().extractTopicPhrases(text, {});
}

// Used for failure messages: the separator shows where one phrase ends and the next begins, which
// spaces alone would hide.
std::string show(const QStringList& list) {
    return list.join(QStringLiteral(" | ")).toStdString();
}

} // namespace

// Each review yields its negated phrase, in the way its language negates.
TEST(TaggedLanguages, PhrasesCarryEachLanguagesNegation) {
    // The second string need only be part of a phrase. Spoken French without "ne" gives the same
    // "ne pas marcher" as the full form, so both count as one complaint. A negated adjective takes
    // the bare "pas", as in "pas fiable", and Japanese phrases are written without spaces.
    const std::pair<const char*, const char*> cases[] = {
        {"L'application ne marche pas depuis la mise à jour", "ne pas marcher"},
        {"Depuis la dernière version l'appli ne se synchronise plus avec mon iPad", "ne plus synchroniser"},
        {"Franchement ça marche pas du tout", "ne pas marcher"},
        {"L'appli n'est pas fiable et les notifications arrivent en retard", "pas fiable"},
        {"No puedo iniciar sesión, la contraseña siempre es incorrecta", "no iniciar sesión"},
        {"La aplicación no funciona desde la actualización", "no funcionar"},
        {"Não consigo sincronizar as fotos, o app trava toda vez", "não conseguir sincronizar foto"},
        {"L'app non funziona dall'aggiornamento, è molto lenta", "non funzionare aggiornamento"},
        {"表示されない", "表示されない"},
        {"画像が表示されなくなりました", "画像表示されない"},
        {"同期ができない", "同期できない"},
    };
    for (const auto& [text, negated] : cases) {
        const QStringList phrases = topics(QString::fromUtf8(text));
        EXPECT_TRUE(std::any_of(phrases.begin(), phrases.end(),
                                [&](const QString& p) { return p.contains(QString::fromUtf8(negated)); }))
            << text << " -> " << show(phrases);
    }
}

// Function words of the four languages never become topics; content words keep their lemma.
TEST(TaggedLanguages, TopicsAreContentWords) {
    // "mise à jour" is held together as one unit, which is why an "à" may stand inside a topic
    // although it is a function word elsewhere.
    const std::pair<const char*, const char*> cases[] = {
        {"Depuis la mise à jour mon calendrier ne s'affiche plus", "mise à jour calendrier"},
        {"Cada vez que abro la aplicación se cierra sola", "cerrar"},
        {"Perdi todas as minhas fotos depois da atualização", "perder foto"},
        {"Troppe pubblicità, ogni volta che apro l'app", "troppo pubblicità"},
    };
    // These are compared with whole words after splitting at spaces, so a longer word that merely
    // contains "que" or "mon" does not count as a hit.
    const QStringList functionWords{u"depuis"_qs, u"mon"_qs,    u"cada"_qs, u"que"_qs,
                                    u"todas"_qs,  u"depois"_qs, u"ogni"_qs, u"che"_qs};
    for (const auto& [text, expected] : cases) {
        const QStringList phrases = topics(QString::fromUtf8(text));
        EXPECT_TRUE(std::any_of(phrases.begin(), phrases.end(),
                                [&](const QString& p) { return p.contains(QString::fromUtf8(expected)); }))
            << text << " -> " << show(phrases);
        // All phrases are searched here, not just the one that held the expected topic, since a
        // function word could slip into a neighbouring phrase.
        for (const QString& phrase : phrases)
            for (const QString& word : phrase.split(u' '))
                EXPECT_FALSE(functionWords.contains(word)) << text << " -> " << show(phrases);
    }
}

TEST(TaggedLanguages, EnglishKeepsWhatUsersWrite) {
    const LocalNLPEngine& engine = test::textEngine();
    const std::vector<NLPToken> tokens =
        engine.extractTokens(QStringLiteral("My data and media vanished from the news feed"), {});
    QStringList texts;
    for (const NLPToken& token : tokens)
        texts.append(token.text);
    // These three must not be reduced to a singular such as "datum" or "medium", which no reviewer
    // writes and which would make an odd topic.
    EXPECT_TRUE(texts.contains(u"data"_qs) && texts.contains(u"media"_qs) && texts.contains(u"news"_qs))
        << show(texts);
    // Comparing the whole list also proves that "amazing app" yields no topic: praise with a
    // generic noun says nothing about the product.
    EXPECT_EQ(topics(QStringLiteral("An amazing app with annoying ads")), QStringList{u"annoying ads"_qs});
    EXPECT_TRUE(engine.extractPhrases(QStringLiteral("Sync no longer works"), {})
                    .contains(u"sync no longer work"_qs));
    // A missing space after a full stop still parts the words.
    const QStringList glued = engine.extractPhrases(QStringLiteral("Great app.love the widgets"), {});
    // "love widget" shows that "app.love" was parted, that "the" was dropped and that "widgets"
    // was brought to its lemma.
    EXPECT_TRUE(glued.contains(u"love widget"_qs)) << show(glued);
}

// Characters the tagger's stream reserves are read as text, and the pipeline goes on answering.
TEST(TaggedLanguages, ReservedCharactersAreEscaped) {
    // The reserved characters stand both beside words and around them, so a word is lost if one of
    // them is taken for markup.
    const std::vector<TaggedWord> words = test::textTagger().tag(
        QStringLiteral("prix^$ [bloqué] <b>/\\ @ #mise+jour* ~{écran}"), QStringLiteral("fr"));
    QStringList written;
    for (const TaggedWord& word : words)
        written.append(word.word);
    EXPECT_TRUE(written.contains(u"prix"_qs) && written.contains(u"écran"_qs)) << show(written);
    // A second request goes to the same tagger on purpose. Had the first one left part of its
    // answer behind or ended the stream early, this reply would be missing or shifted.
    const std::vector<TaggedWord> after =
        test::textTagger().tag(QStringLiteral("les photos"), QStringLiteral("fr"));
    // Stops the test before after[1] is read from a list that is too short.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[1].lexicalClass, u"Noun");
    EXPECT_EQ(after[1].lemma, u"photo");
}

// Texts phrased together, in several languages, give what each gives alone.
TEST(TaggedLanguages, TextsPhrasedTogetherAgreeWithOneByOne) {
    // The empty text in the middle must keep its place in the result; if it were skipped, each
    // later text would be matched with its neighbour's phrases.
    const QStringList texts{u"L'application plante au démarrage"_qs,
                            u"The app keeps crashing after the update"_qs,
                            u""_qs,
                            u"La aplicación se cierra al abrir la cámara"_qs,
                            u"Le widget ne se met plus à jour"_qs,
                            u"订阅太贵了，广告太多"_qs};
    const std::vector<QStringList> together = test::textEngine().phrasesOfEach(texts, {}, true);
    // The loop below indexes by text, so a shorter result has to end the test here.
    ASSERT_EQ(together.size(), size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_EQ(together[size_t(i)], topics(texts[i])) << texts[i].toStdString();
}

namespace {

// A review, what one of its topics must hold, and what none of them may hold (or nothing).
struct Reading {
    const char* text;
    const char* expected;
    // Null means that nothing is forbidden for this review.
    const char* absent;
};

// Both strings are matched as parts of a phrase: one phrase holding the expected text is enough,
// while a single phrase holding the absent text fails the review. A review without any phrase
// fails on the first check.
void expectReadings(std::initializer_list<Reading> readings) {
    for (const Reading& reading : readings) {
        const QStringList phrases = topics(QString::fromUtf8(reading.text));
        const QString expected = QString::fromUtf8(reading.expected);
        EXPECT_TRUE(std::any_of(phrases.begin(), phrases.end(),
                                [&](const QString& phrase) { return phrase.contains(expected); }))
            << reading.text << " -> " << show(phrases);
        // The null test is needed: a null pointer would become an empty QString, which every
        // phrase contains, so each review without a forbidden text would fail.
        if (reading.absent)
            for (const QString& phrase : phrases)
                EXPECT_FALSE(phrase.contains(QString::fromUtf8(reading.absent)))
                    << reading.text << " -> " << show(phrases);
    }
}

} // namespace

// "Il faut" is falloir, a bare "pas" negates as "ne … pas" does, and the light verbs lead other words
// without being topics themselves.
TEST(TaggedLanguages, FrenchReadsWhatReviewersWrite) {
    // "plus" is the delicate word. In "marche plus depuis" it negates and gives "ne plus marcher",
    // but in "marche plus vite" it compares, so "ne plus" must not appear. A change to one reading
    // has to be checked against the other.
    expectReadings({
        {"Il faut absolument un mode sombre", "mode sombre", "faillir"},
        {"Pas de mode sombre en 2026 sérieux", "pas mode sombre", nullptr},
        {"Je peux pas me connecter depuis hier", "ne pas connecter", "pouvoir"},
        {"C'est pas fiable du tout", "pas fiable", nullptr},
        {"Ça fait planter mon téléphone", "planter téléphone", "faire"},
        {"Elle fait le job, je vais la garder", "garder", "faire"},
        {"Réinstallée deux fois, rien n'y fait", "fois", "rien"},
        {"Elle plante encore, rien n'y fait", "planter", "fait"},
        {"Depuis la maj les mises à jour plantent", "mise à jour planter", "mises"},
        {"Je vais devoir la désinstaller", "désinstaller", "devoir"},
        {"La synchro marche plus depuis la mise à jour", "ne plus marcher", nullptr},
        {"Franchement ça marche plus du tout", "ne plus marcher", nullptr},
        {"Depuis la mise à jour ça marche plus vite", "marcher", "ne plus"},
    });
}

TEST(TaggedLanguages, SpanishAndPortugueseReadWhatReviewersWrite) {
    // "suporte" can be the noun or a form of "suportar", and the reviews mean the noun, so the
    // verb is forbidden. "nao" without its tilde must give the same topic as "não", and the
    // pronoun in "no me deja sincronizar" must not part the negated verb from the one after it.
    expectReadings({
        {"Ya no funciona desde la última actualización", "no funcionar", nullptr},
        {"Ya no me deja sincronizar con el iPad", "no dejar sincronizar", nullptr},
        {"O aplicativo é bom mas falta suporte para o iPad", "falta suporte", "suportar"},
        {"O suporte nunca responde os emails", "suporte", "suportar"},
        {"O app nao funciona mais no meu celular", "não funcionar", nullptr},
    });
}

// A verb and its ending are one word in its dictionary form; "ません" negates as "ない" does; helper verbs
// and endings never make a word of their own.
TEST(TaggedLanguages, JapaneseReadsWhatReviewersWrite) {
    // Different spellings and levels of politeness must meet in one form: "できません" becomes "できない",
    // "ておらず" becomes "ていない" and "ずらい" becomes "づらい". The forbidden strings are pieces that appear
    // when an ending is cut off or rewritten in the wrong place, such as "ないらい".
    expectReadings({
        {"使いやすいです", "使いやすい", "使う"},
        {"広告が多すぎて使いにくい", "使いにくい", nullptr},
        {"同期できません", "同期できない", "ません"},
        {"わかりません", "わからない", nullptr},
        {"利便性がわかりずらい", "利便性わかりづらい", "ないらい"},
        {"iPadに対応しておらず不便です", "対応していない", "ておら"},
        {"通知が来ません", "通知来ない", nullptr},
        {"問題ありません、快適です", "快適", "ませ"},
        {"ウィジェットに対応してほしいです", "ウィジェット対応", "ほしい"},
    });
}

// Negations written with an apostrophe, which cleaning cuts off, or without one, read as "not".
TEST(TaggedLanguages, EnglishNegationsWithoutTheirApostrophe) {
    // Cleaning turns an apostrophe into a space, so "doesn't" reaches the tagger in two pieces
    // while "doesnt" arrives whole. Both must end as "not sync calendar", with the pronoun, the
    // preposition and the possessive left out.
    expectReadings({
        {"It doesn't sync with my calendar", "not sync calendar", nullptr},
        {"It doesnt sync with my calendar", "not sync calendar", nullptr},
        {"The widget won't refresh", "widget not refresh", nullptr},
        {"I cant export my notes", "not export note", nullptr},
        {"Dont buy the subscription", "not buy subscription", nullptr},
    });
}
