// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/ProgramText.h"

#include "core/InterfaceLocale.h"

#include <algorithm>
#include <unicode/uloc.h>

namespace tavlin {

namespace {

// Builds lines that mix the program's words with outside values, wrapping a piece in an isolate
// where its letters run against the interface. letterDirection counts the letters of a piece and
// interfaceDirection gives the direction to compare with; value, part and flagLed choose the marks
// from these. The + operators go through the += overloads, where a QString passes through value
// while literals and other ProgramText are appended unchanged. The marks are stored in the string
// itself, so a finished line keeps those chosen for the interface direction at the time it was
// made.
bool isRegionalIndicator(char32_t point) {
    return point >= 0x1F1E6 && point <= 0x1F1FF;
}

// Regional indicators lie above U+FFFF, so the text is turned into whole code points first; a scan
// by QChar would meet only surrogate halves.
bool hasFlag(QStringView text) {
    for (const char32_t point : text.toUcs4())
        if (isRegionalIndicator(point))
            return true;
    return false;
}

QString isolated(QStringView text, char16_t isolate) {
    QString result;
    result.reserve(text.size() + 2);
    result.append(QChar(isolate));
    result.append(text);
    result.append(QChar(isolates::pop));
    return result;
}

} // namespace

ProgramText ProgramText::own(QString text) {
    ProgramText result;
    result.text_ = std::move(text);
    return result;
}

ProgramText ProgramText::value(QStringView text) {
    const std::optional<Qt::LayoutDirection> direction = letterDirection(text);
    if (!direction) {
        // Without letters there is no direction to compare, so only digits or a flag ask for
        // marks, and only in a right-to-left interface: "412" becomes U+2066, "412", U+2069, while
        // a lone dash stays bare.
        const bool shield =
            interfaceDirection() == Qt::RightToLeft &&
            (hasFlag(text) || std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }));
        return own(shield ? isolated(text, isolates::leftToRight) : text.toString());
    }
    if (*direction == interfaceDirection())
        return own(text.toString());
    return own(isolated(text, *direction == Qt::RightToLeft ? isolates::rightToLeft : isolates::leftToRight));
}

ProgramText ProgramText::withRanksHeld(QString text) {
    if (interfaceDirection() != Qt::RightToLeft || !text.contains(u'#'))
        return own(std::move(text));
    QString held;
    // Each held rank adds two marks, so 8 leaves room for four ranks before the string has to
    // grow.
    held.reserve(text.size() + 8);
    // Depth of open isolates. The local name does not hide the namespace in `isolates::pop`,
    // because a name before `::` is looked up only among namespaces and types.
    int isolates = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c.unicode() >= isolates::leftToRight && c.unicode() <= isolates::firstStrong)
            ++isolates;
        else if (c.unicode() == isolates::pop)
            isolates = std::max(0, isolates - 1);
        qsizetype end = at + 1;
        while (end < text.size() && (text.at(end).isDigit() || text.at(end) == u',' || text.at(end) == u'.'))
            ++end;
        // A rank already inside an isolate is left as it is. The test of `end` comes before the
        // read at `at + 1`, which would run past the text when "#" is its last character.
        if (c == u'#' && isolates == 0 && end > at + 1 && text.at(at + 1).isDigit()) {
            held += isolated(QStringView(text).mid(at, end - at), isolates::leftToRight);
            // The loop's own ++at then moves to `end`: for "#12 in", `end` is 3, `at` becomes 2,
            // and the copy goes on with the space at 3.
            at = end - 1;
        } else {
            held += c;
        }
    }
    return own(std::move(held));
}

ProgramText ProgramText::part(const ProgramText& program) {
    const Qt::LayoutDirection interface = interfaceDirection();
    const std::optional<Qt::LayoutDirection> direction = letterDirection(program.text_);
    if (!direction || *direction == interface)
        return program;
    // Unlike value, this isolate takes the interface's direction and not that of the letters, so
    // the part still reads as a line of the program.
    return own(isolated(program.text_,
                        interface == Qt::RightToLeft ? isolates::rightToLeft : isolates::leftToRight));
}

QString ProgramText::plain() const {
    QString result = text_;
    // The four marks are consecutive, U+2066 to U+2069, so one range test finds them, including
    // marks that an outside value brought with it.
    result.removeIf(
        [](QChar c) { return c.unicode() >= isolates::leftToRight && c.unicode() <= isolates::pop; });
    return result;
}

