// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/discovery/MissionTermMatcher.h"

#include "core/Text.h"
#include "research/discovery/MissionProductTypeTool.h"
#include "research/discovery/MissionTextMatch.h"
#include "research/model/MissionTextNormalizer.h"

#include <algorithm>

namespace tavlin {
namespace {

// Tells which of a fixed list of terms occur in a text, preparing the terms once so that many
// texts can be tested. A non-ASCII term becomes a key without white space; an ASCII term becomes
// alternative phrases whose words are numbered in one shared index. matches walks the text once,
// marks the indexed words it meets and uses the marks to skip phrase searches that cannot succeed.
// Phrases and text are both split by forEachWord, and must be, since a word cut in another way
// would not be found in the index.
std::u16string_view viewOf(QStringView text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
}

// Applied to both key and text, so that spacing cannot hide a term: "AI 办公" and "AI办公" become the
// same string.
QString withoutWhiteSpace(QStringView text) {
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace())
            compact.append(c);
    return compact;
}

// One bit for each word length, so length 5 sets bit 5; lengths of 63 and more share the top bit.
// Without the cap, a shift by 64 or more would be undefined.
constexpr std::uint64_t lengthBit(qsizetype length) {
    return std::uint64_t(1) << std::min<qsizetype>(length, 63);
}

// Calls `visit` with each run of letters and digits of the text.
template <class Visit>
void forEachWord(QStringView text, Visit visit) {
    const qsizetype size = text.size();
    qsizetype start = -1;
    for (qsizetype i = 0; i < size;) {
        const char16_t unit = text[i].unicode();
        char32_t codePoint = unit;
        qsizetype width = 1;
        // A surrogate pair is judged as one character and skipped as two units; an unpaired half
        // is judged as it stands.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(unit, text[i + 1].unicode());
            width = 2;
        }
        const bool inWord = MissionTextMatch::isWordCharacter(codePoint);
        if (inWord && start < 0)
            start = i;
        else if (!inWord && start >= 0) {
            visit(text.sliced(start, i - start));
            start = -1;
        }
        i += width;
    }
    // A run that reaches the end of the text meets no separator and is reported here.
    if (start >= 0)
        visit(text.sliced(start));
}

} // namespace

MissionTermMatcher::MissionTermMatcher(const std::vector<QString>& terms, MissionMatchRule rule) {
    for (const QString& term : terms)
        add(term, rule);
}

std::size_t MissionTermMatcher::wordIndex(QStringView word) {
    // The size is read before the insertion, so new words get 0, 1, 2 and so on without gaps, and
    // matches can use the numbers as positions in its flags. A known word keeps its number.
    const auto [found, inserted] = words_.try_emplace(std::u16string(viewOf(word)), words_.size());
    if (inserted)
        wordLengths_ |= lengthBit(word.size());
    return found->second;
}

void MissionTermMatcher::addAlternative(PreparedTerm& term, const QString& phrase) {
    if (std::any_of(term.alternatives.begin(), term.alternatives.end(),
                    [&](const Alternative& known) { return known.phrase == phrase; }))
        return;
    Alternative alternative{phrase, {}, false};
    qsizetype covered = 0;
    forEachWord(phrase, [&](QStringView word) {
        alternative.words.push_back(wordIndex(word));
        covered += word.size();
    });
    // True only if the phrase is one word and nothing else. "ai-" holds one word, but it covers 2
    // of 3 characters, so the phrase itself must still be searched for.
    alternative.isSingleWord = alternative.words.size() == 1 && covered == phrase.size();
    needsWords_ = needsWords_ || !alternative.words.empty();
    term.alternatives.push_back(std::move(alternative));
}

void MissionTermMatcher::add(const QString& term, MissionMatchRule rule) {
    PreparedTerm prepared;
    const QString key = MissionTextNormalizer::simplified(term).toLower();
    if (graphemeCount(key) >= 2) {
        if (!MissionTextMatch::isASCII(key)) {
            prepared.compactKey = withoutWhiteSpace(key);
            needsCompact_ = needsCompact_ || !prepared.compactKey.isEmpty();
        } else {
            // A variant under three characters is not searched for, so short words such as "tv" do
            // not count as hits.
            for (const QString& variant : MissionTextNormalizer::englishVariants(key))
                if (variant.size() >= 3)
                    addAlternative(prepared, variant);
            // Under the lenient rule one distinctive word is enough: "photo editor" also matches a
            // text that holds only "editor".
            if (rule == MissionMatchRule::lenient)
                for (const QString& word : MissionProductTypeTool::distinctiveWords(key))
                    addAlternative(prepared, word);
        }
    }
    // Added even when nothing was prepared, as for a term under two characters, because results
    // are read by the position of the term. Such an entry matches nothing.
    terms_.push_back(std::move(prepared));
}

std::vector<bool> MissionTermMatcher::matches(QStringView searchText) const {
    std::vector<bool> present(words_.size(), false);
    if (needsWords_)
        forEachWord(searchText, [&](QStringView word) {
            // Skips the map lookup when no indexed word has this length. A set bit proves nothing
            // yet, as other words may share the length.
            if ((wordLengths_ & lengthBit(word.size())) == 0)
                return;
            if (const auto found = words_.find(viewOf(word)); found != words_.end())
                present[found->second] = true;
        });
    const QString compact = needsCompact_ ? withoutWhiteSpace(searchText) : QString();

    std::vector<bool> result(terms_.size(), false);
    for (std::size_t index = 0; index < terms_.size(); ++index) {
        const PreparedTerm& term = terms_[index];
        if (!term.compactKey.isEmpty()) {
            // A plain substring test without word borders, which may also match across a place
            // where the text had a blank.
            result[index] = compact.contains(term.compactKey);
            continue;
        }
        result[index] =
            std::any_of(term.alternatives.begin(), term.alternatives.end(), [&](const Alternative& alt) {
                if (alt.words.empty())
                    return MissionTextMatch::containsWord(searchText, alt.phrase);
                // Having all the words is necessary but not enough: "editor for every photo" holds
                // both words of "photo editor", and the phrase search below turns it down. For a
                // single whole word the mark already settles it.
                if (!std::all_of(alt.words.begin(), alt.words.end(),
                                 [&](std::size_t word) { return bool(present[word]); }))
                    return false;
                return alt.isSingleWord || MissionTextMatch::containsWord(searchText, alt.phrase);
            });
    }
    return result;
}

} // namespace tavlin
