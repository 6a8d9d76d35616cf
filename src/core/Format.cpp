// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Format.h"

#include "core/NumberText.h"
#include "core/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <span>

namespace tavlin {
namespace {

// Fills printf-like patterns with typed arguments, either as plain text or, when a language is
// given, with figures as that language writes them. formatArguments walks the pattern once: it
// copies the text between percent signs, has readSpecifier parse each specifier into a Specifier,
// chooses the argument by position or by order, and passes both to appendArgument. A figure
// followed by "%%" goes to appendPercent first, if there is a language. The helpers append to the
// one output string, and a malformed pattern yields text rather than an error.
struct Specifier {
    int position = 0; // 1-based when written as "N$", else 0
    bool plus = false;
    int zeroWidth = 0; // "%02d": integers padded with zeros to this many digits
    int precision = -1;
    char16_t conversion = 0; // '@', 'd', 'u' or 'f'
    qsizetype length = 0;    // of the whole specifier, percent sign included
};

// With a sign, 309 digits, a point and these 17 decimals, appendFixed needs at most 328 of its 340
// characters.
constexpr int maxPrecision = 17;
constexpr int maxWidth = 20;

bool isDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

// Returns 0 without moving `at` when there is no digit; a caller that must tell this from a
// written 0 compares `at`. Long runs of digits saturate rather than overflow.
int readNumber(QStringView text, qsizetype& at) {
    int value = 0;
    while (at < text.size() && isDigit(text[at].unicode())) {
        value = saturatingAdd(saturatingMultiply(value, 10), text[at].unicode() - u'0');
        ++at;
    }
    return value;
}

// Reads the specifier that starts at the percent sign `start`; nothing when it is not one we know.
std::optional<Specifier> readSpecifier(QStringView pattern, qsizetype start) {
    Specifier spec;
    qsizetype at = start + 1;
    const qsizetype digitsStart = at;
    const int number = readNumber(pattern, at);
    // Leading digits are a position only if "$" follows. In "%02d" the 02 is given up and `at`
    // goes back, so that the 0 is read again as the padding flag.
    if (at > digitsStart && at < pattern.size() && pattern[at] == u'$') {
        if (number == 0)
            return std::nullopt;
        spec.position = number;
        ++at;
    } else {
        at = digitsStart;
    }
    if (at < pattern.size() && pattern[at] == u'+') {
        spec.plus = true;
        ++at;
    }
    if (at < pattern.size() && pattern[at] == u'0') {
        ++at;
        spec.zeroWidth = std::min(readNumber(pattern, at), maxWidth);
    }
    if (at < pattern.size() && pattern[at] == u'.') {
        ++at;
        // "%.f" has no digits after the point and so gets precision 0, unlike "%f", which keeps
        // -1.
        spec.precision = std::min(readNumber(pattern, at), maxPrecision);
    }
    // Length letters, as in "%ld" or "%lld", are skipped: the argument carries its own type.
    while (at < pattern.size() && pattern[at] == u'l')
        ++at;
    if (at >= pattern.size())
        return std::nullopt;
    switch (const char16_t conversion = pattern[at].unicode()) {
    case u'@':
    case u'd':
    case u'u':
    case u'f':
        spec.conversion = conversion;
        break;
    case u'i':
        spec.conversion = u'd';
        break;
    // A width without a leading zero ends here too: in "%5d" the 5 is not a conversion.
    default:
        return std::nullopt;
    }
    spec.length = at + 1 - start;
    return spec;
}

void appendAscii(QString& out, const char* first, const char* last) {
    out.reserve(out.size() + (last - first));
    for (; first != last; ++first)
        out.append(QLatin1Char(*first));
}

void appendInteger(QString& out, qint64 value, bool plus, int zeroWidth) {
    std::array<char, 24> digits{};
    // The magnitude alone, so that zeros go between the sign and the digits.
    const bool negative = value < 0;
    // Unsigned negation also covers the lowest qint64, whose magnitude 9223372036854775808 does
    // not fit the signed type.
    const auto magnitude = negative ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (negative)
        out.append(u'-');
    else if (plus)
        out.append(u'+');
    // The width counts digits without the sign: -5 with width 2 becomes "-05".
    for (auto count = result.ptr - digits.data(); count < zeroWidth; ++count)
        out.append(u'0');
    appendAscii(out, digits.data(), result.ptr);
}

void appendFixed(QString& out, double value, int precision, bool plus) {
    value = finiteOr(value);
    // 1e308 in fixed notation has 309 digits before the point.
    std::array<char, 340> buffer{};
    char* first = buffer.data();
    // to_chars writes a minus itself, also for -0.0, so the plus goes only where the sign bit is
    // clear.
    if (plus && !std::signbit(value))
        *first++ = '+';
    // Without a written precision there are six decimals, as in printf.
    const auto result = std::to_chars(first, buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                      precision < 0 ? 6 : precision);
    appendAscii(out, buffer.data(), result.ptr);
}

// The fewest digits that read back as the same double: 0.1 stays "0.1".
void appendShortest(QString& out, double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), finiteOr(value));
    appendAscii(out, buffer.data(), result.ptr);
}

