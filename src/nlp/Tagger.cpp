// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/Tagger.h"

#include "nlp/ApertiumTagger.h"
#include "nlp/ChineseSegmenter.h"
#include "nlp/EnglishTagger.h"
#include "nlp/JapaneseTagger.h"
#include "nlp/LanguageRecognizer.h"
#include "nlp/WordBreaker.h"

namespace tavlin {
namespace {

// Sends texts to the tagger of their language and falls back to plain word breaks. A single text
// goes through tagEach as a list of one, and tagEach relies on read, which offers the whole batch
// to a pipeline tagger first and otherwise takes the texts one by one through tagOne. When read
// reports an unread language, tagEach breaks the words itself, so its callers get words without
// classes instead of nothing.
bool isLatinText(const QString& text) {
    for (const QChar c : text)
        if (c.isLetter() && c.script() != QChar::Script_Latin)
            return false;
    return true;
}

// Each word stands as its own lemma, with class and negation left empty.
std::vector<TaggedWord> withoutClasses(const QString& text) {
    std::vector<TaggedWord> words;
    for (QString& word : breakWords(text))
        words.push_back({word, word, QString(), {}});
    return words;
}

QString toolLanguage(const QString& text, const QString& languageCode) {
    if (languageCode != u"und" && !languageCode.isEmpty())
        return languageCode;
    // Script comes before the Latin test, which just separates Latin text from the rest. A text
    // without letters, such as "123", passes that test and counts as English; an empty result
    // matches no tool in tagOne and ends in plain word breaks.
    if (const auto byScript = LanguageRecognizer::languageOfScript(text))
        return *byScript;
    return isLatinText(text) ? QStringLiteral("en") : QString();
}

} // namespace

// Keeps just the addresses, so both tools must outlive the Tagger.
Tagger::Tagger(const EnglishTagger& english, const ChineseSegmenter& chinese)
    : english_(&english)
    , chinese_(&chinese) {}

std::vector<TaggedWord> Tagger::tagOne(const QString& text, const QString& languageCode) const {
    const QString language = toolLanguage(text, languageCode);
    if (language == u"en")
        return english_->tag(text);
    // A prefix test, so that codes such as "zh-Hans" and "zh-Hant" reach the segmenter too.
    if (language.startsWith(u"zh"))
        return chinese_->tag(text);
    if (language == u"ja")
        return JapaneseTagger::tag(text);
    return withoutClasses(text);
}

std::vector<TaggedWord> Tagger::tag(const QString& text, const QString& languageCode) const {
    return std::move(tagEach(QStringList{text}, languageCode).front());
}

Tagger::Reading Tagger::read(const QStringList& texts, const QString& languageCode) const {
    // Gets the code as the caller gave it; the guess from the script happens later, in tagOne, for
    // each text.
    if (ApertiumTagger* tagger = ApertiumTagger::forLanguage(languageCode)) {
        if (auto tagged = tagger->tag(texts))
            return {std::move(*tagged), std::nullopt};
        // The empty word list goes with the language set, so callers must check unreadLanguage
        // before matching words to texts.
        return {{}, tagger->language()};
    }
    Reading reading;
    reading.words.reserve(size_t(texts.size()));
    for (const QString& text : texts)
        reading.words.push_back(tagOne(text, languageCode));
    return reading;
}

std::vector<std::vector<TaggedWord>> Tagger::tagEach(const QStringList& texts,
                                                     const QString& languageCode) const {
    Reading reading = read(texts, languageCode);
    if (!reading.unreadLanguage)
        return std::move(reading.words);
    std::vector<std::vector<TaggedWord>> words;
    words.reserve(size_t(texts.size()));
    for (const QString& text : texts)
        words.push_back(withoutClasses(text));
    return words;
}

} // namespace tavlin
