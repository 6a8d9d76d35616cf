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
        words.push_back({word, word, QString()});
    return words;
}

} // namespace

std::vector<TaggedWord> tag(const QString& text) {
    MeCab::Tagger* tagger = threadTagger();
    if (!tagger)
        return withoutClasses(text);
    const QByteArray utf8 = text.toUtf8();
    std::vector<TaggedWord> words;
    for (const MeCab::Node* node = tagger->parseToNode(utf8.constData(), size_t(utf8.size())); node;
         node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE || node->length == 0)
            continue;
        const QString surface = QString::fromUtf8(node->surface, node->length);
        const QList<QByteArray> features = QByteArray(node->feature).split(',');
        const QString lexical = lexicalClass(features.value(0));
        if (lexical == u"Punctuation")
            continue;
        const QByteArray base = features.value(6);
        words.push_back(
            {surface, base.isEmpty() || base == "*" ? surface : QString::fromUtf8(base), lexical});
    }
    return words;
}

} // namespace tavlin::JapaneseTagger
