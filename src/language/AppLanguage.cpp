// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "language/AppLanguage.h"

#include <algorithm>
#include <array>

namespace tavlin::AppLanguage {

namespace {

// Picks a supported language code from a stored choice or a system identifier by looking it up in
// one constant table. currentCode tries the stored choice first and hands anything else to
// matched, which falls back to "en", so both give a code that is in the table. The table is built
// on first use and never changes, which lets find return pointers into it and options a view of it
// without copying.
const std::array<Option, 20>& table() {
    static const std::array<Option, 20> languages{{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
        {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी")},
        {QStringLiteral("pt"), QStringLiteral("Português")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")},
        {QStringLiteral("th"), QStringLiteral("ไทย")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("ms"), QStringLiteral("Bahasa Melayu")},
    }};
    return languages;
}

// An exact, case-sensitive comparison; null when the code is not in the table.
const Option* find(const QString& code) {
    const auto& languages = table();
    auto found =
        std::find_if(languages.begin(), languages.end(), [&](const Option& o) { return o.code == code; });
    return found == languages.end() ? nullptr : &*found;
}

} // namespace

std::span<const Option> options() {
    return table();
}

bool isSupported(const QString& code) {
    return find(code) != nullptr;
}

QString matched(QString identifier) {
    identifier.replace(QLatin1Char('_'), QLatin1Char('-'));
    // Chinese is settled before the general rule because the table has no plain "zh": cut to its
    // first piece, it would end up as English. The script or region decides, so "zh_TW" gives
    // "zh-Hant" and "zh" or "zh-CN" gives "zh-Hans".
    if (identifier.startsWith(QLatin1String("zh"))) {
        for (const char* traditional : {"Hant", "TW", "HK", "MO"})
            if (identifier.contains(QLatin1String(traditional)))
                return QStringLiteral("zh-Hant");
        return QStringLiteral("zh-Hans");
    }
    // Only the language part counts from here on: "pt-BR" gives "pt". An empty identifier, or one
    // of separators alone, leaves no pieces, and first() must not be called on an empty list.
    const QStringList pieces = identifier.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    const QString first = pieces.isEmpty() ? QStringLiteral("en") : pieces.first();
    return isSupported(first) ? first : QStringLiteral("en");
}

QString displayName(const QString& code) {
    const Option* option = find(code);
    return option ? option->name : QStringLiteral("English");
}

// The stored choice must be a table code as it stands; a stored "pt-BR" is passed over. Of the
// preferred languages only the first is looked at, so "sv-SE" followed by "de-DE" gives "en".
QString currentCode(const QString& storedChoice, const QStringList& preferredLanguages) {
    if (isSupported(storedChoice))
        return storedChoice;
    if (preferredLanguages.isEmpty())
        return matched(QStringLiteral("en"));
    return matched(preferredLanguages.first());
}

// Compares the whole code, so pass a bare one such as matched returns: "ar" is found, "ar-EG" is
// not.
bool isRightToLeft(const QString& code) {
    static const QStringList rightToLeft{QStringLiteral("ar"), QStringLiteral("he"), QStringLiteral("fa"),
                                         QStringLiteral("ur")};
    return rightToLeft.contains(code);
}

} // namespace tavlin::AppLanguage
