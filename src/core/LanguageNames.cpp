// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/LanguageNames.h"

#include "core/InterfaceLocale.h"

#include <memory>
#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <vector>

namespace tavlin {
namespace {

// Turns language codes into names by asking ICU, in the locale that matches the interface
// language, and converts between Qt and ICU strings, both UTF-16, on the way. Failures have
// readable fallbacks: an unusable interface tag gives English, an unusable code gives the code
// itself, and a list ICU cannot build is joined with commas.
QString toQString(const icu::UnicodeString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toUnicode(const QString& text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

icu::Locale interfaceLocale() {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(formattingLocaleTag(interfaceLanguage()), status);
    return U_SUCCESS(status) ? locale : icu::Locale::getEnglish();
}

} // namespace

QString languageName(const QString& code) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale language = icu::Locale::forLanguageTag(code.toStdString(), status);
    // A malformed tag sets the status; "und" parses well but has an empty language, so both checks
    // are needed.
    if (U_FAILURE(status) || QString::fromLatin1(language.getLanguage()).isEmpty())
        return code;
    icu::UnicodeString name;
    // Names the language alone: "pt-BR" and "pt-PT" both read "Portuguese" in English.
    language.getDisplayLanguage(interfaceLocale(), name);
    const QString result = toQString(name);
    return result.isEmpty() ? code : result;
}

QString languageListText(const QStringList& codes) {
    std::vector<icu::UnicodeString> names;
    for (const QString& code : codes)
        names.push_back(toUnicode(languageName(code)));
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::ListFormatter> formatter(
        icu::ListFormatter::createInstance(interfaceLocale(), status));
    icu::UnicodeString joined;
    if (formatter && U_SUCCESS(status))
        formatter->format(names.data(), int32_t(names.size()), joined, status);
    // The status is checked again because format can fail after the formatter was made.
    if (!formatter || U_FAILURE(status)) {
        QStringList plain;
        for (const icu::UnicodeString& name : names)
            plain.append(toQString(name));
        return plain.join(u", ");
    }
    return toQString(joined);
}

} // namespace tavlin
