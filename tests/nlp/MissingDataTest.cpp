// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/ApertiumTagger.h"
#include "nlp/ChineseSegmenter.h"
#include "nlp/EnglishTagger.h"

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

// Without its analyser a language has no tagger: it says so once and then answers nothing, so that the
// engine reads its words without classes.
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
