// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Numbers.h"

#include <array>
#include <charconv>

namespace tavlin {
namespace {

// Numbers are ASCII; anything else fails the parse. The buffer covers every number worth reading.
constexpr qsizetype maxNumberLength = 400;

// Parses whole texts into numbers regardless of locale, and gives nothing rather than a partial or
// out-of-range value. Both parsers copy the UTF-16 text into a fixed ASCII buffer, skip one
// leading plus and run from_chars, which must stop exactly at the end of the text. Text that is
// empty, longer than the buffer or not ASCII is refused before that.
std::optional<std::array<char, maxNumberLength>> asciiCopy(QStringView text) {
    if (text.isEmpty() || text.size() > maxNumberLength)
        return std::nullopt;
    std::array<char, maxNumberLength> buffer{};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit >= 0x80)
            return std::nullopt;
        buffer[static_cast<std::size_t>(i)] = static_cast<char>(unit);
    }
    return buffer;
}

// from_chars takes a minus but no plus; "+-1" and "+ 1" must still fail.
const char* skipPlus(const char* first, const char* last) {
    if (first != last && *first == '+' && first + 1 != last && *(first + 1) != '-')
        return first + 1;
    return first;
}

} // namespace

std::optional<qint64> parseInteger(QStringView text) {
    const auto buffer = asciiCopy(text);
    if (!buffer)
        return std::nullopt;
    // The end comes from the text's length, since the rest of the buffer is zero bytes that would
    // fail the end check.
    const char* last = buffer->data() + text.size();
    const char* first = skipPlus(buffer->data(), last);
    qint64 value = 0;
    const auto [end, error] = std::from_chars(first, last, value, 10);
    if (error != std::errc{} || end != last)
        return std::nullopt;
    return value;
}

std::optional<double> parseDouble(QStringView text) {
    const auto buffer = asciiCopy(text);
    if (!buffer)
        return std::nullopt;
    const char* last = buffer->data() + text.size();
    const char* first = skipPlus(buffer->data(), last);
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars reads "inf" and "nan" without an error, so finiteness needs its own check.
    if (error != std::errc{} || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace tavlin
