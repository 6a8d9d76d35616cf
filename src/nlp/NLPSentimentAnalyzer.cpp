// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/NLPSentimentAnalyzer.h"

#include "core/Text.h"
#include "nlp/NLPSentimentLexicon.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavlin::NLPSentimentAnalyzer {
namespace {

namespace lexicon = NLPSentimentLexicon;

// Scores the sentiment of a text from word lists, in two passes that add to one `Tally`.
// `wordPass` walks runs of letters; Chinese or Japanese without spaces would be one long run
// there, so `substringPass` searches inside the text instead. `analyze` runs both on the
// lower-cased text and turns the tally into polarity and confidence. `aggregate` joins several
// results, and `agrees` compares a polarity with a rating.
constexpr int maximumSubstringMatches = 2000;
constexpr qsizetype contextUnits = 4;

// Opposite scores cancel in `sum` but not in the two masses, which is how a mixed text is told
// from a flat one. The passes raise `negated` themselves, as `add` sees only the final score.
struct Tally {
    double sum = 0;
    double positiveMass = 0;
    double negativeMass = 0;
    int hits = 0;
    int negated = 0;

    void add(double score) {
        sum += score;
        (score > 0 ? positiveMass : negativeMass) += std::abs(score);
        ++hits;
    }
};

std::optional<double> factorOf(const std::vector<std::pair<QString, double>>& table, const QString& word) {
    for (const auto& [entry, factor] : table)
        if (entry == word)
            return factor;
    return std::nullopt;
}

bool isWordCharacter(QChar c) {
    return c.isLetter() || c == QLatin1Char('\'');
}

// Maximal runs of letters and apostrophes. Surrogate pairs of letters outside the BMP count as letters too.
std::vector<QString> words(const QString& text) {
    std::vector<QString> result;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool pair = c.isHighSurrogate() && i + 1 < text.size();
        const bool letter =
            pair ? QChar::isLetter(QChar::surrogateToUcs4(c, text[i + 1])) : isWordCharacter(c);
        if (letter) {
            current.append(c);
            if (pair)
                current.append(text[++i]);
        } else if (!current.isEmpty()) {
            result.push_back(std::exchange(current, QString()));
        }
    }
    if (!current.isEmpty())
        result.push_back(std::move(current));
    return result;
}

// A negator covers the next two words, whatever they are, and a multiplier waits for the next
// scored word. Negator, intensifier of 1.5, positive word of weight 0.8: the window is still 1 at
// the last word, so it scores -1.2.
void wordPass(const QString& text, Tally& tally) {
    double multiplier = 1;
    int window = 0;
    const auto narrow = [&window] { window = std::max(0, window - 1); };
    for (const QString& word : words(text)) {
        if (lexicon::negators().contains(word)) {
            // Set, not added to, so two negators in a row still flip a score once.
            window = 2;
            continue;
        }
        if (const auto factor = factorOf(lexicon::intensifiers(), word)) {
            multiplier *= *factor;
            narrow();
            continue;
        }
        if (const auto factor = factorOf(lexicon::diminishers(), word)) {
            multiplier *= *factor;
            narrow();
            continue;
        }
        const auto found = lexicon::latinLookup().constFind(word);
        if (found == lexicon::latinLookup().constEnd()) {
            narrow();
            continue;
        }
        double score = (found->isPositive ? found->weight : -found->weight) * std::min(multiplier, 2.0);
        if (window > 0) {
            score = -score;
            ++tally.negated;
        }
        // Must follow the test above, or the second word after a negator would escape it.
        narrow();
        tally.add(score);
        multiplier = 1;
    }
}

// The first match in table order, not the longest. The pointer leads into `table` and is valid
// only while that lives; null when nothing matches.
const QString* endingIn(const std::vector<std::pair<QString, double>>& table, const QString& text) {
    for (const auto& [entry, factor] : table)
        if (text.endsWith(entry))
            return &entry;
    return nullptr;
}

// The context with intensifiers and diminishers removed from its end; `stripped` tells whether any was.
QString withoutModifiers(QString context, bool& stripped) {
    stripped = false;
    // Each round shortens the context, so stacked modifiers all go. This relies on no table entry
    // being empty.
    while (!context.isEmpty()) {
        const QString* ending = endingIn(lexicon::intensifiers(), context);
        if (!ending)
            ending = endingIn(lexicon::diminishers(), context);
        if (!ending)
            break;
        context.chop(ending->size());
        stripped = true;
    }
    return context;
}

bool isNegatingContext(const QString& context) {
    if (!context.isEmpty() && lexicon::negatorChars().contains(context.back()))
        return true;
    return std::any_of(lexicon::cjkNegatorPrefixes().begin(), lexicon::cjkNegatorPrefixes().end(),
                       [&](const QString& ending) { return context.endsWith(ending); });
}

double intensifierFactor(const QString& context) {
    for (const auto& [entry, factor] : lexicon::intensifiers())
        if (context.endsWith(entry))
            return std::min(factor, 2.0);
    return 1;
}

