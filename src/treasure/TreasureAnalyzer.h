// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Turns the crawled reviews of one app into a Treasure report: the phrases that separate satisfied from
// dissatisfied reviewers, joined by phrases of the app's own store texts, merged by meaning into topics,
// each measured (mentions, rating against the app's average, trend between the two newest versions,
// sentiment, wishes, storefronts, reliability) and placed in a quadrant. At most 40 tags and 240 example
// reviews.
//
// Pure computation apart from the feature store's memo: a value that any number of threads may use at
// the same time. It is CPU-bound, so callers run it on the worker pool. One input gives one report: every
// order is complete.

#include "store/StoreSemantics.h"
#include "treasure/TreasureReport.h"
#include "treasure/TreasureTextTools.h"

#include <stop_token>
#include <vector>

namespace tavlin {

class Clock;
class LocalNLPEngine;
class TreasureFeatureStore;

class TreasureAnalyzer {
public:
    static constexpr qsizetype latestVersionMinimum = 5;
    static constexpr qsizetype documentMinimum = 8;
    static constexpr qsizetype polarityGroupMinimum = 3;
    static constexpr qsizetype seedLimit = 40;
    static constexpr qsizetype topicMentionMinimum = 2;
    static constexpr qsizetype matchedIdLimit = 120;
    static constexpr qsizetype tagLimit = 40;
    static constexpr qsizetype exampleLimit = 240;

    // The engine and the clock must outlive the analyzer; the clock only stamps `generatedAt`.
    TreasureAnalyzer(const LocalNLPEngine& engine, TreasureFeatureStore& features, const Clock& clock);
    // Over text tools of the caller's making.
    TreasureAnalyzer(TreasureTextTools tools, TreasureFeatureStore& features, const Clock& clock);

    // In `compare` mode the previous version's reviews are taken from all input reviews, so the trend
    // still has something to compare with when the analysis keeps only the latest version. Of reviews that
    // share an id only the first is read. A stop ends it within a moment, with Cancelled.
    TreasureReport analyze(const TreasureApp& app, const std::vector<TreasureReview>& reviews,
                           TreasureVersionMode versionMode, TreasureScanMode mode,
                           const StoreSemantics& semantics, const std::stop_token& stop = {}) const;

private:
    TreasureTextTools tools_;
    TreasureFeatureStore* features_;
    const Clock* clock_;
};

} // namespace tavlin
