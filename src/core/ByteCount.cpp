// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/ByteCount.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

namespace tavlin {
namespace {

namespace un = icu::number;

// Picks a decimal unit for a byte count, rounds the figure to digits itself and lets an ICU
// formatter, cached per thread, write them in the language's form. The enumerators must stay in
// ascending order without gaps, because the unit is counted up as an int, cast back to this type
// and compared with kilobyte to choose the number of decimals.
enum class Unit { byte, kilobyte, megabyte, gigabyte, terabyte, petabyte };
// Must equal the number of enumerators above; it stops the climb at petabytes, so the largest
// 64-bit size reads as 9223.4 of them.
constexpr int unitCount = 6;

icu::MeasureUnit measureUnit(Unit unit) {
    switch (unit) {
    case Unit::byte:
        return icu::MeasureUnit::getByte();
    case Unit::kilobyte:
        return icu::MeasureUnit::getKilobyte();
    case Unit::megabyte:
        return icu::MeasureUnit::getMegabyte();
    case Unit::gigabyte:
        return icu::MeasureUnit::getGigabyte();
    case Unit::terabyte:
        return icu::MeasureUnit::getTerabyte();
    case Unit::petabyte:
        return icu::MeasureUnit::getPetabyte();
    }
    return icu::MeasureUnit::getByte();
}

// Every thread keeps the formatters of the languages and units it has written.
const un::LocalizedNumberFormatter& formatterFor(const QString& language, Unit unit) {
    thread_local std::map<std::pair<QString, Unit>, un::LocalizedNumberFormatter> cache;
    auto found = cache.find({language, unit});
    if (found == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale locale = icu::Locale::forLanguageTag(formattingLocaleTag(language), status);
        if (U_FAILURE(status))
            locale = icu::Locale::getEnglish();
        // Bytes are few and spelt out ("1 byte", "999 bytes"); the larger units are abbreviated.
        auto made = un::NumberFormatter::withLocale(locale)
                        .unit(measureUnit(unit))
                        .unitWidth(unit == Unit::byte ? UNUM_UNIT_WIDTH_FULL_NAME : UNUM_UNIT_WIDTH_SHORT)
                        .precision(unit <= Unit::kilobyte ? un::Precision::integer()
                                                          : un::Precision::fixedFraction(1));
        // Map nodes do not move, so the returned reference stays valid while other languages and
        // units are added.
        found = cache.emplace(std::pair{language, unit}, std::move(made)).first;
    }
    return found->second;
}

} // namespace

QString fileSizeText(std::int64_t bytes, const QString& zero, const QString& language) {
    // A negative size reads as nothing too.
    if (bytes <= 0)
        return zero;
    double value = double(bytes);
    int unit = 0;
    if (bytes >= 1000) {
        value /= 1000;
        unit = 1;
        // Moves up a unit whenever the rounded figure would read 1000 or more.
        while (unit + 1 < unitCount &&
               std::round(value * (unit == 1 ? 1 : 10)) / (unit == 1 ? 1 : 10) >= 1000) {
            // 999,600 bytes start as 999.6 kilobytes, which would read 1000, so they become 0.9996
            // megabytes and are written as "1.0".
            value /= 1000;
            ++unit;
        }
    }
    // Rounded as "%.1f" rounds, from the exact binary value; the formatter only writes these digits.
    std::array<char, 64> digits{};
    // An exact tie goes to the even digit: 2,500 bytes give "2" and 3,500 give "4".
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, unit <= 1 ? 0 : 1);
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text =
        formatterFor(language, Unit(unit))
            .formatDecimal(icu::StringPiece(digits.data(), int(written.ptr - digits.data())), status)
            .toString(status);
    // One check covers both calls, since ICU functions do nothing once the status holds a failure.
    if (U_FAILURE(status))
        return zero;
    // The constructor copies the UTF-16 units, so the result does not depend on `text`.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace tavlin
