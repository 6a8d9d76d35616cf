// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/TreasureStatistics.h"

#include "treasure/TreasureFeatureStore.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace tavlin;
namespace stats = TreasureStatistics;

namespace {

// Only the region and the terms are filled in, which is what the counts and rates work on. The
// terms go in by insert, one at a time.
TreasureDoc doc(QString region, QStringList terms = {}) {
    TreasureDoc made;
    made.review.regionCode = std::move(region);
    for (const QString& term : terms)
        made.terms.insert(term);
    return made;
}

// Similarity by a fixed table; unknown pairs are unrelated.
TreasureTextTools toolsWithSimilarity(std::map<std::pair<QString, QString>, double> table) {
    TreasureTextTools tools;
    // The table is searched for the pair in the order asked, so an entry for crash and freeze does
    // not answer freeze and crash. The language, the third argument, is ignored.
    tools.similarity = [table = std::move(table)](const QString& a, const QString& b, const QString&) {
        const auto found = table.find({a, b});
        return found == table.end() ? 0.0 : found->second;
    };
    return tools;
}

// The region, version and rating keep their defaults; a test that needs one sets it afterwards.
TreasureReview reviewWithId(QString id, QString content = {}) {
    TreasureReview made;
    made.id = std::move(id);
    made.content = std::move(content);
    return made;
}

} // namespace

TEST(TreasureStatisticsTest, AveragesAndMedians) {
    // An even number of values gives the mean of the two in the middle, and an empty list gives 0.
    EXPECT_DOUBLE_EQ(stats::median({0.1, 0.3}), 0.2);
    EXPECT_EQ(stats::median({}), 0);
    // With NaN as 0 the values sort to 0, 1, 3, and the middle one is 1. NaN has no place in an
    // order, so it has to be replaced before sorting.
    EXPECT_EQ(stats::median({std::nan(""), 3, 1}), 1) << "NaN counts as 0";
    const std::vector<std::int64_t> ratings{5, 4, 1};
    EXPECT_DOUBLE_EQ(stats::average(ratings), 10.0 / 3);
    EXPECT_EQ(stats::average({}), 0);
}

TEST(TreasureStatisticsTest, RankScoresWhatTheTargetGroupSaysMoreOften) {
    // The counts are documents that hold the term: "sync" is in 3 of the 4 target documents but
    // also in 3 of the 10 others.
    const stats::Counts target{{QStringLiteral("crash"), 4},
                               {QStringLiteral("once"), 1},
                               {QStringLiteral("sync"), 3},
                               {QStringLiteral("price"), 2}};
    const stats::Counts other{{QStringLiteral("sync"), 3}, {QStringLiteral("price"), 9}};
    const stats::Counts all{
        {QStringLiteral("crash"), 4}, {QStringLiteral("sync"), 6}, {QStringLiteral("price"), 11}};
    const auto ranked = stats::rank(target, 4, other, 10, all, 14);
    ASSERT_EQ(ranked.size(), 2u) << "'once' is in one document, 'price' is said more by the others";
    EXPECT_EQ(ranked[0].term, QStringLiteral("crash"));
    // The share of the target group, times a weight for rarity over the 14 documents, times the
    // difference of the log odds in the two groups. "crash" gives 1 × ln 4.5 × (ln 9 + ln 21),
    // about 7.88. The 0.5 added to each count keeps a term found in every document or in none from
    // dividing by zero or taking the logarithm of zero. For "price" the difference is ln 1 −
    // ln(9.5 / 1.5), below zero, so it is left out.
    const double expected = 4.0 / 4 * std::log(14.0 / 4 + 1) * (std::log(4.5 / 0.5) - std::log(0.5 / 10.5));
    EXPECT_NEAR(ranked[0].score, expected, 1e-12);
    EXPECT_EQ(ranked[1].term, QStringLiteral("sync"));

    // No target documents: the weight divides by 1; counts that contradict their totals score nothing.
    const auto empty = stats::rank({{QStringLiteral("x"), 2}}, 0, {}, 0, {}, 0);
    EXPECT_TRUE(empty.empty());
    // Nine documents out of two would put 9.5 / −6.5 under the logarithm, which is not a number
    // and could not be ordered, so such a term must not reach the list.
    const auto contradictory = stats::rank({{QStringLiteral("x"), 9}}, 2, {}, 2, {}, 4);
    EXPECT_TRUE(contradictory.empty());
}

