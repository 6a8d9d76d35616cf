// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/DateText.h"

#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

using namespace tavlin;

// Compares formatted dates, days and relative ages with the exact text expected in several
// languages. Language and style are passed with nearly every call, and the time zone comes from a
// manual clock, so the machine's own settings do not decide the result. Each test installs its
// clock and sets the zone before it formats anything.
TEST(DateText, EachStyleReadsAsTheLanguageWritesIt) {
    test::ScopedManualClock clock;
    clock.clock.setTimeZone(QTimeZone("America/New_York"));
    // 13:05 UTC is 9:05 in New York (summer time), the clock's zone.
    const QDateTime at(QDate(2026, 10, 13), QTime(13, 5), Qt::UTC);
    const struct {
        const char* language;
        DateStyle style;
        const char16_t* expected;
    } cases[] = {
        {"en", DateStyle::abbreviated, u"Oct 13, 2026"},
        {"en", DateStyle::abbreviatedWithTime, u"Oct 13, 2026, 9:05\u202fAM"},
        {"en", DateStyle::monthAndYear, u"Oct 2026"},
        {"en", DateStyle::time, u"9:05\u202fAM"},
        {"de", DateStyle::abbreviated, u"13. Okt. 2026"},
        {"de", DateStyle::abbreviatedWithTime, u"13. Okt. 2026, 09:05"},
        {"de", DateStyle::monthAndYear, u"Okt. 2026"},
        {"fr", DateStyle::abbreviated, u"13 oct. 2026"},
        {"ja", DateStyle::abbreviated, u"2026年10月13日"},
        {"ja", DateStyle::monthAndYear, u"2026年10月"},
        {"zh-Hans", DateStyle::abbreviatedWithTime, u"2026年10月13日 09:05"},
        {"ko", DateStyle::time, u"오전 9:05"},
        {"ar", DateStyle::abbreviated, u"13 أكتوبر 2026"},
        {"pt", DateStyle::monthAndYear, u"out. de 2026"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dateText(at, c.style, QString::fromLatin1(c.language)), QStringView(c.expected))
            << c.language;
}

TEST(DateText, ADayStaysItselfInAnyZoneAndAgesReadRelative) {
    test::ScopedManualClock clock;
    // This zone is 14 hours ahead of UTC. A day turned into noon UTC and converted would read as 1
    // January 2027, so a plain day must not pass through a zone.
    clock.clock.setTimeZone(QTimeZone("Pacific/Kiritimati"));
    EXPECT_EQ(dayText(QDate(2026, 12, 31), DateStyle::abbreviated, QStringLiteral("en")), u"Dec 31, 2026");
    // An invalid date gives empty text rather than a placeholder.
    EXPECT_EQ(dateText(QDateTime(), DateStyle::abbreviated), QString());

    const QDateTime now(QDate(2026, 12, 1), QTime(12, 0), Qt::UTC);
    // The present is an argument here, so these ages do not depend on the manual clock.
    EXPECT_EQ(relativeAgeText(now.addSecs(-2 * 3600), now, QStringLiteral("en")), u"2 hours ago");
    EXPECT_EQ(relativeAgeText(now.addDays(-1), now, QStringLiteral("en")), u"yesterday");
    EXPECT_EQ(relativeAgeText(now.addDays(-3), now, QStringLiteral("de")), u"vor 3 Tagen");
    // A moment after the present reads as lying ahead, not as an age.
    EXPECT_EQ(relativeAgeText(now.addDays(3), now, QStringLiteral("ja")), u"3 日後");
}
