#include "nlp/ChineseSegmenter.h"

#include "core/Log.h"
#include "nlp/ChineseScript.h"
#include "nlp/EnglishTagger.h"
#include "nlp/NLPGenericTerms.h"
#include "nlp/NLPSentimentLexicon.h"
#include "nlp/NLPStopwords.h"
#include "nlp/NLPSynonymRules.h"

#include <QFile>
#include <cmath>
#include <limits>

#ifndef TAVLIN_JIEBA_DICT
#define TAVLIN_JIEBA_DICT "/usr/lib/python3/dist-packages/jieba/dict.txt"
#endif

namespace tavlin {
namespace {

// Review words the general dictionary lacks ("好用", "闪退") get the weight of a common word.
constexpr double reviewWordFrequency = 20000;
// Dictionary words are at most this long; longer candidates are not looked up.
constexpr qsizetype longestLookup = 16;

bool isIdeograph(QChar c) {
    return (c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF) ||
           (c.unicode() >= 0xF900 && c.unicode() <= 0xFAFF);
}

// Words that start with a negation stay split, so that "不好用" reads as "不" + "好用".
bool startsWithNegation(const QString& word) {
    static const QString negations = QStringLiteral("不没无未别");
    return !word.isEmpty() && negations.contains(word.front());
}

QString lexicalClass(const QByteArray& tag) {
    if (tag.isEmpty())
        return QStringLiteral("Noun");
    switch (tag[0]) {
    case 'n':
    case 't':
    case 's':
    case 'f':
    case 'g':
    case 'j':
        return QStringLiteral("Noun");
    case 'v':
        return tag == "vn" ? QStringLiteral("Noun") : QStringLiteral("Verb");
    case 'a':
    case 'b':
    case 'z':
        return QStringLiteral("Adjective");
    case 'd':
        return QStringLiteral("Adverb");
    case 'p':
        return QStringLiteral("Preposition");
    case 'c':
        return QStringLiteral("Conjunction");
    case 'u':
    case 'k':
    case 'h':
        return QStringLiteral("Particle");
    case 'r':
        return QStringLiteral("Pronoun");
    case 'm':
        return QStringLiteral("Number");
    case 'q':
        return QStringLiteral("Classifier");
    case 'e':
    case 'y':
    case 'o':
        return QStringLiteral("Interjection");
    case 'i':
    case 'l':
        return QStringLiteral("Idiom");
    default:
        return QStringLiteral("OtherWord");
    }
}

} // namespace

ChineseSegmenter::ChineseSegmenter(const QString& dictionaryPath) {
    QFile file(dictionaryPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(logNLP) << "No Chinese dictionary at" << dictionaryPath
                          << "- ideographs are read one by one";
        return;
    }
    const QByteArray all = file.readAll();
    for (const QByteArray& line : all.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() < 2)
            continue;
        const double frequency = fields[1].toDouble();
        if (!(frequency > 0) || !std::isfinite(frequency))
            continue;
        const QString word = QString::fromUtf8(fields[0]);
        words_.insert(word, {frequency, lexicalClass(fields.size() > 2 ? fields[2] : QByteArray())});
        total_ += frequency;
        longest_ = std::max(longest_, std::min(word.size(), longestLookup));
    }
    addReviewVocabulary();
}

const ChineseSegmenter& ChineseSegmenter::shared() {
    static const ChineseSegmenter segmenter(QStringLiteral(TAVLIN_JIEBA_DICT));
    return segmenter;
}

void ChineseSegmenter::addReviewVocabulary() {
    const auto add = [this](const QString& word, const QString& lexicalClass) {
        if (!containsIdeograph(word) || startsWithNegation(word))
            return;
        if (const auto known = words_.find(word); known != words_.end()) {
            // The dictionary calls some topic words adverbs ("同步"); in reviews they name a topic.
            if (lexicalClass == u"Noun" && known->lexicalClass != u"Noun" && known->lexicalClass != u"Verb" &&
                known->lexicalClass != u"Adjective")
                known->lexicalClass = lexicalClass;
            return;
        }
        words_.insert(word, {reviewWordFrequency, lexicalClass});
        total_ += reviewWordFrequency;
        longest_ = std::max(longest_, std::min(word.size(), longestLookup));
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
    // The conversion keeps the length, so cuts in the Simplified form are cuts in the original.
    const QString simplified = toSimplified(run);
    const qsizetype n = simplified.size();
    const double logTotal = std::log(std::max(total_, 1.0));
    std::vector<double> best(size_t(n) + 1, -std::numeric_limits<double>::infinity());
    std::vector<qsizetype> cut(size_t(n) + 1, 0);
    best[size_t(n)] = 0;
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype length = 1; length <= std::min(longest_, n - i); ++length) {
            const auto found = words_.constFind(QStringView(simplified).sliced(i, length).toString());
            if (found == words_.constEnd() && length > 1)
                continue;
            const double frequency = found == words_.constEnd() ? 1.0 : found->frequency;
            const double score = std::log(frequency) - logTotal + best[size_t(i + length)];
            if (score > best[size_t(i)]) {
                best[size_t(i)] = score;
                cut[size_t(i)] = length;
            }
        }
    }
    for (qsizetype i = 0; i < n; i += cut[size_t(i)]) {
        const QString lemma = simplified.mid(i, cut[size_t(i)]);
        const auto found = words_.constFind(lemma);
        into.push_back({run.mid(i, cut[size_t(i)]),
                        lemma,
                        found == words_.constEnd() ? QStringLiteral("Noun") : found->lexicalClass,
                        {}});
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
            for (TaggedWord& word : EnglishTagger::shared().tag(run))
                words.push_back(std::move(word));
        }
        start = end;
    }
    return words;
}

} // namespace tavlin
