// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Dates.h"

#include "core/Numbers.h"

#include <QTimeZone>

namespace tavlin {
namespace {

// QDateTime's own range is far wider; this keeps every conversion finite and every year four digits.
constexpr qint64 earliestMSecs = -62'135'596'800'000; // 0001-01-01T00:00:00Z
constexpr qint64 latestMSecs = 253'402'300'799'999;   // 9999-12-31T23:59:59.999Z

// Reads a text from left to right. A read that fails leaves the position where it was, so a caller
// can try something else at the same place.
class Cursor {
public:
    explicit Cursor(QStringView text)
        : text_(text) {}

    // Exactly `count` ASCII digits or nothing: "2025" with 4 gives 2025, "8:" with 2 gives
    // nothing. Callers ask for at most 4, so the int cannot overflow.
    std::optional<int> digits(int count) {
        if (position_ + count > text_.size())
            return std::nullopt;
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const char16_t unit = text_[position_ + i].unicode();
            if (unit < u'0' || unit > u'9')
                return std::nullopt;
            value = value * 10 + (unit - u'0');
        }
        position_ += count;
        return value;
    }

    bool take(char16_t expected) {
        if (position_ >= text_.size() || text_[position_] != expected)
            return false;
        ++position_;
        return true;
    }

    std::optional<char16_t> peek() const {
        return position_ < text_.size() ? std::optional(text_[position_].unicode()) : std::nullopt;
    }

    bool atEnd() const { return position_ == text_.size(); }

private:
    QStringView text_;
    qsizetype position_ = 0;
};

// Milliseconds of a fraction such as ".250"; digits past the millisecond are read and dropped.
std::optional<int> fractionMSecs(Cursor& cursor) {
    int msecs = 0;
    int digitsRead = 0;
    // digits(1) fails at the first non-digit without moving past it, which leaves the zone for
    // offsetSeconds.
    while (const auto digit = cursor.digits(1)) {
        if (digitsRead < 3)
            msecs = msecs * 10 + *digit;
        ++digitsRead;
    }
    if (digitsRead == 0)
        return std::nullopt;
    // Short fractions are scaled up: ".5" reads 5, which grows to 50 and then 500 milliseconds;
    // ".2509" keeps 250.
    for (int i = digitsRead; i < 3; ++i)
        msecs *= 10;
    return msecs;
}

// Seconds east of UTC: "+08:00" gives 28800, "-05:30" gives -19800. Only a capital Z or the form
// with a colon is taken.
std::optional<int> offsetSeconds(Cursor& cursor) {
    if (cursor.take(u'Z'))
        return 0;
    const auto sign = cursor.peek();
    // At the end of the text `sign` is empty and differs from both characters, so it returns here
    // before it is dereferenced.
    if (sign != u'+' && sign != u'-')
        return std::nullopt;
    cursor.take(*sign);
    const auto hours = cursor.digits(2);
    if (!hours || !cursor.take(u':'))
        return std::nullopt;
    const auto minutes = cursor.digits(2);
    if (!minutes || *hours > 23 || *minutes > 59)
        return std::nullopt;
    const int seconds = *hours * 3600 + *minutes * 60;
    return sign == u'-' ? -seconds : seconds;
}

} // namespace

double secondsSinceReferenceDate(const QDateTime& date) {
    if (!date.isValid())
        return 0;
    // Within these bounds the subtraction below cannot overflow.
    const qint64 msecs = clampTo(date.toMSecsSinceEpoch(), earliestMSecs, latestMSecs);
    return static_cast<double>(msecs - referenceDateMSecs) / 1000.0;
}

QDateTime dateFromReferenceSeconds(double seconds) {
    // 1.5 seconds becomes 1500 milliseconds and so 978307201500 since the epoch. Rounding and
    // addition both saturate, so a huge input reaches the clamp without overflow.
    const qint64 offset = saturatingRound<qint64>(seconds * 1000.0);
    const qint64 msecs = clampTo(saturatingAdd(referenceDateMSecs, offset), earliestMSecs, latestMSecs);
    return QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::utc());
}

std::optional<QDateTime> parseInternetDateTime(QStringView text, FractionalSeconds fraction) {
    Cursor cursor(text);
    const auto year = cursor.digits(4);
    // Each field is read only if those before it and their separators were, so testing `second`
    // alone covers the whole chain.
    const bool dateSeparators = year && cursor.take(u'-');
    const auto month = dateSeparators ? cursor.digits(2) : std::nullopt;
    const auto day = month && cursor.take(u'-') ? cursor.digits(2) : std::nullopt;
    const auto hour = day && cursor.take(u'T') ? cursor.digits(2) : std::nullopt;
    const auto minute = hour && cursor.take(u':') ? cursor.digits(2) : std::nullopt;
    const auto second = minute && cursor.take(u':') ? cursor.digits(2) : std::nullopt;
    if (!second)
        return std::nullopt;
    int msecs = 0;
    if (cursor.peek() == u'.') {
        if (fraction == FractionalSeconds::forbidden)
            return std::nullopt;
        cursor.take(u'.');
        const auto parsed = fractionMSecs(cursor);
        if (!parsed)
            return std::nullopt;
        msecs = *parsed;
    }
    const auto offset = offsetSeconds(cursor);
    if (!offset || !cursor.atEnd())
        return std::nullopt;
    // The digits are well formed by now but may name no real moment: February 30, hour 24 or
    // second 60 ends here.
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second, msecs);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // 08:30:00.250 at +08:00 becomes 00:30:00.250 UTC.
    return QDateTime(date, time, QTimeZone(*offset)).toUTC();
}

// The Z in the pattern is a quoted letter, so the date must be in UTC before it is written.
// Milliseconds are cut, not rounded: 08:30:00.999 is written as 08:30:00.
QString internetDateTime(const QDateTime& date) {
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

} // namespace tavlin
