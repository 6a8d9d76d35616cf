// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/LocalNLPEngine.h"

#include "core/Text.h"
#include "nlp/LanguageRecognizer.h"
#include "nlp/NLPEmbeddingStore.h"
#include "nlp/NLPGenericTerms.h"
#include "nlp/NLPStopwords.h"
#include "nlp/Tagger.h"
#include "nlp/WordBreaker.h"
#include "nlp/WordList.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

namespace tavlin {
namespace {

// detectLanguage() compares this with the length in UTF-16 code units and cuts a longer text to a
// prefix, so the cost of a guess does not grow with the text.
constexpr int languageGuessLength = 600;
// The most units a run may hold. A fourth content word starts the next run, so six in a row give
// two phrases of three.
constexpr int longestRun = 3;
// Languages written without spaces between words.
constexpr QStringView unspacedLanguages[] = {u"zh", u"ja", u"th", u"lo", u"km", u"my"};

// Class names are tested on every word, so by what tells the class names apart (length and first letters)
// rather than by comparing whole texts.
bool isClassNamed(const QString& lexicalClass, QStringView name) {
    // The size test comes first and keeps the two index reads in range, so an empty class never
    // matches. A new class name must differ from the others in length or in its first two letters:
    // "Preposition", "Conjunction" and "Punctuation" all have eleven letters and are told apart by
    // "Pr", "Co" and "Pu".
    return lexicalClass.size() == name.size() && lexicalClass[0] == name[0] && lexicalClass[1] == name[1];
}

bool isContentClass(const QString& lexicalClass) {
    return isClassNamed(lexicalClass, u"Noun") || isClassNamed(lexicalClass, u"Verb") ||
           isClassNamed(lexicalClass, u"Adjective");
}

bool isFunctionClass(const QString& lexicalClass) {
    return isClassNamed(lexicalClass, u"Pronoun") || isClassNamed(lexicalClass, u"Determiner") ||
           isClassNamed(lexicalClass, u"Preposition") || isClassNamed(lexicalClass, u"Conjunction") ||
           isClassNamed(lexicalClass, u"Auxiliary") || isClassNamed(lexicalClass, u"Particle");
}

// Words that can stand for a topic when a clause has no phrase: function words, adverbs ("otherwise",
// "happily") and interjections ("wow") never do.
bool namesNoTopic(const QString& lexicalClass) {
    return isFunctionClass(lexicalClass) || isClassNamed(lexicalClass, u"Adverb") ||
           isClassNamed(lexicalClass, u"Interjection");
}

// These classes also cancel a negation that still waits for its word, so that a "not" does not
// reach across a conjunction.
bool isPhraseBreaking(const QString& lexicalClass) {
    return isClassNamed(lexicalClass, u"Conjunction") || isClassNamed(lexicalClass, u"Interjection") ||
           isClassNamed(lexicalClass, u"SentenceTerminator") || isClassNamed(lexicalClass, u"Punctuation");
}

const QSet<QString>& negationWords() {
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const QString& word :
             QStringLiteral("not no never without cannot unable 不 没 没有 无 未 别 无法 不能 "
                            "不会 ない ません 無い 없 안 못 não non nunca sin sem sans senza")
                 .split(QLatin1Char(' ')))
            set.insert(word);
        // Added apart, because the split at spaces above would make two entries of it. It matches
        // only where the tagger gives both words as one lemma.
        set.insert(QStringLiteral("no longer"));
        return set;
    }();
    return words;
}

// What cleaning leaves of an English negation written with an apostrophe: "doesn't" becomes "doesn t". The
// stem followed by "t" is the negation "not".
bool isContractedNegation(const std::vector<TaggedWord>& words, size_t at) {
    // The stems are in lower case and without the apostrophe, as clean() leaves them. Callers must
    // step over the "t" themselves, or it would be read as the next word.
    static const QSet<QString> stems = wordSet("don doesn didn isn aren wasn weren won wouldn can couldn "
                                               "shouldn haven hasn hadn ain");
    return at + 1 < words.size() && words[at + 1].word.compare(u"t", Qt::CaseInsensitive) == 0 &&
           stems.contains(words[at].word.toLower());
}

