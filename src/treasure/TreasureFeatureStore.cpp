// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/TreasureFeatureStore.h"

#include "core/Task.h"

#include <QSet>
#include <algorithm>

namespace tavlin {

// Keeps two maps keyed by review id, one of topic terms and one of sentiment, behind a single
// mutex. `prepare` fills the term map in batches ahead of time, while `features` answers from it
// and computes a missing entry alone; both build the value with `termsOf`, so it does not matter
// which came first. Everything is stored through `memoized`, which looks up under the lock,
// computes without it and locks again to insert.
template <class Value, class Compute>
Value TreasureFeatureStore::memoized(QHash<QString, Value>& cache, const QString& id, Compute compute) {
    {
        std::scoped_lock guard(lock_);
        if (const auto found = cache.constFind(id); found != cache.constEnd())
            return *found;
    }
    // Two threads that miss the same id both compute it; each returns its own value and the later
    // insert replaces the earlier.
    Value value = compute();
    std::scoped_lock guard(lock_);
    // Checked before the insert, so the map never exceeds the limit: with 20000 entries stored,
    // the next one leaves a map of one.
    if (cache.size() >= limit)
        cache.clear();
    cache.insert(id, value);
    return value;
}

namespace {

std::vector<QString> termsOf(const std::vector<QString>& phrases, const TreasureTextTools& tools) {
    std::vector<QString> terms;
    QSet<QString> taken;
    for (const QString& phrase : phrases) {
        QString term = tools.canonical(phrase);
        if (!taken.contains(term)) {
            // Must precede the move below, which empties `term`. Duplicates are judged on the
            // canonical form, so two spellings with one canonical form give one term.
            taken.insert(term);
            terms.push_back(std::move(term));
        }
    }
    return terms;
}

} // namespace

std::vector<QString> TreasureFeatureStore::features(const TreasureReview& review,
                                                    const TreasureTextTools& tools) {
    return memoized(termCache_, review.id, [&] {
        return termsOf(tools.topicPhrases ? tools.topicPhrases(review.phraseText()) : std::vector<QString>(),
                       tools);
    });
}

QHash<QString, QString> TreasureFeatureStore::prepare(const std::vector<TreasureReview>& reviews,
                                                      const TreasureTextTools& tools,
                                                      const std::stop_token& stop) {
    QHash<QString, QString> unread;
    if (!tools.topicPhrasesOfEach)
        return unread;
    // Points into `reviews`, which must stay unchanged until this returns.
    std::vector<const TreasureReview*> missing;
    {
        // Released before the batches start, because `memoized` takes the same non-recursive
        // mutex. `asked` lets a repeated id through once, with its first review.
        std::scoped_lock guard(lock_);
        QSet<QString> asked;
        for (const TreasureReview& review : reviews)
            if (!termCache_.contains(review.id) && !asked.contains(review.id)) {
                asked.insert(review.id);
                missing.push_back(&review);
            }
    }
    // With 600 missing reviews the batches cover 0-255, 256-511 and 512-599.
    for (std::size_t start = 0; start < missing.size(); start += batch) {
        throwIfStopped(stop);
        const std::size_t end = std::min(missing.size(), start + batch);
        std::vector<QString> texts;
        texts.reserve(end - start);
        for (std::size_t i = start; i < end; ++i)
            texts.push_back(missing[i]->phraseText());
        const std::vector<TreasureTextTools::ReviewPhrases> read = tools.topicPhrasesOfEach(texts);
        // Answers are matched to reviews by position. If fewer come back than texts went in, the
        // remaining reviews are neither stored nor listed as unread, and `features` computes them
        // when asked.
        for (std::size_t i = 0; start + i < end && i < read.size(); ++i) {
            const TreasureReview& review = *missing[start + i];
            if (read[i].unreadLanguage)
                unread.insert(review.id, *read[i].unreadLanguage);
            else
                memoized(termCache_, review.id, [&] { return termsOf(read[i].phrases, tools); });
        }
    }
    return unread;
}

NLPSentimentResult TreasureFeatureStore::sentiment(const TreasureReview& review,
                                                   const TreasureTextTools& tools) {
    return memoized(sentimentCache_, review.id, [&] {
        return tools.sentiment ? tools.sentiment(review.text()) : NLPSentimentResult::neutral();
    });
}

qsizetype TreasureFeatureStore::termCount() const {
    std::scoped_lock guard(lock_);
    return termCache_.size();
}

qsizetype TreasureFeatureStore::sentimentCount() const {
    std::scoped_lock guard(lock_);
    return sentimentCache_.size();
}

} // namespace tavlin
