// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// tavlin-tagging-eval TREEBANK.conllu LANGUAGE
// tavlin-tagging-eval --phrases FILE
// tavlin-tagging-eval --treasure FILE [--app NAME]
// The first form measures the tagger on a hand-annotated treebank and prints one line:
//   content N.N lemma N.N words N
// content: the share of words (those with a letter) whose content-or-not agrees with the annotation, where
// nouns, proper nouns, verbs, adjectives and auxiliaries are content (auxiliaries are verbs to the platform's
// tagger; this tagger names them apart so that phrases can pass over them). lemma: the share of annotated
// nouns, verbs and adjectives whose lower-cased lemma agrees. Each sentence is cleaned word by word as the
// text engine cleans reviews, so the tagger sees what it sees in use.
// The second reads one review text a line (UTF-8) and prints each line, a tab and its topic terms as the
// Treasure analysis gets them (cleaning, language guess, tagging, phrases, synonyms), joined by " | ".
// The third reads one review a line as the store's review feed gives it, a JSON object with "id", "region",
// "rating", "title", "content" and "version", runs the analysis of a Deep Analysis over them (the app named
// NAME, no name by default) and prints the report's tags, one a line: quadrant, a tab, the term as the
// report shows it, a tab and its review count; or, when the report has none, its empty title and text.
#include "core/Clock.h"
#include "core/JsonCodec.h"
#include "nlp/ChineseSegmenter.h"
#include "nlp/EnglishTagger.h"
#include "nlp/LocalNLPEngine.h"
#include "nlp/NLPEmbeddingStore.h"
#include "nlp/Tagger.h"
#include "treasure/TreasureAnalyzer.h"
#include "treasure/TreasureFeatureStore.h"
#include "treasure/TreasureTextTools.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tavlin;

namespace {

// A review as one line of the store's review feed gives it.
struct FeedReview {
    QString id;
    QString region;
    std::int64_t rating = 0;
    QString title;
    QString content;
    QString version;
};
BOOST_DESCRIBE_STRUCT(FeedReview, (), (id, region, rating, title, content, version))

struct GoldWord {
    QString partOfSpeech;
    QString lemma;
};

struct Token {
    QString form;
    bool spaceAfter = true;
    std::vector<GoldWord> words; // one, or the words a contraction stands for ("du" is "de le")
    qsizetype start = 0;         // in the sentence's cleaned text
    qsizetype end = 0;
};

using Sentence = std::vector<Token>;

std::vector<Sentence> readTreebank(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(2);
    }
    std::vector<Sentence> sentences(1);
    qsizetype contractionEnd = 0; // the last word id that belongs to the current contraction
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.isEmpty()) {
            contractionEnd = 0;
            if (!sentences.back().empty())
                sentences.emplace_back();
            continue;
        }
        if (line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() < 10 || fields[0].contains(u'.'))
            continue;
        const bool spaceAfter = !fields[9].contains(u"SpaceAfter=No"_qs);
        if (fields[0].contains(u'-')) {
            contractionEnd = fields[0].section(u'-', 1).toInt();
            sentences.back().push_back({fields[1], spaceAfter, {}, 0, 0});
            continue;
        }
        const GoldWord word{fields[3], fields[2]};
        if (fields[0].toInt() <= contractionEnd)
            sentences.back().back().words.push_back(word);
        else
            sentences.back().push_back({fields[1], spaceAfter, {word}, 0, 0});
    }
    if (sentences.back().empty())
        sentences.pop_back();
    return sentences;
}

bool isGoldContent(const GoldWord& word) {
    return word.partOfSpeech == u"NOUN" || word.partOfSpeech == u"PROPN" || word.partOfSpeech == u"VERB" ||
           word.partOfSpeech == u"ADJ" || word.partOfSpeech == u"AUX";
}

bool hasGoldLemma(const GoldWord& word) {
    return word.partOfSpeech == u"NOUN" || word.partOfSpeech == u"VERB" || word.partOfSpeech == u"ADJ";
}

bool isContent(const QString& lexicalClass) {
    return lexicalClass == u"Noun" || lexicalClass == u"Verb" || lexicalClass == u"Adjective" ||
           lexicalClass == u"Auxiliary";
}

bool hasLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

QString cleanedText(Sentence& sentence) {
    QString text;
    for (Token& token : sentence) {
        token.start = text.size();
        text += LocalNLPEngine::clean(token.form);
        token.end = text.size();
        if (token.spaceAfter)
            text += u' ';
    }
    return text;
}

QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(2);
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

int printPhrases(const QString& path, const Tagger& tagger) {
    const QStringList lines = readLines(path);
    NLPEmbeddingStore vectors(NLPEmbeddingStore::systemFiles());
    const LocalNLPEngine engine(tagger, vectors);
    const TreasureTextTools tools = TreasureTextTools::of(engine);
    std::vector<TreasureReview> reviews;
    for (qsizetype i = 0; i < lines.size(); ++i)
        reviews.push_back({QString::number(i), {}, 3, {}, lines[i], {}, std::nullopt});
    TreasureFeatureStore features;
    const QHash<QString, QString> unread = features.prepare(reviews, tools);
    for (const TreasureReview& review : reviews) {
        if (const auto language = unread.constFind(review.id); language != unread.constEnd()) {
            std::printf("%s\t(unread: no %s tagger)\n", review.content.toUtf8().constData(),
                        language->toUtf8().constData());
            continue;
        }
        const std::vector<QString> terms = features.features(review, tools);
        const QString line = review.content + u'\t' + QStringList(terms.begin(), terms.end()).join(u" | ");
        std::printf("%s\n", line.toUtf8().constData());
    }
    return 0;
}

