/*
 * Writes a saved report's time through ICU in two styles, one built from a field skeleton and one
 * from ICU's preset lengths. Each entry point makes a formatter for the interface locale and hands
 * it to one helper, which sets the clock's time zone and formats. An invalid time, a missing
 * formatter or a failed ICU status gives an empty string.
 */
#include "ui/research/SavedReportTimes.h"

#include "core/Clock.h"

#include <QLocale>
#include <memory>
#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace tavlin::SavedReportTimes {

namespace {

icu::Locale interfaceLocale() {
    return icu::Locale(QLocale().bcp47Name().toUtf8().constData());
}

QString written(const QDateTime& at, std::unique_ptr<icu::DateFormat> formatter) {
    if (!at.isValid() || !formatter)
        return {};
    const QByteArray zone = Clock::shared().timeZone().id();
    // The formatter owns the new zone from here on, so nothing in this function deletes it.
    formatter->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone.constData())));
    icu::UnicodeString text;
    formatter->format(UDate(at.toMSecsSinceEpoch()), text);
    // The length is passed along because ICU's buffer need not end in a null.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

} // namespace

QString rowText(const QDateTime& savedAt) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = interfaceLocale();
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return {};
    // "j" is the locale's own hour cycle, with its AM/PM marker where it uses one.
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(u"yMMMdjmm"), status);
    if (U_FAILURE(status))
        return {};
    auto formatter = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status))
        return {};
    return written(savedAt, std::move(formatter));
}

QString detailText(const QDateTime& savedAt) {
    return written(savedAt, std::unique_ptr<icu::DateFormat>(icu::DateFormat::createDateTimeInstance(
                                icu::DateFormat::kMedium, icu::DateFormat::kShort, interfaceLocale())));
}

} // namespace tavlin::SavedReportTimes
