// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// How code asks for a text people will read, in the interface language:
//
//   localized("Refresh")                                    the English text is its own key
//   localized("office.task.drafting", "Drafting the report") a symbolic key and its English text
//   constexpr TextKey failureTexts[] = {textKey("mission.failure.timeout", "The research took too long")};
//   localized(failureTexts[0])                              a key kept in a table
//   localizedCount("%d favorite tracked", "%d favorites tracked", n)
//                                                           a text whose one value is a count: the form
//                                                           the language uses for n (Arabic has six),
//                                                           filled with n as the language writes it
//   formatLocalized(localizedPlural("%@ · %d finding", "%@ · %d findings", n), when, n)
//                                                           the form alone, for a text with more values
//
// Write the texts as literals in these calls: scripts/extract-strings finds them there and adds them to
// the string tables in translations/.
//
// What they give is the program's own text (core/ProgramText.h): it reads in the interface's direction, and
// each value from outside that a format puts into it keeps its own.

#include "core/Format.h"
#include "language/LanguageBundle.h"

#include <QString>

namespace tavlin {

struct TextKey {
    const char* key;
    const char* english;
};

constexpr TextKey textKey(const char* english) {
    return {english, english};
}
constexpr TextKey textKey(const char* key, const char* english) {
    return {key, english};
}

inline ProgramText localized(const char* english) {
    return ProgramText::own(LanguageBundle::shared().lookup(QUtf8StringView(english)));
}
inline ProgramText localized(const char* key, const char* english) {
    return ProgramText::own(LanguageBundle::shared().lookup(QUtf8StringView(key), QUtf8StringView(english)));
}
inline ProgramText localized(TextKey text) {
    return localized(text.key, text.english);
}
inline ProgramText localizedPlural(const char* singular, const char* plural, qint64 count) {
    return ProgramText::own(
        LanguageBundle::shared().lookupPlural(QUtf8StringView(singular), QUtf8StringView(plural), count));
}
inline ProgramText localizedCount(const char* singular, const char* plural, qint64 count) {
    return formatLocalized(localizedPlural(singular, plural, count), count);
}

} // namespace tavlin
