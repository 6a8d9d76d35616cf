// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Numbers from outside (feeds, model answers, the backend, stored files) pass through these helpers so that
// none can overflow, trap or index out of range: strict parsing of whole texts, saturating conversions from
// double (NaN gives 0), saturating integer arithmetic and clamps that tolerate NaN and reversed bounds.

#include <QStringView>
#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>

namespace tavlin {

// A decimal integer with an optional sign and nothing else: no blanks, no junk, inside the 64-bit range.
std::optional<qint64> parseInteger(QStringView text);
// A finite decimal number ("1.5", "-2e3", "+7") that is the whole text; no blanks, "nan" or "inf".
std::optional<double> parseDouble(QStringView text);

// Truncates toward zero; NaN gives 0 and values beyond the range of T give its nearest bound.
template <std::integral T = int>
constexpr T saturatingCast(double value) {
    if (std::isnan(value))
        return 0;
    // max() + 1 and min() are powers of two, exactly representable as doubles.
    // NOLINTNEXTLINE(bugprone-integer-division): max() / 2 + 1 is exact, the halving is undone below
    constexpr double upperExclusive = static_cast<double>(std::numeric_limits<T>::max() / 2 + 1) * 2.0;
    constexpr double lower = static_cast<double>(std::numeric_limits<T>::min());
    if (value >= upperExclusive)
        return std::numeric_limits<T>::max();
    if (value <= lower)
        return std::numeric_limits<T>::min();
    return static_cast<T>(value);
}

// Rounds half away from zero, then saturates like saturatingCast.
template <std::integral T = int>
constexpr T saturatingRound(double value) {
    return saturatingCast<T>(std::round(value));
}

// An integer of another width or signedness, clamped into the range of T.
template <std::integral T, std::integral U>
constexpr T saturatingCast(U value) {
    if (std::cmp_less(value, std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (std::cmp_greater(value, std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

template <std::integral T>
constexpr T saturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    if constexpr (std::is_signed_v<T>)
        return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    else
        return std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T saturatingSubtract(T a, T b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    if constexpr (std::is_signed_v<T>)
        return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    else
        return 0;
}

template <std::integral T>
constexpr T saturatingMultiply(T a, T b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    if constexpr (std::is_signed_v<T>)
        return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    else
        return std::numeric_limits<T>::max();
}

// NaN and infinities give `fallback`.
constexpr double finiteOr(double value, double fallback = 0) {
    return std::isfinite(value) ? value : fallback;
}

// std::clamp without its traps: bounds in the wrong order give `low`, and NaN counts as 0.
template <class T>
constexpr T clampTo(T value, T low, T high) {
    if (high < low)
        return low;
    if constexpr (std::floating_point<T>) {
        if (std::isnan(value))
            value = 0;
    }
    return std::clamp(value, low, high);
}

// An index into a container of `size` elements, or -1 when there is none.
constexpr qsizetype clampedIndex(qint64 index, qsizetype size) {
    if (size <= 0)
        return -1;
    return static_cast<qsizetype>(clampTo<qint64>(index, 0, size - 1));
}

} // namespace tavlin