// The full stop is absent because clauseSlices() has to look at the character after it before it
// can decide.
bool isClauseBreaker(QChar c) {
    switch (c.unicode()) {
    case u'。':
    case u'！':
    case u'？':
    case u'!':
    case u'?':
    case u';':
    case u'；':
    case u'\n':
    case u',':
    case u'，':
    case u'、':
        return true;
    default:
        return false;
    }
}

// The marks that clean() keeps for clauseSlices() to cut at. A mark missing here becomes a space,
// and the clauses on its two sides run together.
bool isSentenceMark(char32_t c) {
    return c == U'。' || c == U'！' || c == U'？' || c == U'!' || c == U'?' || c == U';' || c == U'；' ||
           c == U'、' || c == U',' || c == U'，' || c == U'.';
}

bool collapsesWhenRepeated(char32_t c) {
    return c != U'、' && isSentenceMark(c);
}

bool isMark(char32_t c) {
    const int8_t type = u_charType(UChar32(c));
    return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK || type == U_ENCLOSING_MARK;
}

bool isPictograph(char32_t c) {
    // No character below U+00A9 is an emoji presentation or a pictograph.
    return c >= 0xA9 && (u_hasBinaryProperty(UChar32(c), UCHAR_EMOJI_PRESENTATION) ||
                         u_hasBinaryProperty(UChar32(c), UCHAR_EXTENDED_PICTOGRAPHIC));
}

// The end of a web link that starts at `at` ("http://", "https://" or "www." and what follows up to the next
// white space), or `at` when none starts there.
qsizetype linkEnd(const QString& text, qsizetype at) {
    // A cheap way out, as clean() asks at nearly every character. The prefixes are in lower case,
    // so the text has to be lowered before the call.
    if (text[at] != u'h' && text[at] != u'w')
        return at;
    const QStringView rest = QStringView(text).sliced(at);
    qsizetype prefix = 0;
    for (const QStringView start : {QStringView(u"http://"), QStringView(u"https://"), QStringView(u"www.")})
        if (rest.startsWith(start))
            prefix = start.size();
    if (prefix == 0)
        return at;
    qsizetype end = at + prefix;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    return end > at + prefix ? end : at;
}

struct Unit {
    // Already lower case and, for a negated word, with the negation in front. wordCount is then 2
    // by decision, not by counting: a negated "不方便" has no space but counts as two words.
    QString text;
    int wordCount = 1;
};
using Run = std::vector<Unit>;

// Not the same as run.size(): a run of one negated unit gives 2, which keeps clausePhrases() from
// removing it as a single word.
int wordCount(const Run& run) {
    int total = 0;
    for (const Unit& unit : run)
        total += unit.wordCount;
    return total;
}

// A negated unit names the complaint ("不方便", "not work"), however generic the word it negates: only plain
// units are trimmed.
bool isGenericUnit(const Unit& unit) {
    return unit.wordCount == 1 && NLPGenericTerms::isGeneric(unit.text);
}

// Generic units go from both ends, not from the middle. The loops leave at least one unit, so
// front() and back() stay valid; a run whose one remaining unit is generic is then removed whole.
// The list can end up empty, which clausePhrases() handles.
void trimGenericUnits(std::vector<Run>& runs) {
    for (Run& run : runs) {
        while (run.size() > 1 && isGenericUnit(run.front()))
            run.erase(run.begin());
        while (run.size() > 1 && isGenericUnit(run.back()))
            run.pop_back();
    }
    std::erase_if(runs, [](const Run& run) { return run.size() == 1 && isGenericUnit(run.front()); });
}

bool isWrittenWithoutSpaces(UScriptCode script) {
    switch (script) {
    case USCRIPT_HAN:
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
    case USCRIPT_THAI:
    case USCRIPT_LAO:
    case USCRIPT_KHMER:
    case USCRIPT_MYANMAR:
        return true;
    default:
        return false;
    }
}