int printTreasure(const QString& path, const QString& appName, const Tagger& tagger) {
    std::vector<TreasureReview> reviews;
    const QStringList lines = readLines(path);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        auto review = json::decode<FeedReview>(lines[i].toUtf8());
        if (!review) {
            std::fprintf(stderr, "%s:%lld: %s\n", qPrintable(path), static_cast<long long>(i + 1),
                         qPrintable(review.error().description()));
            return 2;
        }
        reviews.push_back({review->id, review->region.toLower(), review->rating, review->title,
                           review->content, review->version, std::nullopt});
    }
    NLPEmbeddingStore vectors(NLPEmbeddingStore::systemFiles());
    const LocalNLPEngine engine(tagger, vectors);
    TreasureFeatureStore features;
    const SystemClock clock;
    const TreasureAnalyzer analyzer(engine, features, clock);
    TreasureApp app;
    app.name = appName;
    const TreasureReport report =
        analyzer.analyze(app, reviews, TreasureVersionMode::all, TreasureScanMode::deep, {});
    if (report.tags.empty()) {
        const QString empty = report.emptyTitle() + u'\t' + report.emptyMessage();
        std::printf("%s\n", empty.toUtf8().constData());
        return 0;
    }
    for (const TreasureTag& tag : report.tags) {
        const QString line =
            titleText(tag.quadrant) + u'\t' + tag.displayTerm + u'\t' + QString::number(tag.reviewCount);
        std::printf("%s\n", line.toUtf8().constData());
    }
    return 0;
}

int measure(const QString& path, const QString& language, const Tagger& tagger) {
    std::vector<Sentence> sentences = readTreebank(path);
    QStringList texts;
    for (Sentence& sentence : sentences)
        texts.append(cleanedText(sentence));
    const std::vector<std::vector<TaggedWord>> tagged = tagger.tagEach(texts, language);

    long words = 0, contentRight = 0, lemmaWords = 0, lemmaRight = 0;
    for (size_t s = 0; s < sentences.size(); ++s) {
        const QString& text = texts[qsizetype(s)];
        // Where each tagged word lies, found in order.
        std::vector<std::pair<qsizetype, qsizetype>> spans;
        qsizetype cursor = 0;
        for (const TaggedWord& word : tagged[s]) {
            const qsizetype at = text.indexOf(word.word, cursor);
            spans.emplace_back(at, at < 0 ? at : at + word.word.size());
            if (at >= 0)
                cursor = at + word.word.size();
        }
        for (const Token& token : sentences[s]) {
            if (!hasLetter(token.form))
                continue;
            std::vector<size_t> covering;
            for (size_t w = 0; w < spans.size(); ++w)
                if (spans[w].first >= 0 && spans[w].first < token.end && spans[w].second > token.start)
                    covering.push_back(w);
            // A contraction is judged by the word it is built on: "hacerlo" by "hacer", "I'm" by "I".
            const bool content = !covering.empty() && isContent(tagged[s][covering.front()].lexicalClass);
            const bool goldContent = !token.words.empty() && isGoldContent(token.words.front());
            ++words;
            contentRight += content == goldContent;
            const auto gold = std::find_if(token.words.begin(), token.words.end(), hasGoldLemma);
            if (gold == token.words.end())
                continue;
            ++lemmaWords;
            // The lemma of the token: the words' lemmas as its form joins them ("nord-ouest"); inside a
            // unit of several words ("mise à jour"), the lemma's word in the same place, when it has one.
            QStringList lemmas;
            for (const size_t w : covering) {
                const TaggedWord& word = tagged[s][w];
                const QStringList written = word.word.split(u' ');
                const QStringList lemmaParts = word.lemma.split(u' ');
                const qsizetype place =
                    text.sliced(spans[w].first, std::max<qsizetype>(0, token.start - spans[w].first))
                        .count(u' ');
                lemmas.append(written.size() > 1 && written.size() == lemmaParts.size()
                                  ? lemmaParts.value(place)
                                  : word.lemma);
            }
            // Otherwise the first content word's: "company" of "company's".
            const auto firstContent = std::find_if(covering.begin(), covering.end(), [&](size_t w) {
                return isContent(tagged[s][w].lexicalClass);
            });
            const qsizetype chosen = firstContent == covering.end() ? 0 : firstContent - covering.begin();
            const QString ours =
                (token.form.contains(u'-') ? lemmas.join(u'-') : lemmas.value(chosen)).toLower();
            lemmaRight += ours == gold->lemma.toLower();
        }
    }
    const auto percent = [](long part, long whole) {
        return whole ? 100.0 * double(part) / double(whole) : 0.0;
    };
    std::printf("content %.1f lemma %.1f words %ld\n", percent(contentRight, words),
                percent(lemmaRight, lemmaWords), words);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool treasure = arguments.value(0) == u"--treasure";
    const bool named = treasure && arguments.size() == 4 && arguments[2] == u"--app";
    if (arguments.size() != 2 && !named) {
        std::fprintf(stderr,
                     "usage: %s TREEBANK.conllu LANGUAGE\n       %s --phrases FILE\n"
                     "       %s --treasure FILE [--app NAME]\n",
                     argv[0], argv[0], argv[0]);
        return 2;
    }
    const EnglishTagger english(EnglishTagger::systemFolder());
    const ChineseSegmenter chinese(ChineseSegmenter::systemDictionary, english);
    const Tagger tagger(english, chinese);
    const QString& first = arguments[0];
    const QString& second = arguments[1];
    if (treasure)
        return printTreasure(second, named ? arguments[3] : QString(), tagger);
    return first == u"--phrases" ? printPhrases(second, tagger) : measure(first, second, tagger);
}
