// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/ChineseSegmenter.h"

#include "core/Log.h"
#include "nlp/ChineseScript.h"
#include "nlp/EnglishTagger.h"
#include "nlp/NLPGenericTerms.h"
#include "nlp/NLPSentimentLexicon.h"
#include "nlp/NLPStopwords.h"
#include "nlp/NLPSynonymRules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>
#include <limits>
#include <utility>

#ifndef TAVLIN_JIEBA_DICT
// Cuts text into runs of ideographs and runs of everything else, and turns both into tagged words
// in text order. Ideograph runs are split by dynamic programming over the word frequencies of a
// dictionary; the other runs go to the English tagger. The dictionary is loaded by whichever call
// needs it first, and the review vocabulary is added in that same step, so no search sees it half
// filled. Code that runs during loading must use the member itself, because the accessor would
// enter the same once-flag again.
#define TAVLIN_JIEBA_DICT "/usr/lib/python3/dist-packages/jieba/dict.txt"
#endif
#ifndef TAVLIN_CHINESE_DICTIONARY
#define TAVLIN_CHINESE_DICTIONARY ""
#endif

namespace tavlin {
namespace {

// Review words the general dictionary lacks ("好用", "闪退") get the weight of a common word.
constexpr double reviewWordFrequency = 20000;

bool isIdeograph(QChar c) {
    return (c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF) ||
           (c.unicode() >= 0xF900 && c.unicode() <= 0xFAFF);
}

// Words that start with a negation stay split, so that "不好用" reads as "不" + "好用".
bool startsWithNegation(const QString& word) {
    static const QString negations = QStringLiteral("不没无未别");
    return !word.isEmpty() && negations.contains(word.front());
}

} // namespace

ChineseSegmenter::ChineseSegmenter(DictionarySource source, const EnglishTagger& english)
    : source_(std::move(source))
    , english_(english) {}

// The lambda holds a reference to the parameter, which dies with this constructor, so the load
// cannot be put off as it is in the other constructors.
ChineseSegmenter::ChineseSegmenter(ChineseDictionary dictionary, const EnglishTagger& english)
    : ChineseSegmenter([&dictionary] { return std::move(dictionary); }, english) {
    // Loaded here, while `dictionary` is still there.
    (void)this->dictionary();
}

ChineseSegmenter::ChineseSegmenter(const QString& dictionaryPath, const EnglishTagger& english)
    : ChineseSegmenter([dictionaryPath] { return ChineseDictionary::load({}, dictionaryPath); }, english) {}

ChineseDictionary ChineseSegmenter::systemDictionary() {
    QString table = QStringLiteral(TAVLIN_CHINESE_DICTIONARY);
    // A configured path that does not exist falls back to the copy found relative to the program's
    // own folder. If that is no usable table either, load reads the text dictionary.
    if (table.isEmpty() || !QFileInfo::exists(table))
        table = QCoreApplication::applicationDirPath() +
                QStringLiteral("/../share/tavlin-online/chinese-dictionary.bin");
    return ChineseDictionary::load(table, QStringLiteral(TAVLIN_JIEBA_DICT));
}

const ChineseDictionary& ChineseSegmenter::dictionary() const {
    std::call_once(loading_, [this] {
        // Emptying source_ also frees whatever the function had captured once it has run.
        dictionary_ = std::exchange(source_, {})();
        if (dictionary_.isEmpty())
            qCWarning(logNLP) << "No Chinese dictionary - ideographs are read one by one";
        else
            addReviewVocabulary();
    });
    return dictionary_;
}

// The order of the passes matters: the first to add a word sets its class. A word in both the
// sentiment lexicon and a synonym group stays an adjective, since the noun pass reclassifies only
// words that are not yet noun, verb or adjective.
void ChineseSegmenter::addReviewVocabulary() const {
    const auto add = [this](const QString& word, const QString& lexicalClass) {
        if (!containsIdeograph(word) || startsWithNegation(word))
            return;
        if (const auto known = dictionary_.find(word)) {
            // The dictionary calls some topic words adverbs ("同步"); in reviews they name a topic.
            if (lexicalClass == u"Noun" && known->lexicalClass != u"Noun" && known->lexicalClass != u"Verb" &&
                known->lexicalClass != u"Adjective")
                dictionary_.reclassify(word, lexicalClass);
            return;
        }
        dictionary_.add(word, {reviewWordFrequency, lexicalClass});
    };
    for (const NLPSentimentLexicon::Entry& entry : NLPSentimentLexicon::entries())
        add(entry.word, QStringLiteral("Adjective"));
    for (const QStringList& group : NLPSynonymRules::groups())
        for (const QString& variant : group)
            add(variant, QStringLiteral("Noun"));
    for (const QString& word : NLPGenericTerms::all())
        add(word, QStringLiteral("Adjective"));
    for (const QString& word : NLPStopwords::all())
        add(word, QStringLiteral("OtherWord"));
}

// Picks, from the end backwards, the split whose words have the highest product of probabilities; a
// character the dictionary lacks counts as a word seen once.
void ChineseSegmenter::segmentIdeographs(const QString& run, std::vector<TaggedWord>& into) const {
    const ChineseDictionary& words = dictionary();
    // The conversion keeps the length, so cuts in the Simplified form are cuts in the original.
    const QString simplified = toSimplified(run);
    const qsizetype n = simplified.size();
    const double logTotal = std::log(std::max(words.total(), 1.0));
    // best[i] is the highest log probability of splitting the text from i to its end, and cut[i]
    // the length of the first word in that split. The end itself scores 0, the logarithm of 1.
    std::vector<double> best(size_t(n) + 1, -std::numeric_limits<double>::infinity());
    std::vector<qsizetype> cut(size_t(n) + 1, 0);
    best[size_t(n)] = 0;
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype length = 1; length <= std::min(words.longest(), n - i); ++length) {
            const auto found = words.find(simplified.sliced(i, length));
            // An unknown stretch of several characters is no candidate, but an unknown single
            // character is, so a gap in the dictionary does not block the path.
            if (!found && length > 1)
                continue;
            const double frequency = found ? found->frequency : 1.0;
            // Sums of logarithms stand in for products, which would underflow on long runs. With a
            // total of 1000000, one word of frequency 20000 has probability 0.02, while two
            // characters of 20000 each have 0.02 * 0.02 = 0.0004, so the whole word wins.
            const double score = std::log(frequency) - logTotal + best[size_t(i + length)];
            if (score > best[size_t(i)]) {
                best[size_t(i)] = score;
                cut[size_t(i)] = length;
            }
        }
    }
    // The cuts are followed forwards. The word is taken from the original run and the lemma from
    // its Simplified form, at the same position and length.
    for (qsizetype i = 0; i < n; i += cut[size_t(i)]) {
        const QString lemma = simplified.mid(i, cut[size_t(i)]);
        const auto found = words.find(lemma);
        into.push_back(
            {run.mid(i, cut[size_t(i)]), lemma, found ? found->lexicalClass : QStringLiteral("Noun"), {}});
    }
}

std::vector<TaggedWord> ChineseSegmenter::tag(const QString& text) const {
    std::vector<TaggedWord> words;
    qsizetype start = 0;
    while (start < text.size()) {
        const bool ideographs = isIdeograph(text[start]);
        qsizetype end = start;
        while (end < text.size() && isIdeograph(text[end]) == ideographs)
            ++end;
        const QString run = text.mid(start, end - start);
        if (ideographs) {
            segmentIdeographs(run, words);
        } else {
            // Each run is tagged by itself, so an English word gets no context from a word on the
            // far side of the ideographs.
            for (TaggedWord& word : english_.tag(run))
                words.push_back(std::move(word));
        }
        start = end;
    }
    return words;
}

} // namespace tavlin
