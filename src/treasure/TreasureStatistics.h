// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The arithmetic of a Treasure analysis: version order, averages and medians, document frequencies, the
// ranking of phrases that separate one group of reviewers from another, candidate phrases from the app's
// own store texts, grouping of near-synonyms, region counts and mention rates. Pure functions. Every
// order is complete: exact ties fall back to the text by code point, so one input gives one result.

#include "store/StoreSemantics.h"
#include "treasure/TreasureReport.h"
#include "treasure/TreasureTextTools.h"

#include <QSet>
#include <QString>
#include <map>
#include <span>
#include <vector>

namespace tavlin {

// One analysed review.
struct TreasureDoc {
    TreasureReview review;
    QSet<QString> terms; // after the synonym mapping
    NLPSentimentResult sentiment;
};

struct TreasurePhraseScore {
    QString term;
    double score = 0;
    friend bool operator==(const TreasurePhraseScore&, const TreasurePhraseScore&) = default;
};

struct TreasureVersionCount {
    QString version;
    std::int64_t count = 0;
    friend bool operator==(const TreasureVersionCount&, const TreasureVersionCount&) = default;
};

namespace TreasureStatistics {

using Counts = std::map<QString, std::int64_t>;

inline constexpr int rankedPhraseLimit = 25;
inline constexpr int semanticCandidateLimit = 40;
inline constexpr qsizetype semanticTextLimit = 4000; // graphemes
inline constexpr double clusterThreshold = 0.82;
inline constexpr int regionCountLimit = 3;

// Texts whose presence in a lower-cased review marks a wish or request.
std::span<const QString> wishKeywords();

double average(std::span<const std::int64_t> values); // 0 for none
double median(std::vector<double> values);            // 0 for none; NaN counts as 0
// How many documents hold each phrase.
Counts documentCounts(std::span<const TreasureDoc> docs);
// Phrases of the target group found in at least two of its documents, scored by how much more often
// the target group uses them than the other group; the 25 best, highest first.
std::vector<TreasurePhraseScore> rank(const Counts& target, std::int64_t targetTotal, const Counts& other,
                                      std::int64_t otherTotal, const Counts& all, std::int64_t documentTotal);
// Distinct non-empty versions with their review counts, newest first.
std::vector<TreasureVersionCount> rankedVersions(std::span<const TreasureReview> reviews);
// Dotted versions compared piece by piece as numbers; a piece that is not a number counts 0.
bool isNewer(const QString& a, const QString& b);
// Phrases of the app's name and store texts (at most 4,000 graphemes read), canonical and distinct, 40 at
// most.
std::vector<QString> semanticCandidates(const StoreSemantics& semantics, const QString& appName,
                                        const TreasureTextTools& tools);
// Groups of near-synonyms (similarity above 0.82); Chinese is never joined with Latin script. Each term is
// in exactly one group; groups come in the order of their first term.
std::vector<std::vector<QString>> cluster(const std::vector<QString>& terms, const TreasureTextTools& tools);
bool containsCJK(QStringView text);
// The three storefronts with the most documents.
std::vector<TreasureRegionCount> regionCounts(std::span<const TreasureDoc> docs);
// The share of the documents that mention any of the members; 0 for none.
double rate(const QSet<QString>& members, std::span<const TreasureDoc> docs);

} // namespace TreasureStatistics

} // namespace tavlin
