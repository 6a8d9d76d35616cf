// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionTextNormalizer.h"

#include "core/Text.h"
#include "nlp/ChineseScript.h"

#include <QList>
#include <algorithm>

namespace tavlin::MissionTextNormalizer {
namespace {

// Brings app texts and search terms into forms that plain substring search can compare. searchText
// folds and lower-cases a whole app text, while englishVariants splits off a term's last word, has
// morphVariants add one singular or plural form by its ending, and puts the head back in front.
bool isAllLetters(const QString& word) {
    // Checked by code point, because half of a surrogate pair is not a letter by itself.
    const QList<uint> codePoints = word.toUcs4();
    return std::all_of(codePoints.begin(), codePoints.end(),
                       [](uint codePoint) { return QChar::isLetter(char32_t(codePoint)); });
}

// The word lower-cased and, for a word of letters only, one form more: "stories" gives "story", "boxes"
// "box", "notes" "note", "note" "notes". The suffixes are ASCII, so cutting code units cuts whole
// characters.
std::vector<QString> morphVariants(const QString& word) {
    const QString w = word.toLower();
    if (graphemeCount(w) < 3 || !isAllLetters(w))
        return {w};
    const auto endsWith = [&](const char16_t* suffix) { return w.endsWith(QStringView(suffix)); };
    QString variant;
    // The first matching ending decides, so the narrow ones come before plain "s": "boxes" loses
    // two letters here, not one. "ties" is too short for the "y" rule and becomes "tie" further
    // down.
    if (endsWith(u"ies") && graphemeCount(w) >= 5)
        variant = w.chopped(3) + u'y';
    else if (endsWith(u"ses") || endsWith(u"xes") || endsWith(u"zes") || endsWith(u"ches") ||
             endsWith(u"shes"))
        variant = w.chopped(2);
    else if (endsWith(u"s") && !endsWith(u"ss") && !endsWith(u"us") && !endsWith(u"is"))
        variant = w.chopped(1);
    else
        variant = w + u's';
    return {w, variant};
}

} // namespace

QString simplified(const QString& text) {
    return toSimplified(text);
}

QString searchText(const QString& name, const QString& summary) {
    return toSimplified(name + u' ' + summary).toLower();
}

std::vector<QString> englishVariants(const QString& term) {
    const qsizetype space = term.lastIndexOf(u' ');
    // A single word is lower-cased as a whole; in a phrase only the last word is.
    if (space < 0)
        return morphVariants(term);
    const QString head = term.first(space);
    std::vector<QString> variants;
    for (const QString& tail : morphVariants(term.sliced(space + 1))) {
        // The head was cut without its space, so one is put back.
        QString phrase = head + u' ' + tail;
        if (std::find(variants.begin(), variants.end(), phrase) == variants.end())
            variants.push_back(std::move(phrase));
    }
    return variants;
}

} // namespace tavlin::MissionTextNormalizer