void appendLocalizedInteger(QString& out, qint64 value, bool plus, int zeroWidth, const QString& language) {
    if (zeroWidth > 0) { // a clock's "06": zero-padded figures are not grouped
        appendInteger(out, value, plus, zeroWidth);
        return;
    }
    out.append(integerText(value, language, plus ? Sign::whenNotZero : Sign::whenNegative));
}

void appendFixedIn(QString& out, double value, int precision, bool plus, const QString* language) {
    // A null `language` means plain figures that depend on no language; appendIntegerIn follows
    // the same rule.
    if (language)
        out.append(decimalText(value, precision < 0 ? 6 : precision, *language,
                               plus ? Sign::whenNotZero : Sign::whenNegative));
    else
        appendFixed(out, value, precision, plus);
}

void appendIntegerIn(QString& out, qint64 value, const Specifier& spec, const QString* language) {
    if (language)
        appendLocalizedInteger(out, value, spec.plus, spec.zeroWidth, *language);
    else
        appendInteger(out, value, spec.plus, spec.zeroWidth);
}

// The argument's own type decides first and the conversion second: text goes in as it is under any
// conversion, an integer under "%f" gets decimals, and a double under "%d" is cast to qint64 with
// saturation. A double under "%@" is written with its shortest digits, whatever the language.
void appendArgument(QString& out, const Specifier& spec, const FormatArgument& argument,
                    const QString* language) {
    const auto& value = argument.value();
    if (const auto* text = std::get_if<QString>(&value)) {
        out.append(*text);
    } else if (const auto* integer = std::get_if<qint64>(&value)) {
        if (spec.conversion == u'f')
            appendFixedIn(out, static_cast<double>(*integer), spec.precision, spec.plus, language);
        else
            appendIntegerIn(out, *integer, spec, language);
    } else {
        const double number = std::get<double>(value);
        if (spec.conversion == u'f')
            appendFixedIn(out, number, spec.precision, spec.plus, language);
        else if (spec.conversion == u'@')
            appendShortest(out, number);
        else
            appendIntegerIn(out, saturatingCast<qint64>(number), spec, language);
    }
}

// A figure written right before "%%", as in "%d%%" or "%.1f%%", in a text for a person: the share as the
// language writes one, so that its sign may stand apart from the figure or before it.
bool appendPercent(QString& out, const Specifier& spec, const FormatArgument& argument,
                   const QString& language) {
    const auto& value = argument.value();
    // Nothing has been written at this point, so the caller can still append the argument the
    // usual way and meet the "%%" in its next turn.
    if (spec.conversion == u'@' || std::holds_alternative<QString>(value))
        return false;
    const double number = std::holds_alternative<qint64>(value) ? static_cast<double>(std::get<qint64>(value))
                                                                : std::get<double>(value);
    const bool integral = spec.conversion != u'f';
    const int digits = integral ? 0 : (spec.precision < 0 ? 6 : spec.precision);
    // "%d%%" with 12.7 passes 12, while "%.1f%%" passes 12.7 and one digit. The number goes on as
    // it stands, not divided by 100.
    out.append(percentText(integral ? std::trunc(finiteOr(number)) : number, digits, language,
                           spec.plus ? Sign::whenNotZero : Sign::whenNegative));
    return true;
}

bool startsWithPercentSign(QStringView pattern, qsizetype at) {
    return at + 1 < pattern.size() && pattern[at] == u'%' && pattern[at + 1] == u'%';
}

} // namespace

QString formatArguments(QStringView pattern, std::initializer_list<FormatArgument> arguments,
                        const QString* language) {
    const std::span<const FormatArgument> values(arguments.begin(), arguments.size());
    QString out;
    out.reserve(pattern.size() + 16);
    // Only specifiers without a position advance this: in "%2$@ %@" the second one takes the first
    // argument.
    std::size_t nextSequential = 0;
    qsizetype at = 0;
    while (at < pattern.size()) {
        const qsizetype percent = pattern.indexOf(u'%', at);
        if (percent < 0) {
            out.append(pattern.sliced(at));
            break;
        }
        out.append(pattern.sliced(at, percent - at));
        // Tested before readSpecifier, which does not know "%%" and would leave the second sign to
        // be read as the start of a specifier.
        if (startsWithPercentSign(pattern, percent)) {
            out.append(u'%');
            at = percent + 2;
            continue;
        }
        const auto spec = readSpecifier(pattern, percent);
        // What is no known specifier stays as text: in "50% off" the percent sign is written and
        // the scan goes on at the space behind it.
        if (!spec) {
            out.append(u'%');
            at = percent + 1;
            continue;
        }
        const std::size_t index =
            spec->position > 0 ? static_cast<std::size_t>(spec->position - 1) : nextSequential++;
        at = percent + spec->length;
        // A specifier without an argument writes nothing; `at` is already past it, so the loop
        // still moves on.
        if (index >= values.size())
            continue;
        // In "%d%%" `at` is 2 here. appendPercent writes figure and sign together, so the two
        // percent signs are skipped and `at` becomes 4.
        if (language && startsWithPercentSign(pattern, at) &&
            appendPercent(out, *spec, values[index], *language))
            at += 2;
        else
            appendArgument(out, *spec, values[index], language);
    }
    return out;
}

} // namespace tavlin
