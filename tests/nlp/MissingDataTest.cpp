// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/ApertiumTagger.h"
#include "nlp/ChineseSegmenter.h"
#include "nlp/EnglishTagger.h"
#include "tests/support/ManualClock.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace tavlin;

// Without their dictionaries the taggers still give words: English ones as nouns, Chinese ones one
// ideograph at a time.
TEST(MissingData, TaggersFallBackToPlainWords) {
    const EnglishTagger english(QStringLiteral("/nonexistent/wordnet"));
    EXPECT_FALSE(english.hasDictionary());
    const std::vector<TaggedWord> words = english.tag(u"the sync fails");
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].lexicalClass, u"Determiner");
    EXPECT_EQ(words[1].lexicalClass, u"Noun");
    EXPECT_EQ(words[2].lemma, u"fail");

    const ChineseSegmenter chinese(QStringLiteral("/nonexistent/dict.txt"), english);
    EXPECT_FALSE(chinese.hasDictionary());
    const std::vector<TaggedWord> pieces = chinese.tag(QStringLiteral("同步失败"));
    EXPECT_EQ(pieces.size(), 4u);
}

// A tagger made where an earlier one lived reads its words itself, not from the earlier one's memo.
TEST(MissingData, ATaggerInTheStorageOfAGoneOneReadsWithItsOwnDictionary) {
    std::optional<EnglishTagger> tagger(std::in_place, QStringLiteral("/nonexistent/wordnet"));
    EXPECT_EQ(tagger->tag(u"geese").front().lemma, u"geese");
    tagger.emplace(EnglishTagger::systemFolder());
    ASSERT_TRUE(tagger->hasDictionary());
    EXPECT_EQ(tagger->tag(u"geese").front().lemma, u"goose");
}

namespace {
int warnings = 0;
void countWarnings(QtMsgType type, const QMessageLogContext&, const QString&) {
    warnings += type == QtWarningMsg;
}
} // namespace

// Without its analyser a language has no tagger: it says so once and answers nothing for a while, so that
// the engine leaves its reviews unread.
TEST(MissingData, MissingRomanceTaggerSaysSoOnce) {
    ApertiumTagger tagger(QStringLiteral("fr"), {QStringLiteral("/nonexistent/fr.automorf.bin"),
                                                 QStringLiteral("/nonexistent/fr.prob")});
    warnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
    const bool first = tagger.tag({QStringLiteral("la synchro")}).has_value();
    const bool second = tagger.tag({QStringLiteral("les photos")}).has_value();
    qInstallMessageHandler(previous);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(warnings, 1);
}

// A tagger that failed is started again for the first request after its pause, and reads once its files are
// there: a language is not given up for the rest of the run.
TEST(MissingData, AFailedRomanceTaggerIsTriedAgainAfterAPause) {
    test::ScopedManualClock manual;
    const QTemporaryDir folder;
    const ApertiumTagger::Files files{folder.filePath(u"es.automorf.bin"_qs), folder.filePath(u"es.prob"_qs)};
    ApertiumTagger tagger(QStringLiteral("es"), files);
    const QStringList pieces{QStringLiteral("la conexión con el banco")};
    EXPECT_FALSE(tagger.tag(pieces));

    const QString stem = QStringLiteral(TAVLIN_APERTIUM_DIR "/apertium-eng-spa/spa-eng");
    ASSERT_TRUE(QFile::link(stem + u".automorf.bin"_qs, files.analyser));
    ASSERT_TRUE(QFile::link(stem + u".prob"_qs, files.model));
    EXPECT_FALSE(tagger.tag(pieces)) << "not before the pause";
    manual.clock.advance(ApertiumTagger::retryPause);
    const auto words = tagger.tag(pieces);
    ASSERT_TRUE(words);
    ASSERT_EQ(words->size(), 1u);
    EXPECT_TRUE(std::any_of(words->front().begin(), words->front().end(), [](const TaggedWord& word) {
        return word.lemma == u"conexión" && word.lexicalClass == u"Noun";
    }));
}
