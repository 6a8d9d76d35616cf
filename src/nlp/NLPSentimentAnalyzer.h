// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Lexicon sentiment of one short text: word by word for space-separated languages, by substring search for
// Chinese and Japanese, with negation, intensifiers and diminishers. Pure; safe from any thread.

#include <QString>
#include <optional>
#include <vector>

namespace tavlin {

struct NLPSentimentResult {
    double polarity = 0;   // -1 to 1
    double confidence = 0; // 0 to 1
    bool isMixed = false;
    bool hasNegation = false;

    static NLPSentimentResult neutral() { return {}; }
    friend bool operator==(const NLPSentimentResult&, const NLPSentimentResult&) = default;
};

struct NLPSentimentAggregate {
    double polarity = 0;
    double confidence = 0;
};

namespace NLPSentimentAnalyzer {

NLPSentimentResult analyze(const QString& text);
// The confidence-weighted mean of the results, or none when no result carries confidence.
std::optional<NLPSentimentAggregate> aggregate(const std::vector<NLPSentimentResult>& results);
// Whether a star rating agrees with a reading; a weak reading always agrees.
bool agrees(int rating, double polarity, double confidence);

} // namespace NLPSentimentAnalyzer
} // namespace tavlin
