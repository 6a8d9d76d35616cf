// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/discovery/MissionTextMatch.h"

#include <QList>
#include <algorithm>

namespace tavlin::MissionTextMatch {
namespace {

// The code point that ends right before `index`.
char32_t codePointBefore(QStringView text, qsizetype index) {
    // Needs `index` of at least 1.
    const QChar low = text[index - 1];
    // The view holds UTF-16, so a letter beyond U+FFFF takes two units and must be joined before
    // its category can be looked up.
    if (low.isLowSurrogate() && index >= 2 && text[index - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[index - 2], low);
    return low.unicode();
}

char32_t codePointAt(QStringView text, qsizetype index) {
    const QChar high = text[index];
    if (high.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(high, text[index + 1]);
    // An unpaired surrogate is returned as it is; its category is neither letter nor number, so it
    // separates words.
    return high.unicode();
}

bool startsAtBoundary(QStringView text, qsizetype index) {
    // The test for 0 comes first because codePointBefore reads the unit at index - 1.
    return index == 0 || !isWordCharacter(codePointBefore(text, index));
}

bool endsAtBoundary(QStringView text, qsizetype end) {
    return end >= text.size() || !isWordCharacter(codePointAt(text, end));
}

} // namespace

bool isWordCharacter(char32_t codePoint) {
    if (codePoint < 128)
        return (codePoint >= u'a' && codePoint <= u'z') || (codePoint >= u'A' && codePoint <= u'Z') ||
               (codePoint >= u'0' && codePoint <= u'9');
    return QChar::isLetterOrNumber(codePoint);
}

bool isASCII(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}

bool containsWord(QStringView text, QStringView word) {
    // An empty word would be found at `from` itself and advance it by nothing, so the loop could
    // run forever.
    if (word.isEmpty())
        return false;
    for (qsizetype from = 0;;) {
        const qsizetype at = text.indexOf(word, from);
        if (at < 0)
            return false;
        if (startsAtBoundary(text, at) && endsAtBoundary(text, at + word.size()))
            return true;
        from = at + word.size();
    }
}

bool containsWordStart(QStringView text, QStringView word) {
    if (word.isEmpty())
        return false;
    // A word such as "+plus" brings its own boundary, so a plain search is enough.
    if (!isWordCharacter(codePointAt(word, 0)))
        return text.contains(word);
    for (qsizetype from = 0;;) {
        const qsizetype at = text.indexOf(word, from);
        if (at < 0)
            return false;
        if (startsAtBoundary(text, at))
            return true;
        // One step only, so that an occurrence overlapping the rejected one is tried too.
        from = at + 1;
    }
}

QString foldingDiacritics(const QString& text) {
    if (isASCII(text))
        return text;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString stripped;
    stripped.reserve(decomposed.size());
    // Walks whole code points, so that marks beyond U+FFFF are recognised: "é" becomes "e" and
    // U+0301, and the mark is dropped.
    for (const char32_t codePoint : decomposed.toUcs4())
        if (QChar::category(codePoint) != QChar::Mark_NonSpacing)
            stripped.append(QChar::fromUcs4(codePoint));
    // Composes again what the decomposition split without losing a mark, such as Hangul syllables.
    return stripped.normalized(QString::NormalizationForm_C);
}

} // namespace tavlin::MissionTextMatch
