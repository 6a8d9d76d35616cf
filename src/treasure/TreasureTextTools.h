// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// What the Treasure pipeline asks of the text engine, as plain functions, so that the records, the
// statistics and the feature store do not depend on how the engine is built. `of` fills them from an
// engine, the synonym table and the lexicon sentiment. Every function may be called from
// any thread at the same time.

#include "nlp/NLPSentimentAnalyzer.h"

namespace tavlin {
class LocalNLPEngine;
}

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace tavlin {

struct TreasureTextTools {
    // A review's topic phrases, or the language whose tools could not read it now (then no phrases).
    struct ReviewPhrases {
        std::vector<QString> phrases;
        std::optional<QString> unreadLanguage;
    };

    // A review's topic phrases, without custom stopwords.
    std::function<std::vector<QString>(const QString& text)> topicPhrases;
    // The topic phrases of many reviews, each as `topicPhrases` gives them, read together: taggers that run
    // as a separate program read the whole set in one request. A review in a language whose tools cannot
    // be had now is left unread. Unset: one review at a time, each read.
    std::function<std::vector<ReviewPhrases>(const std::vector<QString>& texts)> topicPhrasesOfEach;
    // Phrases of an app's own store texts, without custom stopwords, single words collapsed.
    std::function<std::vector<QString>(const QString& text)> storeTextPhrases;
    // The canonical term of a lower-cased phrase's synonym group, if it has one.
    std::function<std::optional<QString>(const QString& lowered)> synonymCanonical;
    std::function<NLPSentimentResult(const QString& text)> sentiment;
    // Meaning similarity of two phrases in a language ("en", "zh-Hans"); higher is closer.
    std::function<double(const QString& a, const QString& b, const QString& language)> similarity;

    // The canonical term of a phrase: its synonym group's, else the phrase itself.
    QString canonical(const QString& phrase) const;

    // Everything from the text engine, the synonym table and the lexicon sentiment. The engine must
    // outlive the tools.
    static TreasureTextTools of(const LocalNLPEngine& engine);
};

} // namespace tavlin
