// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/JapaneseTagger.h"

#include "core/Log.h"
#include "nlp/WordBreaker.h"

#include <QByteArray>
#include <QList>
#include <mecab.h>
#include <memory>

namespace tavlin::JapaneseTagger {
namespace {

MeCab::Tagger* threadTagger() {
    thread_local std::unique_ptr<MeCab::Tagger> tagger(MeCab::createTagger(""));
    if (!tagger) {
        static const bool logged = [] {
            qCWarning(logNLP) << "MeCab could not start:" << MeCab::getTaggerError()
                              << "- Japanese words have no class";
            return true;
        }();
        Q_UNUSED(logged);
    }
    return tagger.get();
}

// The first field of IPA dictionary features is the part of speech.
QString lexicalClass(const QByteArray& partOfSpeech) {
    static const std::pair<const char*, const char*> classes[] = {
        {"名詞", "Noun"},          {"動詞", "Verb"},          {"形容詞", "Adjective"},
        {"形容動詞", "Adjective"}, {"副詞", "Adverb"},        {"助詞", "Particle"},
        {"助動詞", "Particle"},    {"接続詞", "Conjunction"}, {"感動詞", "Interjection"},
        {"連体詞", "Determiner"},  {"接頭詞", "Particle"},    {"フィラー", "Interjection"},
        {"記号", "Punctuation"}};
    for (const auto& [name, lexical] : classes)
        if (partOfSpeech == name)
            return QString::fromLatin1(lexical);
    return QStringLiteral("OtherWord");
}

std::vector<TaggedWord> withoutClasses(const QString& text) {
    std::vector<TaggedWord> words;
    for (QString& word : breakWords(text))
        words.push_back({word, word, QString(), {}});
    return words;
}

struct Morpheme {
    QString surface;
    QByteArray partOfSpeech;
    QByteArray detail;      // the second field: 自立, 非自立, 接尾, サ変接続, ...
    QByteArray conjugation; // the conjugation type: 一段, 五段・カ行イ音便, ...
    QByteArray base;
};

bool isContent(const TaggedWord& word) {
    return word.lexicalClass == u"Noun" || word.lexicalClass == u"Verb" || word.lexicalClass == u"Adjective";
}

bool isNegation(const Morpheme& m) {
    return (m.partOfSpeech == "助動詞" && (m.base == "ない" || m.base == "ぬ" || m.base == "ん")) ||
           (m.partOfSpeech == "形容詞" && m.detail == "自立" && (m.base == "ない" || m.base == "無い"));
}

// Verb endings and helpers carry no topic: the passive "れる", "いる" of "している", "する" after a verbal
// noun
// ("表示する"), "なる" after a negation ("なくなる").
bool isHelper(const Morpheme& m, const Morpheme* previous) {
    if (m.partOfSpeech != "動詞")
        return false;
    if (m.detail == "接尾" || m.detail == "非自立")
        return true;
    if (!previous)
        return false;
    if (m.base == "する")
        return previous->partOfSpeech == "名詞" && previous->detail == "サ変接続";
    return m.base == "なる" && (previous->base == "ない" || previous->conjugation.startsWith("形容詞") ||
                                previous->partOfSpeech == "形容詞");
}

// The negated word as a reader writes it: the words from it through the negation, the negation in its
// plain form ("表示されなく" reads "表示されない", "使えず" reads "使えない").
QString negatedText(const std::vector<Morpheme>& morphemes, size_t from, size_t negation) {
    QString text;
    for (size_t i = from; i < negation; ++i)
        text += morphemes[i].surface;
    const Morpheme& last = morphemes[negation];
    if (last.base == "ん") {
        // "ません" after a verb whose polite and plain stems agree reads as the plain "ない".
        text += last.surface;
        const QByteArray& type = morphemes[from].conjugation;
        if (text.endsWith(u"ません") && (type.startsWith("一段") || type.startsWith("サ変")))
            text = text.chopped(3) + u"ない"_qs;
        return text;
    }
    return text + (last.partOfSpeech == "形容詞" ? last.surface.left(1) + u"い"_qs : u"ない"_qs);
}

} // namespace

std::vector<TaggedWord> tag(const QString& text) {
    MeCab::Tagger* tagger = threadTagger();
    if (!tagger)
        return withoutClasses(text);
    const QByteArray utf8 = text.toUtf8();
    std::vector<Morpheme> morphemes;
    for (const MeCab::Node* node = tagger->parseToNode(utf8.constData(), size_t(utf8.size())); node;
         node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE || node->length == 0)
            continue;
        const QList<QByteArray> features = QByteArray(node->feature).split(',');
        morphemes.push_back({QString::fromUtf8(node->surface, node->length), features.value(0),
                             features.value(1), features.value(4), features.value(6)});
    }
    std::vector<TaggedWord> words;
    std::vector<size_t> morphemeOf; // for each word, the morpheme it came from
    for (size_t i = 0; i < morphemes.size(); ++i) {
        const Morpheme& m = morphemes[i];
        QString lexical = lexicalClass(m.partOfSpeech);
        if (lexical == u"Punctuation")
            continue;
        if (isNegation(m)) {
            auto target = words.rbegin();
            while (target != words.rend() && !isContent(*target))
                ++target;
            if (target != words.rend()) {
                const size_t from = morphemeOf[size_t(words.rend() - target - 1)];
                target->negated = negatedText(morphemes, from, i);
                continue;
            }
        }
        if (isHelper(m, i > 0 ? &morphemes[i - 1] : nullptr))
            lexical = QStringLiteral("Particle");
        const QString base = m.base.isEmpty() || m.base == "*" ? m.surface : QString::fromUtf8(m.base);
        words.push_back({m.surface, base, lexical, {}});
        morphemeOf.push_back(i);
    }
    return words;
}

} // namespace tavlin::JapaneseTagger
