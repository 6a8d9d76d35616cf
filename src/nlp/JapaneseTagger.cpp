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

bool isHiragana(QChar c) {
    return c.unicode() >= 0x3041 && c.unicode() <= 0x309F;
}

// Endings that make one word of the verb before them: "使いやすい", "見づらい", "使い始める", "遅すぎる".
bool isWordEnding(const Morpheme& m) {
    static const QList<QByteArray> adjectives{"やすい", "にくい", "づらい", "がたい"};
    static const QList<QByteArray> verbs{"始める", "はじめる", "続ける", "つづける", "終わる",
                                         "おわる", "すぎる",   "過ぎる", "直す",     "なおす"};
    return (m.partOfSpeech == "形容詞" && adjectives.contains(m.base)) ||
           (m.partOfSpeech == "動詞" && m.detail == "非自立" && verbs.contains(m.base));
}

bool takesWordEnding(const Morpheme& m) {
    return m.partOfSpeech == "動詞" || m.partOfSpeech == "形容詞" ||
           (m.partOfSpeech == "名詞" && !m.surface.isEmpty() && isHiragana(m.surface.back()));
}

// "わかりずらい", a common slip for "わかりづらい", comes apart as the negation "ず" and a noun "らい".
bool isMisspeltHardTo(const std::vector<Morpheme>& morphemes, size_t at) {
    return at + 2 < morphemes.size() && morphemes[at].partOfSpeech == "動詞" &&
           morphemes[at + 1].surface == u"ず" && morphemes[at + 2].surface.startsWith(u"ら");
}

Morpheme joined(const Morpheme& stem, const Morpheme& ending, const QString& endingBase) {
    return {stem.surface + ending.surface, ending.partOfSpeech, "自立", ending.conjugation,
            (stem.surface + endingBase).toUtf8()};
}

// One word of a verb and its ending, and of a noun and its suffix ("利便性", "安定性"); endings and suffixes
// never stand as words of their own.
std::vector<Morpheme> wholeWords(std::vector<Morpheme> morphemes) {
    std::vector<Morpheme> words;
    for (size_t i = 0; i < morphemes.size(); ++i) {
        const Morpheme& m = morphemes[i];
        if (isMisspeltHardTo(morphemes, i)) {
            Morpheme ending = morphemes[i + 2];
            ending.surface = u"ず"_qs + ending.surface;
            ending.partOfSpeech = "形容詞";
            ending.conjugation = "形容詞・アウオ段";
            words.push_back(joined(m, ending, u"づらい"_qs));
            i += 2;
            continue;
        }
        if (!words.empty() && isWordEnding(m) && takesWordEnding(words.back())) {
            words.back() = joined(words.back(), m, QString::fromUtf8(m.base));
            continue;
        }
        if (!words.empty() && m.partOfSpeech == "名詞" && m.detail == "接尾" &&
            words.back().partOfSpeech == "名詞" && words.back().detail != "数") {
            Morpheme& noun = words.back();
            noun.base = (noun.surface + m.surface).toUtf8();
            noun.surface += m.surface;
            continue;
        }
        words.push_back(m);
    }
    return words;
}

bool isContent(const TaggedWord& word) {
    return word.lexicalClass == u"Noun" || word.lexicalClass == u"Verb" || word.lexicalClass == u"Adjective";
}

bool isNegation(const Morpheme& m) {
    return (m.partOfSpeech == "助動詞" && (m.base == "ない" || m.base == "ぬ" || m.base == "ん")) ||
           (m.partOfSpeech == "形容詞" && m.detail == "自立" && (m.base == "ない" || m.base == "無い"));
}

// The polite "ます" before a negation: "できません" is "できない".
bool isPolite(const Morpheme& m) {
    return m.partOfSpeech == "助動詞" && m.base == "ます";
}

// The stem a verb takes before "ない": "わかり" (わかる) → "わから", "使い" (使う) → "使わ", "でき" → "でき",
// "き" (来る) → "こ"; "ある" has none ("ありません" is "ない").
QString negativeStem(const Morpheme& verb) {
    const QString base = QString::fromUtf8(verb.base);
    if (verb.conjugation.startsWith("五段") && !base.isEmpty()) {
        if (base == u"ある")
            return {};
        static const QString uRow = u"うくぐすつぬぶむる"_qs;
        static const QString aRow = u"わかがさたなばまら"_qs;
        const qsizetype column = uRow.indexOf(base.back());
        return column < 0 ? verb.surface : base.chopped(1) + aRow[column];
    }
    if (verb.conjugation.startsWith("カ変") && verb.surface == u"き")
        return QStringLiteral("こ");
    return verb.surface;
}

// Particles that mark a case or a topic ("が", "は", "も") fall out of a negated word: "問題がない" reads
// "問題ない".
bool dropsFromNegatedWord(const Morpheme& m) {
    return m.partOfSpeech == "助詞" && (m.detail == "格助詞" || m.detail == "係助詞" || m.detail == "副助詞");
}

// Verb endings and helpers carry no topic: the passive "れる", "いる" of "している", "ある" of "問題がある",
// "する" after a verbal noun ("表示する"), "なる" after a negation ("なくなる"), "ほしい" of "してほしい".
bool isHelper(const Morpheme& m, const Morpheme* previous) {
    if (m.partOfSpeech == "形容詞")
        return m.detail == "非自立";
    if (m.partOfSpeech != "動詞")
        return false;
    if (m.detail == "接尾" || m.detail == "非自立" || m.base == "ある")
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
    const Morpheme& last = morphemes[negation];
    // "ません": the verb before "ます" takes the stem of the plain negation.
    const bool polite = last.base == "ん" && negation >= from + 2 && isPolite(morphemes[negation - 1]);
    const size_t end = polite ? negation - 2 : negation;
    QString text;
    for (size_t i = from; i < end; ++i) {
        const Morpheme& m = morphemes[i];
        if (dropsFromNegatedWord(m))
            continue;
        // "しておらず" reads "していない".
        text += m.partOfSpeech == "動詞" && m.detail == "非自立" && m.base == "おる" && i + 1 == end
                    ? u"い"_qs
                    : m.surface;
    }
    if (polite)
        return text + negativeStem(morphemes[end]) + u"ない"_qs;
    if (last.base == "ん")
        return text + last.surface;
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
    morphemes = wholeWords(std::move(morphemes));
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
        // Helper verbs and verb endings are no words of their own ("あり", "ませ", "れる").
        if (m.partOfSpeech == "助動詞" || isHelper(m, i > 0 ? &morphemes[i - 1] : nullptr))
            continue;
        const QString base = m.base.isEmpty() || m.base == "*" ? m.surface : QString::fromUtf8(m.base);
        words.push_back({m.surface, base, lexical, {}});
        morphemeOf.push_back(i);
    }
    return words;
}

} // namespace tavlin::JapaneseTagger