// Whether most letters of the text are of scripts written without spaces between words.
bool isMostlyWrittenWithoutSpaces(const QString& text) {
    int without = 0;
    int with = 0;
    for (const char32_t scalar : text.toUcs4()) {
        if (!QChar::isLetter(scalar))
            continue;
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(UChar32(scalar), &status);
        // Characters shared between scripts, such as the long vowel mark "ー", say nothing about
        // spacing and enter neither count.
        if (script == USCRIPT_COMMON || script == USCRIPT_INHERITED)
            continue;
        (isWrittenWithoutSpaces(script) ? without : with) += 1;
    }
    // A tie, or a text without letters, counts as written with spaces.
    return without > with;
}

// What joins the units of a phrase: nothing in a language written without spaces. A line too short for a
// language guess is joined as its script is written, so that "不推荐" alone reads as it does in a longer
// line.
QString separatorFor(const QString& language, const QString& clause) {
    const QString lower = language.toLower();
    // Codes are matched by their start, so "zh-Hans" and "zh-Hant" both fall under "zh". Korean is
    // not in the list and is joined with spaces.
    const bool withoutSpaces = lower == u"und" || lower.isEmpty()
                                   ? isMostlyWrittenWithoutSpaces(clause)
                                   : std::any_of(std::begin(unspacedLanguages), std::end(unspacedLanguages),
                                                 [&](QStringView code) { return lower.startsWith(code); });
    return withoutSpaces ? QString() : QStringLiteral(" ");
}

} // namespace

// Qt's hash containers need equal tokens to hash alike, so a field may enter here only if equality
// compares it too.
size_t qHash(const NLPToken& token, size_t seed) {
    return qHashMulti(seed, token.text, token.lexicalClass, token.language);
}

// The embedding store is kept as a pointer and must outlive the engine. The stopwords given here
// hold for the engine's whole life; those passed to a single call are tested beside them in
// isIgnored().
LocalNLPEngine::LocalNLPEngine(Tagger tagger, NLPEmbeddingStore& embeddings,
                               const QSet<QString>& customStopwords)
    : tagger_(tagger)
    , embeddings_(&embeddings)
    , stopwords_(NLPStopwords::all() + customStopwords) {}

