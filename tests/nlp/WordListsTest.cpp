// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/NLPGenericTerms.h"
#include "nlp/NLPStopwords.h"
#include "nlp/NLPSynonymRules.h"

#include <gtest/gtest.h>

using namespace tavlin;

// Pins the sizes of the stopword, generic-term and synonym tables, then probes the lookups built
// on them with a few words in several scripts. The tables are read through static calls, so no
// test sets anything up and their order does not matter. A change to a table needs its number here
// changed too.
TEST(WordLists, TablesHaveTheirSizes) {
    EXPECT_EQ(NLPStopwords::all().size(), 381);
    EXPECT_EQ(NLPGenericTerms::all().size(), 70);
    EXPECT_EQ(NLPSynonymRules::groups().size(), 24u);
    // Sums the group sizes, so a word listed in two groups counts twice.
    qsizetype variants = 0;
    for (const QStringList& group : NLPSynonymRules::groups())
        variants += group.size();
    EXPECT_EQ(variants, 141);
}

TEST(WordLists, StopwordsHoldContractionStemsAndNoApostrophes) {
    EXPECT_TRUE(NLPStopwords::all().contains(QStringLiteral("don")));
    EXPECT_TRUE(NLPStopwords::all().contains(QStringLiteral("doesn")));
    for (const QString& word : NLPStopwords::all())
        EXPECT_FALSE(word.contains(QLatin1Char('\'')) || word.contains(QLatin1Char(' ')))
            << word.toStdString();
}

TEST(WordLists, GenericTerms) {
    // A phrase is not generic just because it holds a generic word: "いい" is, "とてもいい" is not.
    const std::pair<const char16_t*, bool> cases[] = {
        {u"Good", true},    {u"battery drain", false}, {u"works fine", true},  {u"workflow", false},
        {u"love it", true}, {u"非常方便", true},       {u"とてもいい", false}, {u"いい", true},
        {u"很好用", true},  {u"dark mode", false},
    };
    for (const auto& [term, generic] : cases)
        EXPECT_EQ(NLPGenericTerms::isGeneric(QString::fromUtf16(term)), generic)
            << QString::fromUtf16(term).toStdString();
}

TEST(WordLists, SynonymsCanonicalizeCaseInsensitively) {
    EXPECT_EQ(NLPSynonymRules::canonical(QStringLiteral("Crashing")), u"crash");
    EXPECT_EQ(NLPSynonymRules::canonical(QStringLiteral("Offline")), u"offline");
    // A term outside the groups comes back with its own capitals, whereas "Offline" above is
    // lowered to its group's form.
    EXPECT_EQ(NLPSynonymRules::canonical(QStringLiteral("Dark Mode")), u"Dark Mode");
    EXPECT_EQ(NLPSynonymRules::canonical(QStringLiteral("闪退")), u"crash");
    EXPECT_TRUE(NLPSynonymRules::contains(QStringLiteral("LOG IN")));
    EXPECT_FALSE(NLPSynonymRules::contains(QStringLiteral("dark mode")));
}
