// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/Typography.h"

#include "core/Offload.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QStringList>
#include <QTextLayout>
#include <mutex>
#include <unicode/uchar.h>

namespace tavlin {

namespace {

const QString& bodyFamily() {
    static const QString family = QStringLiteral("Inter");
    return family;
}
const QString& roundedFamily() {
    static const QString family = QStringLiteral("Quicksand");
    return family;
}
const QString& digitFamily() {
    static const QString family = QStringLiteral("JetBrains Mono");
    return family;
}

// Other scripts and emoji come from Noto, in this order after the role's own family.
const QStringList& fallbackFamilies() {
    static const QStringList families{QStringLiteral("Noto Sans"),
                                      QStringLiteral("Noto Sans CJK SC"),
                                      QStringLiteral("Noto Sans Arabic"),
                                      QStringLiteral("Noto Sans Thai"),
                                      QStringLiteral("Noto Sans Devanagari"),
                                      QStringLiteral("Noto Color Emoji")};
    return families;
}

// Whether the role families with their fallbacks, and the fallbacks the system adds for any script, hold
// a glyph for the character. Asked once per character.
bool canDraw(char32_t character) {
    static std::mutex mutex;
    static QHash<char32_t, bool> known;
    std::scoped_lock lock(mutex);
    const auto found = known.constFind(character);
    if (found != known.cend())
        return *found;
    const bool drawable = QFontMetrics(toQFont(Font::body)).inFontUcs4(character);
    known.insert(character, drawable);
    return drawable;
}

// Characters that are never drawn as glyphs of their own: they join, select, mark or break.
bool drawnByOthers(char32_t character) {
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return character < 0x80;
    }
}

} // namespace

QString drawableText(const QString& text) {
    QString drawable = text;
    for (qsizetype at = 0; at < drawable.size();) {
        const QChar unit = drawable.at(at);
        const bool pair =
            unit.isHighSurrogate() && at + 1 < drawable.size() && drawable.at(at + 1).isLowSurrogate();
        const char32_t character = pair ? QChar::surrogateToUcs4(unit, drawable.at(at + 1)) : unit.unicode();
        const qsizetype units = pair ? 2 : 1;
        if (!drawnByOthers(character) && !canDraw(character))
            for (qsizetype i = 0; i < units; ++i)
                drawable[at + i] = QChar(0x2060); // a word joiner: invisible, and no place to break
        at += units;
    }
    return drawable;
}

namespace {

const QString& emojiFamily() {
    static const QString family = QStringLiteral("Noto Color Emoji");
    return family;
}

char32_t codePointAt(const QString& text, qsizetype at) {
    const QChar unit = text.at(at);
    if (unit.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text.at(at + 1));
    return unit.unicode();
}

qsizetype unitsOf(char32_t character) {
    return QChar::requiresSurrogates(character) ? 2 : 1;
}

bool isRegionalIndicator(char32_t character) {
    return character >= 0x1F1E6 && character <= 0x1F1FF;
}

bool isPictograph(char32_t character) {
    return u_hasBinaryProperty(UChar32(character), UCHAR_EXTENDED_PICTOGRAPHIC);
}

// What continues an emoji: the emoji selector, a joiner, a skin tone, a tag of a subdivision flag, or the
// keycap's enclosing mark.
bool extendsEmoji(char32_t character) {
    return character == 0xFE0F || character == 0x200D || (character >= 0x1F3FB && character <= 0x1F3FF) ||
           (character >= 0xE0020 && character <= 0xE007F) || character == 0x20E3;
}

} // namespace

QList<QTextLayout::FormatRange> emojiFormats(const QString& text) {
    QList<QTextLayout::FormatRange> ranges;
    QTextCharFormat format;
    format.setFontFamilies(QStringList{emojiFamily()});
    for (qsizetype at = 0; at < text.size();) {
        const char32_t first = codePointAt(text, at);
        const qsizetype start = at;
        at += unitsOf(first);
        const char32_t next = at < text.size() ? codePointAt(text, at) : 0;
        const qsizetype afterNext = at + (next != 0 ? unitsOf(next) : 0);
        const bool keycap = (first == u'#' || first == u'*' || (first >= u'0' && first <= u'9')) &&
                            (next == 0x20E3 || (next == 0xFE0F && afterNext < text.size() &&
                                                text.at(afterNext).unicode() == 0x20E3));
        const bool emoji =
            isRegionalIndicator(first) || keycap ||
            (isPictograph(first) && (u_hasBinaryProperty(UChar32(first), UCHAR_EMOJI_PRESENTATION) ||
                                     (next != 0 && extendsEmoji(next))));
        if (!emoji)
            continue;
        if (isRegionalIndicator(first) && isRegionalIndicator(next)) {
            at += unitsOf(next);
        } else {
            for (bool joined = false; at < text.size();) {
                const char32_t following = codePointAt(text, at);
                if (!extendsEmoji(following) && !(joined && isPictograph(following)))
                    break;
                joined = following == 0x200D;
                at += unitsOf(following);
            }
        }
        QTextLayout::FormatRange range;
        range.start = int(start);
        range.length = int(at - start);
        range.format = format;
        ranges.append(range);
    }
    return ranges;
}

QFont toQFont(const FontSpec& spec) {
    const QString& family = spec.monospacedDigits                ? digitFamily()
                            : spec.design == FontDesign::rounded ? roundedFamily()
                                                                 : bodyFamily();
    QFont font;
    font.setFamilies(QStringList{family} + fallbackFamilies());
    font.setPixelSize(qMax(1, qRound(spec.size)));
    font.setWeight(spec.weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void findFallbacksAhead() {
    workerPool().start([] {
        // A word of each script the fallback families hold (Latin, Greek and Cyrillic; Chinese, Japanese
        // and Korean; Arabic and Thai) and emoji with a flag. Only those: the font database is locked
        // through each lookup and the window waits for it meanwhile (a word of every script held the window
        // for over 100 ms at start-up), and Devanagari would have Qt warn of every family before its own.
        const QString sample = QStringLiteral(
            "Tavlin Ünï Ελληνικά Русский 中文 日本語 ひらがな カタカナ 한국어 العربية ไทย ✨🎧🇺🇸");
        for (const FontSpec& spec : {Font::body, Font::body.rounded(), Font::digit}) {
            QTextLayout layout(drawableText(sample), toQFont(spec));
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
        }
    });
}

bool themeFontsInstalled() {
    const QStringList installed = QFontDatabase::families();
    return installed.contains(bodyFamily()) && installed.contains(roundedFamily()) &&
           installed.contains(digitFamily());
}

} // namespace tavlin