ProgramText& ProgramText::operator+=(const ProgramText& more) {
    text_ += more.text_;
    return *this;
}

ProgramText& ProgramText::operator+=(QStringView outside) {
    text_ += value(outside).text_;
    return *this;
}

ProgramText& ProgramText::operator+=(QChar literal) {
    text_ += literal;
    return *this;
}

ProgramText& ProgramText::operator+=(const char16_t* literal) {
    text_ += QStringView(literal);
    return *this;
}

ProgramText operator+(ProgramText program, const ProgramText& more) {
    return program += more;
}
ProgramText operator+(ProgramText program, const QString& outside) {
    return program += outside;
}
ProgramText operator+(ProgramText program, QChar literal) {
    return program += literal;
}
ProgramText operator+(ProgramText program, const char16_t* literal) {
    return program += literal;
}
ProgramText operator+(const QString& outside, const ProgramText& program) {
    // += returns a reference to the temporary made by value; returning by value copies the line
    // out before that temporary ends.
    return ProgramText::value(outside) += program;
}
ProgramText operator+(QChar literal, const ProgramText& program) {
    return ProgramText::own(QString(literal)) += program;
}
ProgramText operator+(const char16_t* literal, const ProgramText& program) {
    return ProgramText::own(QString::fromUtf16(literal)) += program;
}

ProgramText joined(std::initializer_list<TextPiece> pieces, const TextPiece& separator) {
    ProgramText result;
    bool first = true;
    for (const TextPiece& piece : pieces) {
        // An empty piece still counts as a piece: "a", "" and "b" joined with "-" give "a--b".
        if (!first)
            result += separator.text();
        result += piece.text();
        first = false;
    }
    return result;
}

ProgramText joined(const std::vector<TextPiece>& pieces, const TextPiece& separator) {
    ProgramText result;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            result += separator.text();
        result += pieces[i].text();
    }
    return result;
}

ProgramText flagLed(const QString& flag, const QString& label) {
    if (flag.isEmpty())
        return ProgramText::value(label);
    const QString shownFlag =
        interfaceDirection() == Qt::RightToLeft ? isolated(flag, isolates::leftToRight) : flag;
    // The label is isolated in both interface directions, and its first strong letter sets its
    // direction; "#1" has none and so reads left to right. The space stays outside both isolates
    // and follows the line.
    return ProgramText::own(shownFlag + u' ' + isolated(label, isolates::firstStrong));
}

std::optional<Qt::LayoutDirection> letterDirection(QStringView text) {
    qsizetype leftToRight = 0;
    qsizetype rightToLeft = 0;
    std::optional<Qt::LayoutDirection> first;
    int isolates = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        char32_t point = text[at].unicode();
        if (QChar::isHighSurrogate(point) && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            point = QChar::surrogateToUcs4(text[at], text[at + 1]);
            ++at;
        }
        if (point >= isolates::leftToRight && point <= isolates::firstStrong) {
            ++isolates;
            continue;
        }
        if (point == isolates::pop) {
            // The floor at 0 absorbs a stray pop. At -1, the next opening mark would only bring
            // the depth back to 0, and the letters it isolates would be counted.
            isolates = std::max(0, isolates - 1);
            continue;
        }
        // Only letters at depth 0 count, so an isolate that is never closed hides the rest of the
        // text.
        if (isolates > 0 || isRegionalIndicator(point))
            continue;
        switch (QChar::direction(point)) {
        case QChar::DirL:
            ++leftToRight;
            if (!first)
                first = Qt::LeftToRight;
            break;
        case QChar::DirR:
        case QChar::DirAL:
            ++rightToLeft;
            if (!first)
                first = Qt::RightToLeft;
            break;
        default:
            break;
        }
    }
    // The majority wins over the first letter: two Latin letters followed by five Arabic ones give
    // right to left. With two of each, neither test holds and `first` decides; it is empty only
    // when no letter was counted.
    if (rightToLeft > leftToRight)
        return Qt::RightToLeft;
    if (leftToRight > rightToLeft)
        return Qt::LeftToRight;
    return first;
}

Qt::LayoutDirection ownDirection(QStringView text, Qt::LayoutDirection otherwise) {
    return letterDirection(text).value_or(otherwise);
}

Qt::LayoutDirection interfaceDirection() {
    const std::string tag = formattingLocaleTag(interfaceLanguage());
    // ICU judges by the script of the locale, and works out the likely script when the tag names
    // none.
    return uloc_isRightToLeft(tag.c_str()) ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace tavlin