TEST(TreasureStatisticsTest, RankKeepsTwentyFiveAndOrdersTiesByText) {
    stats::Counts target;
    // Equal counts give equal scores. The names go in from t29 down to t00, and two digits make
    // text order agree with number order, t02 before t10.
    for (int index = 0; index < 30; ++index)
        target[QStringLiteral("t%1").arg(29 - index, 2, 10, QLatin1Char('0'))] = 3;
    const auto ranked = stats::rank(target, 10, {}, 10, target, 20);
    ASSERT_EQ(ranked.size(), 25u);
    EXPECT_EQ(ranked.front().term, QStringLiteral("t00"));
    // The cut comes after the ordering: t25 to t29 are what is dropped.
    EXPECT_EQ(ranked.back().term, QStringLiteral("t24"));
}

TEST(TreasureStatisticsTest, VersionsNewestFirst) {
    struct Case {
        const char* a;
        const char* b;
        bool newer;
    };
    // Parts compare as numbers, so 10 is above 9, and a missing part counts as 0, so 2 equals 2.0.
    // "2b" does not count as 2, or 1.2b would be newer than 1.0. The empty part in "1..3" is
    // skipped: read as 1.3 it beats 1.2, while 1.0.3 would not.
    for (const Case& c : {Case{"1.10", "1.9", true}, Case{"1.9", "1.10", false}, Case{"2", "2.0", false},
                          Case{"1.0", "1.0.0", false}, Case{"1.0.0", "1.0", false},
                          Case{"1.2b", "1.0", false}, Case{"1..3", "1.2", true}})
        EXPECT_EQ(stats::isNewer(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.newer)
            << c.a << " vs " << c.b;

    std::vector<TreasureReview> reviews;
    for (const char* version : {"1.9", "2.0", "", "1.10", "2", "1.9"}) {
        reviews.push_back(reviewWithId({}));
        reviews.back().version = QString::fromLatin1(version);
    }
    const auto ranked = stats::rankedVersions(reviews);
    // "2" and "2.0" are equal as versions but counted separately, and "2" leads although "2.0"
    // came first in the reviews. The review without a version is left out.
    const std::vector<TreasureVersionCount> expected{{QStringLiteral("2"), 1},
                                                     {QStringLiteral("2.0"), 1},
                                                     {QStringLiteral("1.10"), 1},
                                                     {QStringLiteral("1.9"), 2}};
    EXPECT_EQ(ranked, expected);
    EXPECT_TRUE(stats::rankedVersions(std::vector<TreasureReview>(2)).empty());
}

TEST(TreasureStatisticsTest, ClusterJoinsOnlyCloserThanTheThresholdAndNeverAcrossScripts) {
    // The threshold lies between the 0.82 that keeps "price" apart and the 0.83 that lets "hang"
    // in. The 0.99 across scripts must not matter.
    const auto tools = toolsWithSimilarity({
        {{QStringLiteral("crash"), QStringLiteral("freeze")}, 0.9},
        {{QStringLiteral("freeze"), QStringLiteral("hang")}, 0.83},
        {{QStringLiteral("crash"), QStringLiteral("price")}, 0.82},
        {{QStringLiteral("crash"), QStringLiteral("闪退")}, 0.99},
    });
    const std::vector<QString> terms{QStringLiteral("crash"), QStringLiteral("price"),
                                     QStringLiteral("freeze"), QStringLiteral("闪退"),
                                     QStringLiteral("hang")};
    // "hang" has no similarity to "crash" and joins through "freeze", so one close member is
    // enough. The groups follow the order in which their first terms came.
    const std::vector<std::vector<QString>> expected{
        {QStringLiteral("crash"), QStringLiteral("freeze"), QStringLiteral("hang")},
        {QStringLiteral("price")},
        {QStringLiteral("闪退")}};
    EXPECT_EQ(stats::cluster(terms, tools), expected);
    EXPECT_TRUE(stats::cluster({}, tools).empty());
    EXPECT_TRUE(stats::containsCJK(u"dark 模式"));
    // Kana alone does not count as CJK here, while one word in Han characters within Latin text
    // does.
    EXPECT_FALSE(stats::containsCJK(u"ダーク"));
}

TEST(TreasureStatisticsTest, SemanticCandidatesAreCanonicalDistinctAndCapped) {
    TreasureTextTools tools;
    QString seen;
    tools.storeTextPhrases = [&seen](const QString& text) {
        seen = text;
        // Two forms of one phrase, a third phrase and fifty fillers make 52 distinct candidates,
        // more than the forty that are kept.
        std::vector<QString> phrases{QStringLiteral("Photo Editor"), QStringLiteral("photo editing"),
                                     QStringLiteral("filters")};
        for (int index = 0; index < 50; ++index)
            phrases.push_back(QStringLiteral("word%1").arg(index));
        return phrases;
    };
    tools.synonymCanonical = [](const QString& lowered) -> std::optional<QString> {
        // The lookup gets the phrase in lower case, so "Photo Editor" matches here too.
        if (lowered == QLatin1String("photo editor") || lowered == QLatin1String("photo editing"))
            return QStringLiteral("photo editor");
        return std::nullopt;
    };
    // This tool returns phrases for whatever text it is given, so the empty result shows that
    // blank input ends before its phrases are used.
    EXPECT_TRUE(stats::semanticCandidates({}, QStringLiteral("  "), tools).empty());
    const auto candidates =
        stats::semanticCandidates({QStringLiteral(" Edit photos "), {}, QString(5000, QLatin1Char('a'))},
                                  QStringLiteral("Snap"), tools);
    ASSERT_EQ(candidates.size(), 40u);
    EXPECT_EQ(candidates[0], QStringLiteral("photo editor"));
    EXPECT_EQ(candidates[1], QStringLiteral("filters"));
    // The name comes first, then the texts, trimmed, one to a line and without the empty one. That
    // start takes 4 + 1 + 11 + 1 = 17 characters, so 3983 of the 5000 letters fit into the limit
    // of 4000.
    EXPECT_TRUE(seen.startsWith(QStringLiteral("Snap\nEdit photos\naaa")));
    EXPECT_EQ(seen.size(), 4000);
}

TEST(TreasureStatisticsTest, RegionCountsAndRates) {
    const std::vector<TreasureDoc> docs{
        doc(QStringLiteral("us"), {QStringLiteral("sync")}), doc(QStringLiteral("jp")),
        doc(QStringLiteral("de"), {QStringLiteral("ads")}), doc(QStringLiteral("us")),
        doc(QStringLiteral("cn"), {QStringLiteral("sync")})};
    // Documents count whether they have terms or not, so "us" has 2. The other three tie at 1 and
    // go by code; "jp" would be fourth and is cut.
    const std::vector<TreasureRegionCount> expected{
        {QStringLiteral("us"), 2}, {QStringLiteral("cn"), 1}, {QStringLiteral("de"), 1}};
    EXPECT_EQ(stats::regionCounts(docs), expected);
    // Three of the five documents hold at least one of the two terms, hence 0.6.
    EXPECT_DOUBLE_EQ(stats::rate({QStringLiteral("sync"), QStringLiteral("ads")}, docs), 0.6);
    EXPECT_EQ(stats::rate({QStringLiteral("dark mode")}, docs), 0);
    // Without documents the rate is 0, not a division by zero.
    EXPECT_EQ(stats::rate({QStringLiteral("sync")}, {}), 0);
    EXPECT_EQ(stats::documentCounts(docs),
              (stats::Counts{{QStringLiteral("ads"), 1}, {QStringLiteral("sync"), 2}}));
}

TEST(TreasureFeatureStoreTest, TermsAreCanonicalOncePerReviewAndKeyedByIdAlone) {
    TreasureFeatureStore store;
    TreasureTextTools tools;
    tools.topicPhrases = [](const QString& text) {
        // Two of the three phrases become the same canonical term, so the stored list must have
        // two.
        return text.isEmpty() ? std::vector<QString>{}
                              : std::vector<QString>{QStringLiteral("crashing"), QStringLiteral("Crash"),
                                                     QStringLiteral("login")};
    };
    tools.synonymCanonical = [](const QString& lowered) -> std::optional<QString> {
        if (lowered.startsWith(QLatin1String("crash")))
            return QStringLiteral("crash");
        return std::nullopt;
    };
    tools.sentiment = [](const QString&) { return NLPSentimentResult{-0.8, 0.9, false, false}; };
    TreasureReview review = reviewWithId(QStringLiteral("r1"), QStringLiteral("It keeps crashing"));
    EXPECT_EQ(store.features(review, tools),
              (std::vector<QString>{QStringLiteral("crash"), QStringLiteral("login")}));
    // The text is now empty and the tools have no functions set. Two terms can then only come from
    // the entry stored under "r1".
    review.content.clear();
    EXPECT_EQ(store.features(review, TreasureTextTools{}).size(), 2u) << "the id alone is the key";

    const TreasureReview empty = reviewWithId(QStringLiteral("empty"));
    EXPECT_TRUE(store.features(empty, tools).empty());
    // Without a sentiment function the answer is neutral, and it is stored. The next line asks
    // with a tool that would say −0.8, so the order of these two calls is what shows the storing.
    EXPECT_EQ(store.sentiment(empty, TreasureTextTools{}), NLPSentimentResult::neutral());
    EXPECT_EQ(store.sentiment(empty, tools), NLPSentimentResult::neutral()) << "stored, not computed again";
    // A review without terms takes an entry as well: "r1" and "empty" make two.
    EXPECT_EQ(store.termCount(), 2);
    EXPECT_EQ(store.sentimentCount(), 1);
}

// Reviews prepared together are phrased in one call, each once, and give what they give one by one.
TEST(TreasureFeatureStoreTest, PreparedReviewsArePhrasedTogetherOnce) {
    TreasureFeatureStore store;
    TreasureTextTools tools;
    tools.synonymCanonical = [](const QString& lowered) -> std::optional<QString> {
        return lowered == u"crashing" ? std::optional(QStringLiteral("crash")) : std::nullopt;
    };
    std::vector<std::vector<QString>> calls;
    tools.topicPhrasesOfEach = [&](const std::vector<QString>& texts) {
        calls.push_back(texts);
        std::vector<TreasureTextTools::ReviewPhrases> phrases;
        for (const QString& text : texts)
            phrases.push_back({{text.toLower(), QStringLiteral("crashing")}, std::nullopt});
        return phrases;
    };
    const TreasureReview seen = reviewWithId(QStringLiteral("seen"), QStringLiteral("Sync"));
    // With no tools this stores an empty list for "seen", so prepare() must leave that review out.
    store.features(seen, TreasureTextTools{});
    const std::vector<TreasureReview> reviews{seen,
                                              reviewWithId(QStringLiteral("a"), QStringLiteral("Login")),
                                              reviewWithId(QStringLiteral("b"), QStringLiteral("Crashing")),
                                              reviewWithId(QStringLiteral("a"), QStringLiteral("Login"))};
    // Of four reviews one is already stored and "a" comes twice, which leaves two texts to phrase.
    // The second call finds nothing left and does not ask the tools.
    store.prepare(reviews, tools);
    store.prepare(reviews, tools);
    ASSERT_EQ(calls.size(), 1u) << "the second time every review is stored";
    EXPECT_EQ(calls[0], (std::vector<QString>{QStringLiteral("Login"), QStringLiteral("Crashing")}));
    EXPECT_EQ(store.features(reviews[1], TreasureTextTools{}),
              (std::vector<QString>{QStringLiteral("login"), QStringLiteral("crash")}));
    // The text in lower case and the phrase the tool adds are both "crashing", which becomes one
    // "crash".
    EXPECT_EQ(store.features(reviews[2], TreasureTextTools{}), std::vector<QString>{QStringLiteral("crash")});
}

// A review its language's tools could not read is not stored: it is asked for again, and read once they
// answer.
TEST(TreasureFeatureStoreTest, AnUnreadReviewIsReadAgainNextTime) {
    TreasureFeatureStore store;
    bool answering = false;
    int calls = 0;
    TreasureTextTools tools;
    tools.topicPhrasesOfEach = [&](const std::vector<QString>& texts) {
        ++calls;
        std::vector<TreasureTextTools::ReviewPhrases> phrases;
        for (const QString& text : texts)
            phrases.push_back(answering ? TreasureTextTools::ReviewPhrases{{text.toLower()}, std::nullopt}
                                        : TreasureTextTools::ReviewPhrases{{}, QStringLiteral("es")});
        return phrases;
    };
    const std::vector<TreasureReview> reviews{reviewWithId(QStringLiteral("a"), QStringLiteral("Conexión"))};
    // The result maps each unread review's id to the language that was not available, and no entry
    // is stored, which is why the second call asks again.
    EXPECT_EQ(store.prepare(reviews, tools), (QHash<QString, QString>{{u"a"_qs, u"es"_qs}}));
    EXPECT_EQ(store.termCount(), 0);
    // The tool holds this flag by reference, so the same tools now answer.
    answering = true;
    EXPECT_TRUE(store.prepare(reviews, tools).isEmpty());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(store.features(reviews[0], TreasureTextTools{}),
              std::vector<QString>{QStringLiteral("conexión")});
}

TEST(TreasureFeatureStoreTest, AFullMapIsEmptiedWholeBeforeTheNextEntry) {
    TreasureFeatureStore store;
    // Without tools each review gets an empty list, which counts as an entry, so the map fills
    // without any text work.
    const TreasureTextTools none;
    for (qsizetype index = 0; index < TreasureFeatureStore::limit; ++index)
        store.features(reviewWithId(QString::number(index)), none);
    store.sentiment(reviewWithId(QStringLiteral("s")), none);
    EXPECT_EQ(store.termCount(), TreasureFeatureStore::limit);
    // The map is exactly full, so this entry empties it first and is then alone in it. The
    // sentiments are kept and counted separately and stay.
    store.features(reviewWithId(QStringLiteral("one more")), none);
    EXPECT_EQ(store.termCount(), 1);
    EXPECT_EQ(store.sentimentCount(), 1);
}
