#pragma once
// How code asks for a text people will read, in the interface language:
//
//   localized("Refresh")                                    the English text is its own key
//   localized("office.task.drafting", "Drafting the report") a symbolic key and its English text
//   constexpr TextKey failureTexts[] = {textKey("mission.failure.timeout", "The research took too long")};
//   localized(failureTexts[0])                              a key kept in a table
//
// Write the texts as literals in these calls: scripts/extract-strings finds them there and adds them to
// the string tables in translations/.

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

inline QString localized(const char* english) {
    return LanguageBundle::shared().lookup(QUtf8StringView(english));
}
inline QString localized(const char* key, const char* english) {
    return LanguageBundle::shared().lookup(QUtf8StringView(key), QUtf8StringView(english));
}
inline QString localized(TextKey text) {
    return localized(text.key, text.english);
}

} // namespace tavlin
