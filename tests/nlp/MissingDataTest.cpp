#include "nlp/ChineseSegmenter.h"
#include "nlp/EnglishTagger.h"

#include <gtest/gtest.h>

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

    const ChineseSegmenter chinese(QStringLiteral("/nonexistent/dict.txt"));
    EXPECT_FALSE(chinese.hasDictionary());
    const std::vector<TaggedWord> pieces = chinese.tag(QStringLiteral("同步失败"));
    EXPECT_EQ(pieces.size(), 4u);
}
