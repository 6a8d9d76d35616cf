// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Numbers.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tavlin;

namespace {
constexpr qint64 int64Max = std::numeric_limits<qint64>::max();
constexpr qint64 int64Min = std::numeric_limits<qint64>::min();
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
} // namespace

// The integer parser refuses what it can't represent exactly instead of truncating or clamping:
// "1.5" and 9223372036854775808 give nothing, though both are valid doubles. The exponent form
// "-2e3" is likewise left to the double parser. A real beyond the range of double, such as
// "1e400", is refused and doesn't become infinity.
TEST(Numbers, ParsesOnlyWholeStrictTexts) {
    const struct {
        const char16_t* text;
        std::optional<qint64> integer;
        std::optional<double> real;
    } cases[] = {
        {u"42", 42, 42.0},
        {u"-7", -7, -7.0},
        {u"+7", 7, 7.0},
        {u"9223372036854775807", int64Max, 9223372036854775807.0},
        {u"-9223372036854775808", int64Min, -9223372036854775808.0},
        {u"9223372036854775808", std::nullopt, 9223372036854775808.0},
        {u"1.5", std::nullopt, 1.5},
        {u"-2e3", std::nullopt, -2000.0},
        {u".5", std::nullopt, 0.5},
        {u" 42", std::nullopt, std::nullopt},
        {u"42 ", std::nullopt, std::nullopt},
        {u"42abc", std::nullopt, std::nullopt},
        {u"4 2", std::nullopt, std::nullopt},
        {u"", std::nullopt, std::nullopt},
        {u"+", std::nullopt, std::nullopt},
        {u"+-1", std::nullopt, std::nullopt},
        {u"--1", std::nullopt, std::nullopt},
        {u"0x1A", std::nullopt, std::nullopt},
        {u"١٢", std::nullopt, std::nullopt}, // Arabic-Indic digits
        {u"nan", std::nullopt, std::nullopt},
        {u"inf", std::nullopt, std::nullopt},
        {u"1e400", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const QStringView text(c.text);
        EXPECT_EQ(parseInteger(text), c.integer) << text.toString().toStdString();
        EXPECT_EQ(parseDouble(text), c.real) << text.toString().toStdString();
    }
}

// The cast drops the fraction towards zero, while rounding takes halves away from zero: 2.5 gives
// 2 and 3, -2.5 gives -2 and -3. NaN becomes 0. Clamping matters because C++ leaves converting an
// out-of-range double to an integer undefined.
TEST(Numbers, ConversionsFromDoubleSaturate) {
    const struct {
        double value;
        int truncated;
        int rounded;
    } cases[] = {
        {2.7, 2, 3},
        {-2.7, -2, -3},
        {2.5, 2, 3},
        {-2.5, -2, -3},
        {notANumber, 0, 0},
        {infinity, intMax, intMax},
        {-infinity, intMin, intMin},
        {1e10, intMax, intMax},
        {-1e10, intMin, intMin},
        {2147483647.9, intMax, intMax},
        {-2147483648.9, intMin, intMin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(saturatingCast<int>(c.value), c.truncated) << c.value;
        EXPECT_EQ(saturatingRound<int>(c.value), c.rounded) << c.value;
    }
    EXPECT_EQ(saturatingCast<qint64>(9.3e18), int64Max);
    EXPECT_EQ(saturatingCast<qint64>(-9.3e18), int64Min);
    EXPECT_EQ(saturatingCast<quint64>(-1.0), 0u);
    EXPECT_EQ(saturatingCast<quint64>(1.9e19), std::numeric_limits<quint64>::max());
    // Integer sources clamp as well, including changes of signedness: -5 as unsigned is 0, not a
    // huge wrapped value.
    EXPECT_EQ(saturatingCast<int>(int64Max), intMax);
    EXPECT_EQ(saturatingCast<unsigned>(-5), 0u);
    EXPECT_EQ(saturatingCast<qint64>(std::numeric_limits<quint64>::max()), int64Max);
}

TEST(Numbers, ArithmeticSaturatesInsteadOfWrapping) {
    EXPECT_EQ(saturatingAdd(int64Max, qint64(1)), int64Max);
    EXPECT_EQ(saturatingAdd(int64Min, qint64(-1)), int64Min);
    EXPECT_EQ(saturatingAdd(intMax - 1, 1), intMax);
    EXPECT_EQ(saturatingSubtract(int64Min, qint64(1)), int64Min);
    // The true result is 2^63, one above the largest qint64, because the negative range reaches
    // one further than the positive.
    EXPECT_EQ(saturatingSubtract(qint64(0), int64Min), int64Max);
    EXPECT_EQ(saturatingSubtract(3u, 5u), 0u);
    EXPECT_EQ(saturatingMultiply(int64Max / 2, qint64(3)), int64Max);
    // The sign of the true product picks the limit, so a positive times a negative overflows to
    // the minimum.
    EXPECT_EQ(saturatingMultiply(int64Max / 2, qint64(-3)), int64Min);
    EXPECT_EQ(saturatingMultiply(int64Min, qint64(-1)), int64Max);
    EXPECT_EQ(saturatingMultiply(-4, 5), -20);
}

TEST(Numbers, ClampsTolerateNaNAndReversedBounds) {
    EXPECT_EQ(clampTo(5.0, 0.0, 1.0), 1.0);
    EXPECT_EQ(clampTo(notANumber, -1.0, 1.0), 0.0);
    // NaN counts as 0 and is then clamped like any number, so bounds of 2 and 3 give 2.
    EXPECT_EQ(clampTo(notANumber, 2.0, 3.0), 2.0);
    // With reversed bounds the lower one, passed first, wins.
    EXPECT_EQ(clampTo(5, 10, 0), 10);
    EXPECT_EQ(finiteOr(infinity), 0.0);
    EXPECT_EQ(finiteOr(notANumber, 1.0), 1.0);
    EXPECT_EQ(clampedIndex(-3, 4), 0);
    EXPECT_EQ(clampedIndex(int64Max, 4), 3);
    // An empty list has no valid index, so callers must check for -1 before using the result.
    EXPECT_EQ(clampedIndex(0, 0), -1);
}
