// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionTerms.h"

#include "research/model/MissionTextNormalizer.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;

TEST(MissionTermsTest, SearchTermsAreTrimmedLowerCasedUniqueAndCut) {
    MissionTerms terms;
    // The first two terms become equal once trimmed and lower-cased, and the blank ones vanish.
    // The broad terms collapse the same way, so six inputs leave two terms, primary before broad,
    // well under the limit of 12.
    terms.primaryTerms = {u" Habit Tracker "_s, u"habit tracker"_s, u""_s, u" \n"_s};
    terms.broadTerms = {u"Habits"_s, u"HABITS "_s};
    EXPECT_EQ(terms.searchTerms(12), (std::vector{u"habit tracker"_s, u"habits"_s}));

    terms.primaryTerms = {u"a b"_s, u"c"_s};
    terms.broadTerms = {u"d"_s};
    EXPECT_EQ(terms.searchTerms(2), (std::vector{u"a b"_s, u"c"_s}))
        << "the walk stops before the broad terms";
    EXPECT_EQ(terms.searchTerms(0), (std::vector{u"a b"_s})) << "a limit below 1 counts as 1";
}

TEST(MissionTermsTest, IntentFollowsTheMoreFrequentWordList) {
    struct Case {
        QString request;
        MissionIntent intent;
    };
    // Each list word counts once however often it occurs, and niche wins only with strictly more
    // hits. The request with "niche" three times scores 1 against 2 for "leader" and "benchmark".
    // A tie, or no hit at all, gives benchmarkHunting.
    const Case cases[] = {
        {u"an app for runners"_s, MissionIntent::benchmarkHunting},
        {u"找一个蓝海机会"_s, MissionIntent::nicheHunting},   // two niche words
        {u"蓝海里的竞品"_s, MissionIntent::benchmarkHunting}, // a tie
        {u"藍海市場"_s, MissionIntent::nicheHunting},         // Traditional, folded first
        {u"A NICHE for pet owners"_s, MissionIntent::nicheHunting},
        {u"niche niche niche, a leader and a benchmark"_s, MissionIntent::benchmarkHunting}, // once per word
        {u"隙間アプリを探す"_s, MissionIntent::nicheHunting}, // a list word in a form the folding changes
        {u"競爭が少ない分野"_s, MissionIntent::nicheHunting},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detectMissionIntent(c.request), c.intent) << c.request.toStdString();
    // Requests are folded before matching, so the list words have to be folded the same way.
    // Otherwise this word would turn into its simplified form in the request and never meet the
    // unfolded list entry.
    ASSERT_EQ(MissionTextNormalizer::simplified(u"隙間"_s), u"隙间"_s)
        << "the folding changes the list word too";
}

TEST(MissionTermsTest, AnchorShowsItsDeveloperOnlyWhenThereIsOne) {
    EXPECT_EQ((MissionAnchorHint{u"Pixel Notes"_s, std::nullopt}).displayText(), u"Pixel Notes"_s);
    // An empty developer name is treated like a missing one, so no separator is left dangling
    // after the app name.
    EXPECT_EQ((MissionAnchorHint{u"Pixel Notes"_s, u""_s}).displayText(), u"Pixel Notes"_s);
    EXPECT_EQ((MissionAnchorHint{u"Pixel Notes"_s, u"Acme Labs"_s}).displayText(),
              u"Pixel Notes · Acme Labs"_s);
}

TEST(MissionTextNormalizerTest, EnglishVariantsOfSingleWords) {
    struct Case {
        QString term;
        std::vector<QString> variants;
    };
    // The lower-cased word comes first, then at most one other form built by suffix rules and not
    // by a dictionary, so results such as "cas" or "glasss" are expected. "stories" turns into
    // "story", but the shorter "pies" only loses its s. A digit, a hyphen or a combining mark
    // rules out a second form, while letters of other scripts get an s like Latin ones.
    const Case cases[] = {
        {u"Stories"_s, {u"stories"_s, u"story"_s}},
        {u"pies"_s, {u"pies"_s, u"pie"_s}},
        {u"boxes"_s, {u"boxes"_s, u"box"_s}},
        {u"watches"_s, {u"watches"_s, u"watch"_s}},
        {u"cases"_s, {u"cases"_s, u"cas"_s}},
        {u"glass"_s, {u"glass"_s, u"glasss"_s}},
        {u"analysis"_s, {u"analysis"_s, u"analysiss"_s}},
        {u"Notes"_s, {u"notes"_s, u"note"_s}},
        {u"note"_s, {u"note"_s, u"notes"_s}},
        {u"ai"_s, {u"ai"_s}},
        {u"2fa"_s, {u"2fa"_s}},
        {u"to-do"_s, {u"to-do"_s}},
        {u"记账本"_s, {u"记账本"_s, u"记账本s"_s}},
        {u"e\u0301te"_s, {u"e\u0301te"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MissionTextNormalizer::englishVariants(c.term), c.variants) << c.term.toStdString();
}

TEST(MissionTextNormalizerTest, PhrasesVaryTheirLastWordOnly) {
    auto variants = MissionTextNormalizer::englishVariants(u"Habit Trackers"_s);
    // Sorted first, so this test does not depend on which form comes first. "Habit" keeps its
    // capital because only the last word is lower-cased and varied.
    std::sort(variants.begin(), variants.end());
    EXPECT_EQ(variants, (std::vector{u"Habit tracker"_s, u"Habit trackers"_s}));
    // The trailing space leaves an empty last word, so there is nothing to vary and the phrase
    // comes back unchanged, space included.
    EXPECT_EQ(MissionTextNormalizer::englishVariants(u"photo "_s), (std::vector{u"photo "_s}));
    EXPECT_EQ(MissionTextNormalizer::englishVariants(u"to\tdo"_s), (std::vector{u"to\tdo"_s}))
        << "only U+0020 splits a phrase";
}

TEST(MissionTextNormalizerTest, SearchTextFoldsTraditionalAndLowerCases) {
    // Both parts go through the folding and the lower-casing and are joined by a single space.
    EXPECT_EQ(MissionTextNormalizer::searchText(u"記帳專家"_s, u"Budget PLANNER"_s),
              u"记帐专家 budget planner"_s);
    EXPECT_EQ(MissionTextNormalizer::simplified(u"Notes 筆記"_s), u"Notes 笔记"_s) << "case stays as it is";
    EXPECT_EQ(MissionTextNormalizer::simplified(u"Plain ASCII"_s), u"Plain ASCII"_s);
}
