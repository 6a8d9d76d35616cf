// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionCharterFormat.h"

#include "core/Format.h"
#include "core/NumberText.h"
#include "language/Localized.h"

#include <cmath>

namespace tavlin::MissionCharterFormat {
namespace {

// "-0" of a value that rounds to nothing reads as a plain "0".
QString withoutNegativeZero(QString number) {
    // The size check comes first because an empty string has nothing to slice. "-0" is all zeros
    // after its sign and loses it; "-10" keeps it.
    const bool onlyZeros = number.size() > 1 && number.sliced(1).count(u'0') == number.size() - 1;
    return number.startsWith(u'-') && onlyZeros ? number.sliced(1) : number;
}

QString grouped(const QString& digits) {
    QString result;
    for (qsizetype index = 0; index < digits.size(); ++index) {
        // A comma goes where the digits left are a multiple of three: "1234567" gets one at index
        // 1 and one at 4. A minus sign would be counted as a digit, so callers strip it first.
        if (index > 0 && (digits.size() - index) % 3 == 0)
            result += u',';
        result += digits[index];
    }
    return result;
}

} // namespace

// Rounded from the exact binary value, as "%.1f" does: 4.25 gives "4.2".
QString percent(double value) {
    QString number = format(u"%.1f", value);
    // This must precede the sign check: "-0.0" becomes "-0" here, while its point would keep it
    // from counting as all zeros.
    if (number.endsWith(u".0"))
        number.chop(2);
    return withoutNegativeZero(number) + u'%';
}

QString usd(double value) {
    const QString rounded = withoutNegativeZero(format(u"%.0f", value));
    // The sign goes before the dollar: -1234 gives "-$1,234", and -0.4 has already become "0".
    if (rounded.startsWith(u'-'))
        return QStringLiteral("-$") + grouped(rounded.sliced(1));
    return u'$' + grouped(rounded);
}

QString assumption(const MissionCharter::Tier& tier) {
    return formatLocalized(localized("%@ downloads · %@ conversion"), integerText(tier.monthlyDownloads),
                           percent(tier.conversionPercent));
}

} // namespace tavlin::MissionCharterFormat
