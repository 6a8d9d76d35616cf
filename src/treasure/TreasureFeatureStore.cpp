#include "treasure/TreasureFeatureStore.h"

#include <QSet>

namespace tavlin {

TreasureFeatureStore& TreasureFeatureStore::shared() {
    static TreasureFeatureStore store;
    return store;
}

template <class Value, class Compute>
Value TreasureFeatureStore::memoized(QHash<QString, Value>& cache, const QString& id, Compute compute) {
    {
        std::scoped_lock guard(lock_);
        if (const auto found = cache.constFind(id); found != cache.constEnd())
            return *found;
    }
    Value value = compute();
    std::scoped_lock guard(lock_);
    if (cache.size() >= limit)
        cache.clear();
    cache.insert(id, value);
    return value;
}

std::vector<QString> TreasureFeatureStore::features(const TreasureReview& review,
                                                    const TreasureTextTools& tools) {
    return memoized(termCache_, review.id, [&] {
        std::vector<QString> terms;
        QSet<QString> taken;
        const std::vector<QString> phrases =
            tools.topicPhrases ? tools.topicPhrases(review.text()) : std::vector<QString>();
        for (const QString& phrase : phrases) {
            QString term = tools.canonical(phrase);
            if (!taken.contains(term)) {
                taken.insert(term);
                terms.push_back(std::move(term));
            }
        }
        return terms;
    });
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