// What is removed leaves a space, so that the words around it do not run together: "app😀crash"
// becomes "app crash". In "v12 ok!!" the 1 becomes a space, the 2 adds nothing and the second "!"
// is dropped, which gives "v  ok!". Numbers that are not decimal digits, such as "½", are kept.
QString LocalNLPEngine::clean(const QString& text) {
    const QString lower = text.toLower();
    QString out;
    out.reserve(lower.size());
    bool inDigits = false;
    bool afterKeptLetter = false;
    const auto put = [&out](char32_t c) {
        // Compares with the last character written, so only a mark directly behind its twin is
        // dropped; "! !" keeps both.
        if (collapsesWhenRepeated(c) && !out.isEmpty() && out.back() == QChar(c))
            return;
        out.append(QChar::fromUcs4(c));
    };
    for (qsizetype i = 0; i < lower.size();) {
        // Links are tested before single characters, or their parts would survive as words between
        // the marks.
        if (const qsizetype end = linkEnd(lower, i); end > i) {
            out.append(QLatin1Char(' '));
            i = end;
            inDigits = afterKeptLetter = false;
            continue;
        }
        char32_t c = lower[i].unicode();
        qsizetype width = 1;
        // A surrogate without its partner is read as one unit of width 1 and ends as a space, so
        // the loop still moves on.
        if (lower[i].isHighSurrogate() && i + 1 < lower.size() && lower[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(lower[i], lower[i + 1]);
            width = 2;
        }
        i += width;
        const bool digit = u_charType(UChar32(c)) == U_DECIMAL_DIGIT_NUMBER;
        if (isPictograph(c)) {
            out.append(QLatin1Char(' '));
        } else if (digit) {
            if (!inDigits)
                out.append(QLatin1Char(' '));
        } else if (QChar::isLetter(c) || QChar::isNumber(c)) {
            out.append(QChar::fromUcs4(c));
        } else if (isMark(c) && afterKeptLetter) {
            // A combining mark belongs to its letter: Thai vowels and Devanagari signs must not split words.
            out.append(QChar::fromUcs4(c));
        } else if (QChar::isSpace(c) || isSentenceMark(c)) {
            // Line breaks pass through here as they are, so that clauseSlices() can still cut at
            // them.
            put(c);
        } else {
            out.append(QLatin1Char(' '));
        }
        inDigits = digit;
        // Marks may follow each other, as long as the chain began at a letter. A pictograph does
        // not begin one, so the variation selector behind an emoji becomes a space instead of a
        // stray mark in the text.
        afterKeptLetter = !isPictograph(c) && (QChar::isLetter(c) || (isMark(c) && afterKeptLetter));
    }
    return out;
}

// A text of fewer than four graphemes gets no guess. The callers here then go on with "und", for
// which separatorFor() looks at the script instead.
std::optional<QString> LocalNLPEngine::detectLanguage(const QString& text) const {
    const QString trimmed = text.trimmed();
    // Counting graphemes is only needed where the length in code units leaves it open.
    if (trimmed.size() < 4 || (trimmed.size() < 64 && graphemeCount(trimmed) < 4))
        return std::nullopt;
    return LanguageRecognizer::dominantLanguage(
        trimmed.size() > languageGuessLength ? graphemePrefix(trimmed, languageGuessLength) : trimmed);
}

QStringList LocalNLPEngine::clauseSlices(const QString& text) {
    QStringList clauses;
    QString current;
    const auto finish = [&] {
        const QString trimmed = current.trimmed();
        if (!trimmed.isEmpty())
            clauses.append(trimmed);
        current.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A full stop ends a clause only at the end of the text or before a space, so "node.js"
        // stays whole.
        if (isClauseBreaker(c) ||
            (c == QLatin1Char('.') && (i + 1 == text.size() || text[i + 1] == QLatin1Char(' '))))
            finish();
        else
            current.append(c);
    }
    finish();
    return clauses;
}

// One ideograph or kana is too little to name something, two are enough. As soon as one occurs,
// the other letters no longer count: "好用" passes, "t恤" does not. Without any, three letters are
// needed.
bool LocalNLPEngine::isMeaningful(const QString& word) {
    int ideographsOrKana = 0;
    int letters = 0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        char32_t scalar = word[i].unicode();
        if (word[i].isHighSurrogate() && i + 1 < word.size() && word[i + 1].isLowSurrogate()) {
            scalar = QChar::surrogateToUcs4(word[i], word[i + 1]);
            ++i;
        }
        if ((scalar >= 0x4E00 && scalar <= 0x9FFF) || (scalar >= 0x3040 && scalar <= 0x30FF))
            ++ideographsOrKana;
        else if (QChar::isLetter(scalar))
            ++letters;
    }
    if (ideographsOrKana > 0)
        return ideographsOrKana >= 2;
    return letters >= 3;
}

// The comparison is exact. Callers pass lower-case words, so a stopword written with capitals
// would not match.
bool LocalNLPEngine::isIgnored(const QString& word, const QSet<QString>& custom) const {
    return stopwords_.contains(word) || custom.contains(word);
}

// Tokens come in text order and repeat as often as the word does, so a caller can count them.
std::vector<NLPToken> LocalNLPEngine::extractTokens(const QString& text,
                                                    const QSet<QString>& customStopwords) const {
    const QString cleaned = clean(text);
    if (cleaned.isEmpty())
        return {};
    const std::optional<QString> language = detectLanguage(cleaned);
    const QString code = language.value_or(QStringLiteral("und"));
    const std::vector<TaggedWord> words = tagger_.tag(cleaned, code);
    std::vector<NLPToken> tokens;
    for (const TaggedWord& word : words) {
        if (!isContentClass(word.lexicalClass))
            continue;
        const QString lemma = (word.lemma.isEmpty() ? word.word : word.lemma).trimmed().toLower();
        if (isMeaningful(lemma) && !isIgnored(lemma, customStopwords))
            tokens.push_back({lemma, word.lexicalClass, code});
    }
    // The second pass runs only when no content word was left, for instance when the tagger gave
    // no classes. It takes written forms instead of lemmas and marks them "Word".
    if (!tokens.empty())
        return tokens;
    for (const TaggedWord& word : words) {
        const QString plain = word.word.trimmed().toLower();
        if (isMeaningful(plain) && !isIgnored(plain, customStopwords))
            tokens.push_back({plain, QStringLiteral("Word"), code});
    }
    return tokens;
}

