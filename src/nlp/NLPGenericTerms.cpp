// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/NLPGenericTerms.h"

#include "nlp/WordList.h"

#include <QStringList>

namespace tavlin::NLPGenericTerms {
namespace {

// Decides whether a term is too general to stand for a topic, using one list that mixes English,
// Chinese and Japanese words. The list becomes a set for exact lookups and a second list for
// ending tests, each built on first use and kept until the program ends. `isGeneric` tries the
// whole term, then its pieces, and tests endings last.
constexpr const char* genericWords =
    "try tried trying keep kept save saved love like enjoy easy simpler nice great good bad fine okay "
    "helpful "
    "useful interesting amazing awesome terrible awful boring cool fun better worse pay paid paying use used "
    "using need want get got work works worked working app apps application everything anything something "
    "full "
    "不错 好用 给力 喜欢 坚持 简单 方便 支持 推荐 还可以 还行 慢慢 努力 加油 期待 いい すごい 楽しい";

bool hasIdeograph(const QString& text) {
    for (const char32_t scalar : text.toUcs4())
        if (scalar >= 0x4E00 && scalar <= 0x9FFF)
            return true;
    return false;
}

// Members of two characters or more, for the ending test of ideographic terms.
const QStringList& longMembers() {
    static const QStringList members = [] {
        QStringList list;
        for (const QString& word : wordList(genericWords))
            if (word.toUcs4().size() >= 2)
                list.append(word);
        return list;
    }();
    return members;
}

} // namespace

const QSet<QString>& all() {
    static const QSet<QString> words = [] {
        QSet<QString> set = wordSet(genericWords);
        set.insert(QStringLiteral("love it"));
        return set;
    }();
    return words;
}

bool isGeneric(const QString& term) {
    const QString lower = term.toLower();
    if (all().contains(lower))
        return true;
    // One generic piece is enough: "great battery" is generic because of "great".
    if (lower.contains(QLatin1Char(' ')))
        for (const QString& piece : lower.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (all().contains(piece))
                return true;
    if (!hasIdeograph(lower))
        return false;
    // Ideographic terms are usually written without spaces, so the ending stands in for a piece:
    // "很好用" ends with "好用". English members count here too, so "手机app" is generic.
    for (const QString& member : longMembers())
        if (lower.endsWith(member))
            return true;
    return false;
}

} // namespace tavlin::NLPGenericTerms
