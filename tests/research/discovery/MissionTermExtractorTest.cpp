// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// On-device term extraction over a scripted text engine.

#include "research/discovery/MissionTermExtractor.h"

#include "nlp/LocalNLPEngine.h"
#include "store/StoreRegion.h"
#include "tests/research/discovery/TextList.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace tavlin;
using tavlin::test::list;

namespace {

// Answers with what the test sets, whatever the text.
class ScriptedEngine final : public LocalNLPProviding {
public:
    std::optional<QString> language = QStringLiteral("en");
    QStringList phrases;
    std::vector<QString> tokens;
    // Looked up by the exact word, case included; an unlisted word has no neighbours, so a test
    // scripts only those it needs.
    QHash<QString, QStringList> neighbours;
    QHash<QString, double> similarity; // by neighbour

    std::optional<QString> detectLanguage(const QString&) const override { return language; }
    std::vector<NLPToken> extractTokens(const QString&, const QSet<QString>&) const override {
        std::vector<NLPToken> result;
        // Every token is an English noun, even when a test has reset the language above.
        for (const QString& token : tokens)
            result.push_back({token, QStringLiteral("Noun"), QStringLiteral("en")});
        return result;
    }
    QStringList extractPhrases(const QString&, const QSet<QString>&) const override { return phrases; }
    // Always empty, so the primary terms in these tests can come only from the phrases or the
    // tokens.
    QStringList extractTopicPhrases(const QString&, const QSet<QString>&) const override { return {}; }
    std::optional<double> semanticSimilarity(const QString&, const QString& b,
                                             const QString&) const override {
        // An unlisted neighbour gives nullopt, which differs from a listed score of 0. The score
        // hangs on the neighbour alone, whichever word it is compared with.
        return similarity.contains(b) ? std::optional(similarity.value(b)) : std::nullopt;
    }
    QStringList nearestNeighbors(const QString& word, const QString&, int maximumCount) const override {
        // mid stops at the end of a shorter list, so the caller's limit is kept without a size
        // check.
        return neighbours.value(word).mid(0, maximumCount);
    }
};

} // namespace

TEST(MissionTermExtractor, GivesOnlyRegionAndIntentForABlankRequest) {
    ScriptedEngine engine;
    // The region is trimmed and put in lower case even when the request is blank: "JP " becomes
    // "jp".
    const MissionTerms terms =
        MissionTermExtractor(engine).extract(QStringLiteral("  \n"), QStringLiteral("JP "));
    EXPECT_TRUE(terms.primaryTerms.empty());
    EXPECT_TRUE(terms.broadTerms.empty());
    EXPECT_TRUE(terms.genreIDs.empty());
    EXPECT_EQ(terms.suggestedRegions, list({"jp"}));
    // "zz" names no region, so the default takes its place. The expected value is asked from the
    // catalog, which keeps the test free of a fixed code.
    EXPECT_EQ(MissionTermExtractor(engine).extract({}, QStringLiteral("zz")).suggestedRegions,
              (std::vector<QString>{StoreRegionCatalog::systemDefaultCode()}));
}

TEST(MissionTermExtractor, TakesPhrasesNeighboursAndGenericTerms) {
    ScriptedEngine engine;
    // The two spellings of the first phrase count as one, and the first spelling is kept.
    engine.phrases = {QStringLiteral("Habit Tracker"), QStringLiteral("habit tracker"),
                      QStringLiteral("notes"), QStringLiteral("streaks")};
    engine.tokens = list({"habit", "Habit", "tracker", "streaks"});
    // Of these, "Routine" (0.8), "budget" (0.5) and "ritual" (0.35) are taken, in lower case.
    // "notes" is already a primary term, "ok" has no score, and "weakling" at 0.2 is too far off.
    // "custom" scores highest but comes after the three places are filled, so list order counts
    // and not the score.
    engine.neighbours.insert(QStringLiteral("habit"),
                             {QStringLiteral("Routine"), QStringLiteral("notes"), QStringLiteral("ok"),
                              QStringLiteral("weakling"), QStringLiteral("budget"), QStringLiteral("ritual"),
                              QStringLiteral("custom")});
    // "routine" already came in through "habit", which leaves "logger".
    engine.neighbours.insert(QStringLiteral("tracker"),
                             {QStringLiteral("routine"), QStringLiteral("logger")});
    engine.similarity = {{QStringLiteral("Routine"), 0.8}, {QStringLiteral("weakling"), 0.2},
                         {QStringLiteral("budget"), 0.5},  {QStringLiteral("ritual"), 0.35},
                         {QStringLiteral("custom"), 0.9},  {QStringLiteral("logger"), 0.6}};
    const MissionTerms terms =
        MissionTermExtractor(engine).extract(QStringLiteral("a habit tracker"), QStringLiteral("us"));
    EXPECT_EQ(terms.primaryTerms, list({"Habit Tracker", "notes", "streaks"}));
    // The first genre's generic terms not yet present, then three neighbours of "habit" and one of "tracker".
    EXPECT_EQ(terms.broadTerms, list({"workout", "routine", "budget", "ritual", "logger"}));
    // Compared in order, because the generic terms above depend on which genre comes first.
    EXPECT_EQ(terms.genreIDs, (std::vector<std::int64_t>{6013, 6007, 6012}));
}

TEST(MissionTermExtractor, FallsBackToTokensAndCutsTheBroadTerms) {
    ScriptedEngine engine;
    engine.language.reset(); // no neighbours without a language
    // With no phrases the tokens become primary terms. Ten are given, "Budget" repeats "budget",
    // and the remaining nine are cut to eight, so "h" is lost.
    engine.tokens = list({"budget", "Budget", "a", "b", "c", "d", "e", "f", "g", "h"});
    const MissionTerms terms =
        MissionTermExtractor(engine).extract(QStringLiteral("budget"), QStringLiteral("us"));
    EXPECT_EQ(terms.primaryTerms, list({"budget", "a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(terms.broadTerms, list({"expense tracker"})); // "budget" is already a primary term
    EXPECT_EQ(terms.genreIDs, (std::vector<std::int64_t>{6015}));
}