// The smallest code unit any substring entry starts with: a text with nothing at or above it can hold none
// of them, which spares English text the whole pass.
char16_t lowestEntryStart() {
    static const char16_t lowest = [] {
        // With no entries this stays the highest code unit, so practically every text skips the
        // pass.
        char16_t found = 0xFFFF;
        for (const lexicon::Entry& entry : lexicon::cjkEntries())
            if (!entry.word.isEmpty())
                found = std::min(found, entry.word.front().unicode());
        return found;
    }();
    return lowest;
}

// Takes its own copy of the text because matches are blanked out in it.
void substringPass(QString text, Tally& tally) {
    const char16_t lowest = lowestEntryStart();
    if (std::none_of(text.cbegin(), text.cend(), [lowest](QChar c) { return c.unicode() >= lowest; }))
        return;
    int matches = 0;
    for (const lexicon::Entry& entry : lexicon::cjkEntries()) {
        if (matches >= maximumSubstringMatches)
            return;
        for (qsizetype at = text.indexOf(entry.word); at >= 0; at = text.indexOf(entry.word, at)) {
            // Up to four UTF-16 units before the match, fewer near the start of the text.
            const qsizetype start = std::max<qsizetype>(0, at - contextUnits);
            const QString context = text.mid(start, at - start);
            bool stripped = false;
            const QString bare = withoutModifiers(context, stripped);
            double score = entry.isPositive ? entry.weight : -entry.weight;
            const bool negated = isNegatingContext(bare);
            if (negated) {
                score = -score;
                ++tally.negated;
            }
            // A modifier between negator and word does not strengthen the negation: weight 0.8
            // then gives -0.8 whatever the intensifier's factor.
            if (!(negated && stripped))
                score *= intensifierFactor(context);
            // Blanks of equal length keep positions unchanged and stop later entries from matching
            // inside a word already counted, so the order of the entries matters.
            text.replace(at, entry.word.size(), QString(entry.word.size(), QLatin1Char(' ')));
            tally.add(score);
            // The limit is shared by all entries; what was tallied before it still counts.
            if (++matches >= maximumSubstringMatches)
                return;
        }
    }
}

} // namespace

NLPSentimentResult analyze(const QString& text) {
    QString lower = text.toLower();
    if (graphemeCount(lower) < 2)
        return NLPSentimentResult::neutral();
    // A typographic apostrophe must not split "don’t" into "don" and "t" and lose the negation.
    lower.replace(QChar(0x2019), QLatin1Char('\''));
    Tally tally;
    wordPass(lower, tally);
    substringPass(lower, tally);
    if (tally.hits == 0)
        return NLPSentimentResult::neutral();
    NLPSentimentResult result;
    // Scores 0.8 and -0.6 sum to 0.2, so polarity is 0.1. Two hits give coverage 2/3, being mixed
    // lowers it to 0.4, and a sum under 0.5 halves that to a confidence of 0.2.
    result.polarity = std::clamp(tally.sum / tally.hits, -1.0, 1.0);
    double coverage = std::min(tally.hits / 3.0, 1.0);
    result.isMixed = tally.positiveMass > 0 && tally.negativeMass > 0;
    if (result.isMixed)
        coverage *= 0.6;
    result.confidence = std::abs(tally.sum) < 0.5 ? coverage / 2 : coverage;
    result.hasNegation = tally.negated > 0;
    return result;
}

// The mean polarity weighted by confidence; nothing when no result has any confidence, which also
// avoids dividing by zero.
std::optional<NLPSentimentAggregate> aggregate(const std::vector<NLPSentimentResult>& results) {
    if (results.empty())
        return std::nullopt;
    double weighted = 0;
    double confidenceTotal = 0;
    for (const NLPSentimentResult& result : results) {
        if (!(result.confidence > 0))
            continue;
        weighted += result.polarity * result.confidence;
        confidenceTotal += result.confidence;
    }
    if (confidenceTotal == 0)
        return std::nullopt;
    // Whole-number division: up to two results divide by 1, three to five by 2. Skipped results
    // count here, so confidences 0.6, 0.2 and 0 give 0.8 / 2 = 0.4.
    const double divisor = static_cast<double>(results.size() / 3 + 1);
    return NLPSentimentAggregate{weighted / confidenceTotal, std::min(confidenceTotal / divisor, 1.0)};
}

// Also true when the evidence is too weak to contradict the rating. Past that test the polarity is
// at least 0.2 either way, so ratings of 4 and up need a positive one and those below 3 a negative
// one.
bool agrees(int rating, double polarity, double confidence) {
    if (confidence < 0.3 || std::abs(polarity) < 0.2)
        return true;
    if (rating >= 4)
        return polarity >= -0.1;
    if (rating == 3)
        return true;
    return polarity <= 0.1;
}

} // namespace tavlin::NLPSentimentAnalyzer