// The fallback of clausePhrases() for a clause without a run. It returns written forms rather than
// lemmas, and it accepts words without a class, which the runs leave out.
QStringList LocalNLPEngine::singleWords(const std::vector<TaggedWord>& words, const QString& separator,
                                        const QSet<QString>& ignored) const {
    QStringList plain;
    // A negation stays with the word it negates, as in a phrase: "不好用" alone must not read as "好用".
    std::optional<QString> pendingNegation;
    const auto take = [&](const QString& written) {
        const QString text = written.trimmed().toLower();
        if (isMeaningful(text) && !isIgnored(text, ignored))
            plain.append(pendingNegation ? *pendingNegation + separator + text : text);
        // The negation is used up even when the word was rejected, so it cannot attach itself to a
        // later, unrelated word.
        pendingNegation.reset();
    };
    for (size_t index = 0; index < words.size(); ++index) {
        const TaggedWord& word = words[index];
        if (isContractedNegation(words, index)) {
            pendingNegation = QStringLiteral("not");
            ++index;
            continue;
        }
        const QString lemma = (word.lemma.isEmpty() ? word.word : word.lemma).trimmed().toLower();
        if (negationWords().contains(lemma)) {
            pendingNegation = lemma;
            continue;
        }
        // Only a breaking class cancels the negation. Other skipped words let it wait: in "not
        // very stable" it passes over the adverb and gives "not stable".
        if (isPhraseBreaking(word.lexicalClass))
            pendingNegation.reset();
        // A word the tagger knows for a function word ("rien", "depuis", "était", "fait" of "rien n'y fait"),
        // an adverb or an interjection names no topic; words without a class, and content words, do.
        if (namesNoTopic(word.lexicalClass))
            continue;
        // The tagger has already written the negation into this form, so a pending one must not be
        // put in front as well. The tests still look at the lemma, since stopwords list the plain
        // word.
        if (!word.negated.isEmpty()) {
            pendingNegation.reset();
            if (isMeaningful(lemma) && !isIgnored(lemma, ignored))
                plain.append(word.negated.toLower());
            continue;
        }
        // A tagger may read several written words as one ("c'est"); single words are the written ones.
        if (word.word.contains(u' '))
            for (const QString& part : breakWords(word.word))
                take(part);
        else
            take(word.word);
    }
    return plain;
}

