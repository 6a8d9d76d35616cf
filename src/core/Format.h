// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Fills a looked-up UI text such as "%@ rose %d places" or "%2$@ · %1$.1f" with values, in one pass: a "%1"
// or "%@" inside a value is never expanded again. Known forms: %@ (any value), %d %i %ld %lld %u %lu %llu
// (integers, optionally %+d, and %02d zero-padded to a width), %f with an optional precision and sign (%.1f,
// %+.2f) and %%. Positional forms put "N$" after the percent sign. Decimals are rounded from the exact binary
// value, so %.1f of 4.25 is "4.2". A missing value gives nothing; NaN and infinities print as 0.

#include "core/InterfaceLocale.h"
#include "core/Numbers.h"
#include "core/ProgramText.h"

#include <QString>
#include <concepts>
#include <initializer_list>
#include <variant>

namespace tavlin {

class FormatArgument {
public:
    FormatArgument(const QString& text)
        : value_(text) {}
    FormatArgument(QStringView text)
        : value_(text.toString()) {}
    FormatArgument(const char16_t* text)
        : value_(QString::fromUtf16(text)) {}
    template <std::integral T>
    FormatArgument(T number)
        : value_(saturatingCast<qint64>(number)) {}
    template <std::floating_point T>
    FormatArgument(T number)
        : value_(static_cast<double>(number)) {}

    const std::variant<QString, qint64, double>& value() const { return value_; }

private:
    std::variant<QString, qint64, double> value_;
};

// With a language, numbers are written as that language writes them (integerText, decimalText): grouped,
// with its decimal sign and its marks around signs, keeping the rounding above and %02d's zeros; a zero
// takes no plus. A figure right before "%%" ("%d%%", "%.1f%%") is a share in the language's own shape
// (percentText): "5%", de "5 %", tr "%5".
// Without one they are plain ASCII, for file names, prompts and other texts no person reads as prose.
QString formatArguments(QStringView pattern, std::initializer_list<FormatArgument> arguments,
                        const QString* language = nullptr);

template <class... Args>
QString format(QStringView pattern, const Args&... arguments) {
    return formatArguments(pattern, {FormatArgument(arguments)...});
}
// A looked-up pattern filled for a reader that is no person, such as a model's prompt.
template <class... Args>
QString format(const ProgramText& pattern, const Args&... arguments) {
    return formatArguments(pattern.text(), {FormatArgument(arguments)...});
}

namespace formatting {
// A value of a text a person reads: the program's words as they are, an outside string held in an isolate
// where its letters run against the interface's, a number as it is.
inline FormatArgument readValue(const ProgramText& program) {
    return ProgramText::part(program).text();
}
inline FormatArgument readValue(QStringView outside) {
    return ProgramText::value(outside).text();
}
inline FormatArgument readValue(const QString& outside) {
    return ProgramText::value(outside).text();
}
inline FormatArgument readValue(const char16_t* literal) {
    return FormatArgument(literal);
}
template <class T>
    requires std::integral<T> || std::floating_point<T>
FormatArgument readValue(T number) {
    return FormatArgument(number);
}
} // namespace formatting

// A text a person reads, such as a looked-up "%d favorites tracked": its numbers in the interface language.
// The pattern is the program's, and so is the line it makes.
template <class... Args>
ProgramText formatLocalized(const ProgramText& pattern, const Args&... arguments) {
    const QString language = interfaceLanguage();
    return ProgramText::withRanksHeld(
        formatArguments(pattern.text(), {formatting::readValue(arguments)...}, &language));
}
template <class... Args>
ProgramText formatLocalized(QStringView pattern, const Args&... arguments) {
    const QString language = interfaceLanguage();
    return ProgramText::withRanksHeld(
        formatArguments(pattern, {formatting::readValue(arguments)...}, &language));
}

} // namespace tavlin
