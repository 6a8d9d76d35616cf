// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/DateText.h"

#include "core/Clock.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <unicode/dtptngen.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

namespace tavlin {
namespace {

// Writes instants, calendar days and ages as text through ICU. dateText and dayText turn their
// input into milliseconds since the epoch plus a zone id and hand both to written, which asks
// formatter for this thread's cached formatter; a style reaches ICU as a skeleton, from which the
// pattern generator picks the language's own pattern. relativeAgeText takes another path: spanOf
// reduces the gap to one unit and ICU words it, with nothing cached. Invalid dates and ICU
// failures come back as an empty string.
const char16_t* skeleton(DateStyle style) {
    switch (style) {
    case DateStyle::abbreviated:
        return u"yMMMd";
    case DateStyle::abbreviatedWithTime:
        return u"yMMMdjmm"; // "j": the language's own hour cycle, with its day-period marker where it has one
    case DateStyle::monthAndYear:
        return u"yMMM";
    case DateStyle::time:
        return u"jmm";
    }
    // Reached only by a value outside the four enumerators, since each of them returns above.
    return u"yMMMd";
}

icu::Locale localeOf(const QString& language) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(formattingLocaleTag(language), status);
    // A tag ICU cannot parse falls back to English, so callers get a usable locale without a
    // check.
    return U_SUCCESS(status) ? locale : icu::Locale::getEnglish();
}

QString fromIcu(const icu::UnicodeString& text) {
    // Both sides hold UTF-16 units; the length is passed because an ICU buffer need not end in a
    // zero.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Date formatters are costly to make and not thread-safe, so every thread keeps its own.
icu::SimpleDateFormat* formatter(const QString& language, DateStyle style, const QByteArray& zone) {
    using Key = std::tuple<QString, DateStyle, QByteArray>;
    thread_local std::map<Key, std::unique_ptr<icu::SimpleDateFormat>> cache;
    // The zone is part of the key, so a change of the clock's time zone picks another formatter
    // rather than one bound to the old zone.
    Key key{language, style, zone};
    auto found = cache.find(key);
    if (found == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale = localeOf(language);
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(locale, status));
        std::unique_ptr<icu::SimpleDateFormat> made;
        if (U_SUCCESS(status)) {
            const icu::UnicodeString pattern =
                generator->getBestPattern(icu::UnicodeString(skeleton(style)), status);
            if (U_SUCCESS(status))
                made = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
        }
        // The status can also fail inside the SimpleDateFormat constructor, after the object
        // exists, so it is dropped here. On success the formatter takes ownership of the new zone.
        if (U_FAILURE(status))
            made.reset();
        else
            made->adoptTimeZone(
                icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.constData())));
        // A failure is cached as null: the same key is not tried again on this thread, and written
        // returns an empty string for it. The map owns the formatter, so the returned pointer must
        // stay on this thread.
        found = cache.emplace(std::move(key), std::move(made)).first;
    }
    return found->second.get();
}

QString written(qint64 msecsSinceEpoch, DateStyle style, const QString& language, const QByteArray& zone) {
    icu::SimpleDateFormat* made = formatter(language, style, zone);
    if (!made)
        return {};
    icu::UnicodeString text;
    made->format(UDate(msecsSinceEpoch), text);
    return fromIcu(text);
}

struct Span {
    double amount;
    URelativeDateTimeUnit unit;
};

// Picks the largest unit that fits at least once and truncates: -5400 seconds is under a day, 5400
// / 3600 gives 1, so the span is -1 hour. Months count 30 days and years 365, so 364 days give 12
// months, not a year.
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

} // namespace

QString dateText(const QDateTime& at, DateStyle style, const QString& language) {
    if (!at.isValid())
        return {};
    return written(at.toMSecsSinceEpoch(), style, language, Clock::shared().timeZone().id());
}

QString dayText(QDate day, DateStyle style, const QString& language) {
    if (!day.isValid())
        return {};
    // Noon UTC, formatted in UTC, keeps the day as given; the clock's zone could move it to a
    // neighbouring day.
    const QDateTime noon(day, QTime(12, 0), Qt::UTC);
    return written(noon.toMSecsSinceEpoch(), style, language, QByteArrayLiteral("UTC"));
}

QString relativeAgeText(const QDateTime& at, const QDateTime& now, const QString& language) {
    if (!at.isValid() || !now.isValid())
        return {};
    // Negative when `at` lies before `now`, which ICU words as the past.
    const Span span = spanOf(now.secsTo(at));
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter relative(localeOf(language), nullptr, UDAT_STYLE_LONG,
                                            UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString text;
    relative.format(span.amount, span.unit, text, status);
    return U_SUCCESS(status) ? fromIcu(text) : QString();
}

} // namespace tavlin