// Gathers content words into runs of units, each run becoming one phrase. Words of other classes
// in between neither enter a run nor end it; only a breaking class or a full run does. With
// collapseSingletons the runs are thinned out to those that name a topic.
QStringList LocalNLPEngine::clausePhrases(const std::vector<TaggedWord>& words, const QString& language,
                                          const QString& clause, const QSet<QString>& ignored,
                                          bool collapseSingletons) const {
    if (words.empty())
        return {};
    const QString separator = separatorFor(language, clause);
    std::vector<Run> runs;
    Run current;
    std::optional<QString> pendingNegation;
    const auto flush = [&] {
        if (!current.empty())
            runs.push_back(std::exchange(current, {}));
    };
    for (size_t index = 0; index < words.size(); ++index) {
        const TaggedWord& word = words[index];
        const QString lemma = (word.lemma.isEmpty() ? word.word : word.lemma).trimmed().toLower();
        if (lemma.isEmpty())
            continue;
        // Has to come before the class is looked at, or the stem "don" could enter the run as a
        // word of its own.
        if (isContractedNegation(words, index)) {
            pendingNegation = QStringLiteral("not");
            ++index;
            continue;
        }
        // Also tested ahead of the class: a negation may be tagged as an adverb or have no class,
        // and the checks below would drop it.
        if (negationWords().contains(lemma)) {
            pendingNegation = lemma;
            continue;
        }
        if (word.lexicalClass.isEmpty())
            continue;
        if (isPhraseBreaking(word.lexicalClass)) {
            flush();
            pendingNegation.reset();
            continue;
        }
        // The pending negation is kept here, so it can pass over an article or adverb to the
        // content word it belongs to.
        if (!isContentClass(word.lexicalClass))
            continue;
        // A rejected word takes its negation with it but does not end the run: the content words
        // on its two sides become neighbours.
        if (!isMeaningful(lemma) || isIgnored(lemma, ignored)) {
            pendingNegation.reset();
            continue;
        }
        // The tagger's own negated form wins over a pending negation, so a word is not negated
        // twice.
        Unit unit = !word.negated.isEmpty() ? Unit{word.negated.toLower(), 2}
                    : pendingNegation       ? Unit{*pendingNegation + separator + lemma, 2}
                                            : Unit{lemma, 1};
        pendingNegation.reset();
        if (current.empty() || current.size() >= size_t(longestRun))
            flush();
        current.push_back(std::move(unit));
    }
    flush();
    if (collapseSingletons) {
        // Single words go only if something longer remains: of "login page" and "button" the
        // second is dropped, while a clause of nothing but single words keeps them all. This must
        // precede the trimming, or a run cut down from two words to one would be lost too.
        if (std::any_of(runs.begin(), runs.end(), [](const Run& run) { return wordCount(run) >= 2; }))
            std::erase_if(runs, [](const Run& run) { return wordCount(run) == 1; });
        trimGenericUnits(runs);
    }
    // Reached when no content word passed, or when trimming removed all runs.
    if (runs.empty())
        return singleWords(words, separator, ignored);
    QStringList phrases;
    for (const Run& run : runs) {
        QStringList texts;
        for (const Unit& unit : run)
            texts.append(unit.text);
        phrases.append(texts.join(separator));
    }
    return phrases;
}

QStringList LocalNLPEngine::phrases(const QString& text, const QSet<QString>& customStopwords,
                                    bool collapseSingletons) const {
    // One text in gives exactly one list out, even for an empty text, so front() is valid.
    return phrasesOfEach(QStringList{text}, customStopwords, collapseSingletons).front();
}

std::vector<QStringList> LocalNLPEngine::phrasesOfEach(const QStringList& texts,
                                                       const QSet<QString>& customStopwords,
                                                       bool collapseSingletons) const {
    std::vector<QStringList> result;
    result.reserve(size_t(texts.size()));
    for (NLPTextPhrases& text : phrasesOfEach(texts, customStopwords, collapseSingletons, true))
        result.push_back(std::move(text.phrases));
    return result;
}

// Unlike phrasesOfEach(), this reports a language the tagger could not read in unreadLanguage
// instead of making phrases from words without classes.
std::vector<NLPTextPhrases> LocalNLPEngine::readPhrasesOfEach(const QStringList& texts,
                                                              const QSet<QString>& customStopwords,
                                                              bool collapseSingletons) const {
    return phrasesOfEach(texts, customStopwords, collapseSingletons, false);
}

