// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/NumberText.h"

#include "core/Numbers.h"

#include <array>
#include <charconv>
#include <map>
#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

namespace tavlin {
namespace {

namespace un = icu::number;

// Writes numbers through ICU formatters kept per thread and per language, so threads share none of
// them and need no lock. The base formatters are built on a language's first use; variants by
// digit count and sign are derived from them on demand and stored beside them. Integers go
// straight to ICU, while decimals and percentages are first rounded to text here. Compact counts
// fall back to the whole number when ICU has no suffix to add.
struct Formatters {
    un::LocalizedNumberFormatter plain;
    un::LocalizedNumberFormatter signedPlain;
    un::LocalizedNumberFormatter percent;
    un::LocalizedNumberFormatter compact;
    std::map<std::pair<int, Sign>, un::LocalizedNumberFormatter> decimals; // by digits and sign
    std::map<std::pair<int, Sign>, un::LocalizedNumberFormatter> percents; // by digits and sign
};

// Formatters are costly to set up; every thread keeps those of the languages it has written.
Formatters& formattersFor(const QString& language) {
    thread_local std::map<QString, Formatters> cache;
    auto found = cache.find(language);
    if (found == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale locale = icu::Locale::forLanguageTag(formattingLocaleTag(language), status);
        if (U_FAILURE(status))
            locale = icu::Locale::getEnglish();
        // The percent unit only adds the sign and does not multiply by 100. In the compact
        // formatter both limits apply, one fraction digit and three digits in all: in English
        // 1,234 gives 1.2K and 123,456 gives 123K.
        Formatters made{
            un::NumberFormatter::withLocale(locale).roundingMode(UNUM_ROUND_HALFEVEN),
            un::NumberFormatter::withLocale(locale)
                .roundingMode(UNUM_ROUND_HALFEVEN)
                .sign(UNUM_SIGN_EXCEPT_ZERO),
            un::NumberFormatter::withLocale(locale)
                .unit(icu::MeasureUnit::getPercent())
                .roundingMode(UNUM_ROUND_HALFEVEN),
            un::NumberFormatter::withLocale(locale)
                .notation(un::Notation::compactShort())
                .precision(un::Precision::maxFraction(1).withMaxDigits(3))
                .roundingMode(UNUM_ROUND_HALFEVEN),
            {},
            {},
        };
        found = cache.emplace(language, std::move(made)).first;
    }
    // Map nodes do not move, so the reference stays valid on this thread as more languages are
    // added.
    return found->second;
}

QString fromIcu(const un::FormattedNumber& number) {
    UErrorCode status = U_ZERO_ERROR;
    // A failed format call surfaces here too, as toString reports the error that the number
    // carries; the text is then empty.
    const icu::UnicodeString text = number.toString(status);
    if (U_FAILURE(status))
        return {};
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

bool hasCompactSuffix(const un::FormattedNumber& number) {
    UErrorCode status = U_ZERO_ERROR;
    icu::ConstrainedFieldPosition position;
    position.constrainField(UFIELD_CATEGORY_NUMBER, UNUM_COMPACT_FIELD);
    return number.nextPosition(position, status) && U_SUCCESS(status);
}

// Rounded here, as "%.Nf" rounds; ICU then only writes the digits it is given.
QString fixedText(double value, int fractionDigits, const un::LocalizedNumberFormatter& base,
                  std::map<std::pair<int, Sign>, un::LocalizedNumberFormatter>& made, Sign sign) {
    fractionDigits = clampTo(fractionDigits, 0, 17);
    // The largest double has 309 integer digits; with a sign, a point and 17 decimals that makes
    // 328 characters, so the conversion cannot run out of room.
    std::array<char, 340> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), finiteOr(value),
                                       std::chars_format::fixed, fractionDigits);
    auto found = made.find({fractionDigits, sign});
    if (found == made.end()) {
        // The value is already rounded when ICU picks the sign: 0.04 at one digit arrives as
        // "0.0", so whenNotZero shows no plus. fixedFraction keeps the trailing zeros.
        auto formatter = base.precision(un::Precision::fixedFraction(fractionDigits))
                             .sign(sign == Sign::whenNotZero ? UNUM_SIGN_EXCEPT_ZERO : UNUM_SIGN_AUTO);
        found = made.emplace(std::pair{fractionDigits, sign}, std::move(formatter)).first;
    }
    UErrorCode status = U_ZERO_ERROR;
    return fromIcu(found->second.formatDecimal(
        icu::StringPiece(buffer.data(), int(written.ptr - buffer.data())), status));
}

} // namespace

QString integerText(qint64 value, const QString& language, Sign sign) {
    UErrorCode status = U_ZERO_ERROR;
    const Formatters& formatters = formattersFor(language);
    return fromIcu(
        (sign == Sign::whenNotZero ? formatters.signedPlain : formatters.plain).formatInt(value, status));
}

QString decimalText(double value, int fractionDigits, const QString& language, Sign sign) {
    Formatters& formatters = formattersFor(language);
    // The base and the map must belong together: percentText uses the same keys, so a shared map
    // would mix up formatters with and without the percent sign.
    return fixedText(value, fractionDigits, formatters.plain, formatters.decimals, sign);
}

QString percentText(double value, int fractionDigits, const QString& language, Sign sign) {
    Formatters& formatters = formattersFor(language);
    return fixedText(value, fractionDigits, formatters.percent, formatters.percents, sign);
}

QString compactCountText(qint64 value, const QString& language) {
    if (value > -1000 && value < 1000)
        return integerText(value, language);
    UErrorCode status = U_ZERO_ERROR;
    const auto number = formattersFor(language).compact.formatInt(value, status);
    // German has no short form for thousands, so 12,345 gets no suffix and would come out rounded
    // to three digits; the whole number is written instead.
    if (U_FAILURE(status) || !hasCompactSuffix(number))
        return integerText(value, language);
    return fromIcu(number);
}

} // namespace tavlin
