// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/NumberText.h"

#include "core/Format.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tavlin;
using namespace Qt::StringLiterals;

namespace {

struct Case {
    const char* language;
    QString text;
    const char16_t* expected;
};

void expectAll(std::initializer_list<Case> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(c.text, QStringView(c.expected)) << c.language;
}

} // namespace

TEST(NumberText, WritesEachLanguagesDigitsGroupingAndDecimalSign) {
    const QString de = QStringLiteral("de"), fr = QStringLiteral("fr"), ar = QStringLiteral("ar"),
                  hi = QStringLiteral("hi"), en = QStringLiteral("en");
    expectAll({
        {"en", integerText(1716399, en), u"1,716,399"},
        {"de", integerText(1716399, de), u"1.716.399"},
        {"fr", integerText(-1716399, fr), u"-1\u202f716\u202f399"},
        {"hi", integerText(1716399, hi), u"17,16,399"},
        // Arabic keeps the digits that ranks and data come in, with its own separators.
        {"ar", integerText(1716399, ar), u"1,716,399"},
        {"ar", decimalText(4.56, 1, ar), u"4.6"},
        // "%.1f" rounding from the binary value: 4.25 is exact and goes to even, 4.35 lies below.
        {"en", decimalText(4.25, 1, en), u"4.2"},
        {"de", decimalText(4.35, 1, de), u"4,3"},
        {"de", decimalText(1234.5, 1, de), u"1.234,5"},
        {"de", decimalText(-0.04, 1, de), u"-0,0"},
        {"fr", decimalText(2, 2, fr), u"2,00"},
        {"de", decimalText(0.25, 1, de, Sign::whenNotZero), u"+0,2"},
        {"de", decimalText(0.04, 1, de, Sign::whenNotZero), u"0,0"},
        {"de", decimalText(-0.04, 1, de, Sign::whenNotZero), u"0,0"},
        // Arabic marks its signs left-to-right, so that they stay before the figure in right-to-left text.
        {"ar", decimalText(-1, 1, ar), u"\u200e-1.0"},
        {"ar", decimalText(2, 1, ar, Sign::whenNotZero), u"\u200e+2.0"},
        {"ar", integerText(3, ar, Sign::whenNotZero), u"\u200e+3"},
        {"de", integerText(3, de, Sign::whenNotZero), u"+3"},
        {"en", decimalText(std::numeric_limits<double>::quiet_NaN(), 1, en), u"0.0"},
    });
}

TEST(NumberText, CompactCountsUseTheLanguagesOwnSteps) {
    const auto compact = [](qint64 value, const char* language) {
        return compactCountText(value, QString::fromLatin1(language));
    };
    expectAll({
        {"en", compact(999, "en"), u"999"},
        {"en", compact(1234, "en"), u"1.2K"},
        {"en", compact(12345, "en"), u"12.3K"},
        {"en", compact(123456, "en"), u"123K"},
        {"en", compact(999999, "en"), u"1M"},
        {"en", compact(1250000, "en"), u"1.2M"}, // a tie goes to even, as "%.1f" does
        {"en", compact(-4567, "en"), u"-4.6K"},
        {"en", compact(12345678901, "en"), u"12.3B"},
        // German writes thousands in full and abbreviates from a million.
        {"de", compact(12345, "de"), u"12.345"},
        {"de", compact(1716399, "de"), u"1,7\u00a0Mio."},
        {"fr", compact(1234, "fr"), u"1,2\u00a0k"},
        // East Asian steps are ten thousands.
        {"ja", compact(1234, "ja"), u"1,234"},
        {"ja", compact(12345, "ja"), u"1.2万"},
        {"zh-Hans", compact(1716399, "zh-Hans"), u"172万"},
        {"zh-Hans", compact(123456789, "zh-Hans"), u"1.2亿"},
        {"ko", compact(12345, "ko"), u"1.2만"},
        {"ar", compact(1234, "ar"), u"1.2\u00a0ألف"},
        {"hi", compact(123456, "hi"), u"1.2\u00a0लाख"},
        {"ru", compact(1234, "ru"), u"1,2\u00a0тыс."},
    });
}

TEST(NumberText, LocalizedFormatWritesItsNumbersInTheLanguage) {
    setInterfaceLanguage(QStringLiteral("de"));
    expectAll({
        {"de", formatLocalized(u"%d Bewertungen · %.1f", 1716399, 3.14), u"1.716.399 Bewertungen · 3,1"},
        {"de", formatLocalized(u"%+d · %+.1f · %02d:00", 1200, -0.25, 7), u"+1.200 · -0,2 · 07:00"},
        {"de", formatLocalized(u"%2$@ %1$lld", qint64(12000), QStringLiteral("x")), u"x 12.000"},
        // The plain form stays as C writes it.
        {"de", format(u"%d · %.1f", 1716399, 3.14), u"1716399 · 3.1"},
    });
    // After Arabic words the figures, their signs and percent read in their order, as CLDR writes them.
    setInterfaceLanguage(QStringLiteral("ar"));
    expectAll({
        {"ar", formatLocalized(u"%lld مراجعة (%.1f%%)", 30, 25.0), u"30 مراجعة (25.0\u200e%\u200e)"},
        {"ar", formatLocalized(u"%+d · %+.1f · %+.1f", 3, -1.0, 0.0), u"\u200e+3 · \u200e-1.0 · 0.0"},
        {"ar", format(u"%d%%", 40), u"40%"},
    });
    setInterfaceLanguage(QStringLiteral("en"));
}

// A share reads as its language writes one, whether the code writes it or a text places it after a word.
TEST(NumberText, SharesTakeTheirLanguagesShape) {
    const struct {
        const char* language;
        QString share;
        QString confidence;
    } cases[] = {
        {"en", u"5%"_s, u"Confidence 40%"_s},
        {"de", u"5\u00a0%"_s, u"Confidence 40\u00a0%"_s},
        {"fr", u"5\u00a0%"_s, u"Confidence 40\u00a0%"_s},
        {"es", u"5\u00a0%"_s, u"Confidence 40\u00a0%"_s},
        {"ru", u"5\u00a0%"_s, u"Confidence 40\u00a0%"_s},
        {"tr", u"%5"_s, u"Confidence %40"_s},
        {"ar", u"5\u200e%\u200e"_s, u"Confidence 40\u200e%\u200e"_s},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.language);
        const QString language = QString::fromLatin1(test.language);
        setInterfaceLanguage(language);
        EXPECT_EQ(percentText(5, 0, language), test.share);
        EXPECT_EQ(formatLocalized(u"Confidence %d%%", 40), test.confidence);
        EXPECT_EQ(formatLocalized(u"%.1f%%", 12.25), percentText(12.2, 1, language)) << "rounded as %.1f";
    }
    setInterfaceLanguage(u"en"_s);
    EXPECT_EQ(percentText(-2.5, 1, u"en"_s, Sign::whenNotZero), u"-2.5%"_s);
    EXPECT_EQ(format(u"%.1f%%", 12.25), u"12.2%"_s) << "plain text keeps C's form";
}
