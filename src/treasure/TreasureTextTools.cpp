// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/TreasureTextTools.h"

#include "nlp/LocalNLPEngine.h"
#include "nlp/NLPSynonymRules.h"

namespace tavlin {

// Supplies the text functions that the rest of the pipeline calls, binding each to the engine, the
// synonym rules or the sentiment analyser. `of` builds the set, and `canonical` then works through
// whichever `synonymCanonical` the set holds. Lower case serves the lookup alone: a phrase without
// a synonym group comes back with its own capitals.
QString TreasureTextTools::canonical(const QString& phrase) const {
    if (synonymCanonical)
        if (auto found = synonymCanonical(phrase.toLower()))
            return *found;
    return phrase;
}

TreasureTextTools TreasureTextTools::of(const LocalNLPEngine& engine) {
    // The lambdas copy this pointer, not the parameter, so they stay usable after `of` returns for
    // as long as the engine itself lives.
    const LocalNLPEngine* text = &engine;
    return TreasureTextTools{
        .topicPhrases =
            [text](const QString& review) {
                const QStringList phrases = text->extractTopicPhrases(review, {});
                return std::vector<QString>(phrases.begin(), phrases.end());
            },
        .topicPhrasesOfEach =
            [text](const std::vector<QString>& reviews) {
                const std::vector<NLPTextPhrases> read =
                    text->readPhrasesOfEach(QStringList(reviews.begin(), reviews.end()), {}, true);
                std::vector<ReviewPhrases> result;
                result.reserve(read.size());
                // Entries keep the order in which they were read, and the unread language travels
                // with its phrases.
                for (const NLPTextPhrases& review : read)
                    result.push_back({{review.phrases.begin(), review.phrases.end()}, review.unreadLanguage});
                return result;
            },
        .storeTextPhrases =
            [text](const QString& storeText) {
                const QStringList phrases = text->phrases(storeText, {}, true);
                return std::vector<QString>(phrases.begin(), phrases.end());
            },
        .synonymCanonical = [](const QString& lowered) -> std::optional<QString> {
            // Testing membership first lets a phrase outside the table yield no value, which
            // `canonical` turns into the phrase itself.
            if (!NLPSynonymRules::contains(lowered))
                return std::nullopt;
            return NLPSynonymRules::canonical(lowered);
        },
        .sentiment = [](const QString& review) { return NLPSentimentAnalyzer::analyze(review); },
        // Words without vectors are not alike at all.
        .similarity =
            [text](const QString& a, const QString& b, const QString& language) {
                return text->semanticSimilarity(a, b, language).value_or(0);
            },
    };
}

} // namespace tavlin
