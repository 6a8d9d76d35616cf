// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "nlp/LanguageRecognizer.h"

#include "nlp/ChineseScript.h"

#include <QByteArray>
#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>
#include <unicode/uscript.h>

namespace tavlin::LanguageRecognizer {
namespace {

// CLD2 keeps a few retired ISO 639 codes.
QString bcp47(const char* code) {
    // A bare "zh" stands for Simplified only for the moment: dominantLanguage() settles the script
    // of a Chinese guess again from the characters. Codes not named here pass through unchanged.
    QString value = QString::fromLatin1(code);
    if (value == u"zh")
        return QStringLiteral("zh-Hans");
    if (value == u"iw")
        return QStringLiteral("he");
    if (value == u"no")
        return QStringLiteral("nb");
    return value;
}

QString chineseVariant(const QString& text) {
    return isTraditional(text) ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
}

std::optional<QString> statisticalGuess(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // CLD2 fills three entries in each of these arrays, so none may be shorter.
    CLD2::Language languages[3];
    int percents[3];
    double scores[3];
    int textBytes = 0;
    bool reliable = false;
    const CLD2::Language language = CLD2::ExtDetectLanguageSummary(
        utf8.constData(), static_cast<int>(utf8.size()), true, nullptr, CLD2::kCLDFlagBestEffort, languages,
        percents, scores, nullptr, &textBytes, &reliable);
    // Both unknown values mean that there is no guess. Returning nothing, rather than a code, is
    // what sends dominantLanguage() on to the writing system.
    if (language == CLD2::UNKNOWN_LANGUAGE || language == CLD2::TG_UNKNOWN_LANGUAGE)
        return std::nullopt;
    return bcp47(CLD2::LanguageCode(language));
}

} // namespace

std::optional<QString> languageOfScript(const QString& text) {
    // Han is counted and not answered at once, because kana may still follow: in "東京は" the first
    // two characters raise the count to 2, then "は" returns "ja". Chinese is the answer only when
    // the loop ends without meeting a more telling script.
    int han = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t scalar = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            scalar = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        // Set anew for each character, since ICU functions do nothing when they are handed a
        // status that already holds a failure.
        UErrorCode status = U_ZERO_ERROR;
        switch (uscript_getScript(static_cast<UChar32>(scalar), &status)) {
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
            return QStringLiteral("ja");
        case USCRIPT_HANGUL:
            return QStringLiteral("ko");
        case USCRIPT_THAI:
            return QStringLiteral("th");
        case USCRIPT_HEBREW:
            return QStringLiteral("he");
        case USCRIPT_GREEK:
            return QStringLiteral("el");
        case USCRIPT_ARMENIAN:
            return QStringLiteral("hy");
        case USCRIPT_GEORGIAN:
            return QStringLiteral("ka");
        case USCRIPT_HAN:
            ++han;
            break;
        // Scripts shared by many languages, such as Latin, Cyrillic and Arabic, name none of them;
        // a text with nothing else ends in nullopt.
        default:
            break;
        }
    }
    if (han > 0)
        return chineseVariant(text);
    return std::nullopt;
}

std::optional<QString> dominantLanguage(const QString& text) {
    std::optional<QString> guess = statisticalGuess(text);
    if (!guess)
        return languageOfScript(text);
    // Short Chinese texts are often given the wrong script; the characters themselves tell, and kana make a
    // text guessed as Chinese Japanese.
    if (guess->startsWith(u"zh"))
        return languageOfScript(text).value_or(chineseVariant(text));
    return guess;
}

} // namespace tavlin::LanguageRecognizer
