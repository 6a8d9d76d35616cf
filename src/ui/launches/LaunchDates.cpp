/*
 * Turns points in time into text for the interface language through ICU. The two absolute forms
 * share one formatter, differ only in whether the time of day is written, and read the instant in
 * the shared clock's time zone. The relative form reduces the distance between two instants to a
 * signed amount of one unit and lets ICU word it. An invalid date or an ICU formatter that cannot
 * be made gives an empty string.
 */
#include "ui/launches/LaunchDates.h"

#include "core/Clock.h"

#include <QLocale>
#include <cstdlib>
#include <memory>
#include <unicode/datefmt.h>
#include <unicode/reldatefmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace tavlin::LaunchDates {

namespace {

// A negative amount lies in the past, a positive one in the future.
struct Span {
    double amount;
    URelativeDateTimeUnit unit;
};

// Division drops the remainder, so -200,000 s is 2.3 days and becomes -2 days. Months count 30
// days and years 365: 29 days are 4 weeks, 364 days are 12 months.
Span spanOf(qint64 seconds) {
    const qint64 magnitude = std::llabs(seconds);
    const double sign = seconds < 0 ? -1.0 : 1.0;
    constexpr qint64 minute = 60, hour = 3600, day = 86'400, week = 7 * day, month = 30 * day,
                     year = 365 * day;
    if (magnitude < minute)
        return {sign * double(magnitude), UDAT_REL_UNIT_SECOND};
    if (magnitude < hour)
        return {sign * double(magnitude / minute), UDAT_REL_UNIT_MINUTE};
    if (magnitude < day)
        return {sign * double(magnitude / hour), UDAT_REL_UNIT_HOUR};
    if (magnitude < week)
        return {sign * double(magnitude / day), UDAT_REL_UNIT_DAY};
    if (magnitude < month)
        return {sign * double(magnitude / week), UDAT_REL_UNIT_WEEK};
    if (magnitude < year)
        return {sign * double(magnitude / month), UDAT_REL_UNIT_MONTH};
    return {sign * double(magnitude / year), UDAT_REL_UNIT_YEAR};
}

QString fromIcu(const icu::UnicodeString& text) {
    // The length is passed because ICU's buffer need not end in a null; QString copies the
    // characters, so `text` may go away afterwards.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::Locale interfaceLocale() {
    return icu::Locale(QLocale().bcp47Name().toUtf8().constData());
}

// The date in the medium (abbreviated month) style, with or without the short time.
QString written(const QDateTime& at, icu::DateFormat::EStyle timeStyle) {
    if (!at.isValid())
        return {};
    std::unique_ptr<icu::DateFormat> formatter(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, timeStyle, interfaceLocale()));
    if (!formatter)
        return {};
    const QByteArray zone = Clock::shared().timeZone().id();
    // The formatter takes ownership of the zone. The zone can move the day: 23:30 UTC on 1 May is
    // written as 2 May two hours east.
    formatter->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.constData())));
    icu::UnicodeString text;
    formatter->format(UDate(at.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

} // namespace

QString syncedText(const QDateTime& at) {
    return written(at, icu::DateFormat::kShort);
}

QString releasedText(const QDateTime& at) {
    return written(at, icu::DateFormat::kNone);
}

QString relativeText(const QDateTime& at, const QDateTime& now) {
    if (!at.isValid() || !now.isValid())
        return {};
    // Counted from `now` to `at`, so an earlier `at` comes out negative and reads as past.
    const Span span = spanOf(now.secsTo(at));
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(interfaceLocale(), nullptr, UDAT_STYLE_LONG,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString text;
    formatter.format(span.amount, span.unit, text, status);
    if (U_FAILURE(status))
        return {};
    return fromIcu(text);
}

} // namespace tavlin::LaunchDates
