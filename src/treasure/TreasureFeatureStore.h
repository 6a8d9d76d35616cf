// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The memo of each review's topic terms and lexicon sentiment, by review id, for the life of the store:
// the same reviews come back in later scans, and each is analysed once. Safe from any thread; the lock is
// held only to look up or store, never while a review is analysed. A map that reaches its limit is
// emptied whole before the next entry goes in.

#include "treasure/TreasureReport.h"
#include "treasure/TreasureTextTools.h"

#include <QHash>
#include <mutex>
#include <stop_token>
#include <vector>

namespace tavlin {

class TreasureFeatureStore {
public:
    static constexpr qsizetype limit = 20000;
    // Reviews phrased in one request: large enough to keep the taggers busy, small enough that a stop
    // is seen within a moment.
    static constexpr std::size_t batch = 256;

    TreasureFeatureStore() = default;

    // The canonical terms of the review's topic phrases, each once, in first-seen order. The key is the
    // review id alone: a later call with other text or tools returns what was stored first.
    std::vector<QString> features(const TreasureReview& review, const TreasureTextTools& tools);
    // Computes and stores the terms of the reviews not stored yet, phrased together a batch at a time;
    // `features` then finds them. Gives the language of each review left unread, by review id: nothing is
    // stored for it, so that it is read once its language's tools answer again. A stop is seen between
    // batches (Cancelled); the batches done are kept.
    QHash<QString, QString> prepare(const std::vector<TreasureReview>& reviews,
                                    const TreasureTextTools& tools, const std::stop_token& stop = {});
    NLPSentimentResult sentiment(const TreasureReview& review, const TreasureTextTools& tools);

    qsizetype termCount() const;
    qsizetype sentimentCount() const;

private:
    template <class Value, class Compute>
    Value memoized(QHash<QString, Value>& cache, const QString& id, Compute compute);

    mutable std::mutex lock_;
    QHash<QString, std::vector<QString>> termCache_;
    QHash<QString, NLPSentimentResult> sentimentCache_;
};

} // namespace tavlin
