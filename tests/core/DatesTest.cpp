// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Dates.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {
// Builds UTC instants from milliseconds, the unit in which the tests below compare dates. One test
// holds the parser to a strict form of internet date, with and without fractional seconds; the
// other converts to and from seconds counted from 2001. Both also pin down what unusable input
// gives: no value from the parser, but a fixed or clamped date from the number conversion.
QDateTime utcMSecs(qint64 msecs) {
    return QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::utc());
}
} // namespace

TEST(Dates, InternetDateTimesNeedATimeAndAZone) {
    const qint64 base = 1740817800000; // 2025-03-01T08:30:00Z
    const struct {
        const char16_t* text;
        // Fractions are read to the millisecond and the rest is cut: ".2" adds 200 and
        // ".123456789" adds 123.
        std::optional<qint64> withFraction;
        // With fractions forbidden, a text that has one is refused as a whole; its fraction is not
        // dropped.
        std::optional<qint64> withoutFraction;
    } cases[] = {
        {u"2025-03-01T08:30:00Z", base, base},
        {u"2025-03-01T16:30:00+08:00", base, base},
        {u"2025-03-01T01:30:00-07:00", base, base},
        {u"2025-03-01T08:30:00.250Z", base + 250, std::nullopt},
        {u"2025-03-01T08:30:00.2Z", base + 200, std::nullopt},
        {u"2025-03-01T08:30:00.123456789+00:00", base + 123, std::nullopt},
        {u"2025-03-01", std::nullopt, std::nullopt},
        {u"2025-03-01T08:30:00", std::nullopt, std::nullopt},
        {u"2025-03-01T08:30Z", std::nullopt, std::nullopt},
        {u"2025-03-01 08:30:00Z", std::nullopt, std::nullopt},
        {u"2025-03-01T08:30:00+0800", std::nullopt, std::nullopt},
        {u"2025-03-01T08:30:00.Z", std::nullopt, std::nullopt},
        {u"2025-02-30T08:30:00Z", std::nullopt, std::nullopt},
        {u"2025-03-01T24:00:00Z", std::nullopt, std::nullopt},
        {u"2025-03-01T08:30:00Z ", std::nullopt, std::nullopt},
        {u" 2025-03-01T08:30:00Z", std::nullopt, std::nullopt},
        {u"2025-03-01t08:30:00z", std::nullopt, std::nullopt},
        {u"", std::nullopt, std::nullopt},
    };
    // A failed parse stays nullopt, so it cannot be mistaken for an instant at zero milliseconds.
    const auto msecs = [](std::optional<QDateTime> date) {
        return date ? std::optional(date->toMSecsSinceEpoch()) : std::nullopt;
    };
    for (const auto& c : cases) {
        const QStringView text(c.text);
        EXPECT_EQ(msecs(parseInternetDateTime(text)), c.withFraction) << text.toString().toStdString();
        EXPECT_EQ(msecs(parseInternetDateTime(text, FractionalSeconds::forbidden)), c.withoutFraction)
            << text.toString().toStdString();
    }
    // The offset is applied and then given up: 16:30 at +08:00 is kept as 08:30 UTC.
    EXPECT_EQ(parseInternetDateTime(u"2025-03-01T16:30:00+08:00")->timeSpec(), Qt::UTC);
}

TEST(Dates, ReferenceSecondsCountFrom2001) {
    // One day and one and a half seconds: 86,400 + 1.5 = 86,401.5.
    EXPECT_EQ(secondsSinceReferenceDate(utcMSecs(referenceDateMSecs + 86'401'500)), 86401.5);
    // 1970 lies 11,323 days before 2001, and 11,323 x 86,400 = 978,307,200, hence the negative
    // value.
    EXPECT_EQ(secondsSinceReferenceDate(utcMSecs(0)), -978307200.0);
    // An invalid date gives the same 0 as the reference date, so a caller who must tell them apart
    // has to check validity first.
    EXPECT_EQ(secondsSinceReferenceDate(QDateTime()), 0.0);
    EXPECT_EQ(dateFromReferenceSeconds(86401.5), utcMSecs(referenceDateMSecs + 86'401'500));
    // NaN has no place in the range to clamp to, so it becomes the reference date.
    EXPECT_EQ(dateFromReferenceSeconds(std::numeric_limits<double>::quiet_NaN()),
              utcMSecs(referenceDateMSecs));
    // Far outside any real date: clamped to the years 1 and 9999 rather than overflowing.
    EXPECT_EQ(dateFromReferenceSeconds(1e300).date().year(), 9999);
    EXPECT_EQ(dateFromReferenceSeconds(-1e300).date().year(), 1);
    // Writing drops the fraction without rounding: 08:30:00.900 stays at second 00.
    EXPECT_EQ(internetDateTime(parseInternetDateTime(u"2026-05-01T10:30:00.900+02:00").value()),
              u"2026-05-01T08:30:00Z");
}