std::vector<NLPTextPhrases> LocalNLPEngine::phrasesOfEach(const QStringList& texts,
                                                          const QSet<QString>& customStopwords,
                                                          bool collapseSingletons, bool readUnclassed) const {
    struct Prepared {
        QString language;
        QStringList clauses;
    };
    std::vector<Prepared> prepared;
    prepared.reserve(size_t(texts.size()));
    QStringList languages;
    for (const QString& text : texts) {
        const QString cleaned = clean(text);
        Prepared piece;
        // A text that cleans to nothing keeps an empty language, which is not put into the list of
        // languages. No pass below touches it, and its result stays empty at its own index.
        if (!cleaned.isEmpty()) {
            piece.language = detectLanguage(cleaned).value_or(QStringLiteral("und"));
            piece.clauses = clauseSlices(cleaned);
            if (!languages.contains(piece.language))
                languages.append(piece.language);
        }
        prepared.push_back(std::move(piece));
    }
    std::vector<NLPTextPhrases> result(prepared.size());
    // All clauses of one language are tagged together, then phrased text by text.
    for (const QString& language : languages) {
        QStringList clauses;
        for (const Prepared& piece : prepared)
            if (piece.language == language)
                clauses += piece.clauses;
        // Both ways must give one word list per clause, in the order of the clauses, as the loop
        // below pairs them by position only.
        Tagger::Reading tagged = readUnclassed ? Tagger::Reading{tagger_.tagEach(clauses, language), {}}
                                               : tagger_.read(clauses, language);
        // Runs through the tagged clauses of all texts in this language. It is not reset between
        // texts, and the texts must be visited in the same order in which their clauses were
        // gathered above.
        size_t next = 0;
        for (size_t i = 0; i < prepared.size(); ++i) {
            if (prepared[i].language != language)
                continue;
            // Skipping without moving next does no harm: the flag holds for the whole batch, so no
            // text of this language reads from tagged.words.
            if (tagged.unreadLanguage) {
                result[i].unreadLanguage = tagged.unreadLanguage;
                continue;
            }
            // Made anew for each text: a phrase is listed once per text, at its first place, but
            // may occur again in another text.
            QSet<QString> seen;
            for (qsizetype c = 0; c < prepared[i].clauses.size(); ++c, ++next)
                for (const QString& phrase :
                     clausePhrases(tagged.words[next], language, prepared[i].clauses[c], customStopwords,
                                   collapseSingletons))
                    if (!seen.contains(phrase)) {
                        seen.insert(phrase);
                        result[i].phrases.append(phrase);
                    }
        }
    }
    return result;
}

// Keeps single words and generic terms that extractTopicPhrases() would remove.
QStringList LocalNLPEngine::extractPhrases(const QString& text, const QSet<QString>& customStopwords) const {
    return phrases(text, customStopwords, false);
}

QStringList LocalNLPEngine::extractTopicPhrases(const QString& text,
                                                const QSet<QString>& customStopwords) const {
    return phrases(text, customStopwords, true);
}

// The cosine of the angle between the two word vectors. No value means that it could not be
// computed, which differs from 0, the result for vectors at right angles.
std::optional<double> LocalNLPEngine::semanticSimilarity(const QString& wordA, const QString& wordB,
                                                         const QString& language) const {
    const QString a = wordA.toLower();
    const QString b = wordB.toLower();
    if (a.isEmpty() || b.isEmpty())
        return std::nullopt;
    // Decided before the vectors are looked up, so equal words give 1 even in a language without
    // embeddings.
    if (a == b)
        return 1.0;
    const auto vectors = embeddings_->embedding(language);
    if (!vectors)
        return std::nullopt;
    const auto first = vectors->vector(a);
    const auto second = vectors->vector(b);
    // Checked before the loop, which reads both vectors with the index of the first.
    if (!first || !second || first->size() != second->size() || first->empty())
        return std::nullopt;
    double dot = 0, normA = 0, normB = 0;
    for (size_t i = 0; i < first->size(); ++i) {
        dot += double((*first)[i]) * double((*second)[i]);
        normA += double((*first)[i]) * double((*first)[i]);
        normB += double((*second)[i]) * double((*second)[i]);
    }
    // The roots are taken one by one, because the product of the two squared norms could overflow
    // or shrink to zero. For (3, 4) and (4, 3) the norms are 5 and 5, the dot product is 24, and
    // the result is 24 / 25 = 0.96.
    const double product = std::sqrt(normA) * std::sqrt(normB);
    // Written as a negated comparison so that NaN is turned away together with the zero vector.
    if (!(product > 0) || !std::isfinite(product) || !std::isfinite(dot))
        return std::nullopt;
    // Rounding can push the quotient of parallel vectors slightly past 1.
    return std::clamp(dot / product, -1.0, 1.0);
}

// An empty list stands for a count below one and for a language without embeddings alike; callers
// cannot tell them apart.
QStringList LocalNLPEngine::nearestNeighbors(const QString& word, const QString& language,
                                             int maximumCount) const {
    if (maximumCount <= 0)
        return {};
    const auto vectors = embeddings_->embedding(language);
    if (!vectors)
        return {};
    QStringList words;
    for (QString& neighbour : vectors->neighbours(word.toLower(), maximumCount))
        words.append(std::move(neighbour));
    return words;
}

} // namespace tavlin
