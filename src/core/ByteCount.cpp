#include "core/ByteCount.h"

#include "core/Format.h"

#include <array>
#include <cmath>

namespace tavlin {

QString fileSizeText(std::int64_t bytes, const QLocale& locale, const QString& zero) {
    if (bytes <= 0)
        return zero;
    if (bytes < 1000)
        return locale.toString(qint64(bytes)) +
               (bytes == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes"));
    static constexpr std::array units{"KB", "MB", "GB", "TB", "PB", "EB"};
    double value = double(bytes) / 1000;
    std::size_t unit = 0;
    // Moves up a unit whenever the rounded figure would read 1000 or more.
    while (unit + 1 < units.size() &&
           std::round(value * (unit == 0 ? 1 : 10)) / (unit == 0 ? 1 : 10) >= 1000) {
        value /= 1000;
        ++unit;
    }
    QString number = unit == 0 ? locale.toString(qint64(std::llround(value))) : format(u"%.1f", value);
    if (unit > 0)
        number.replace(u'.', locale.decimalPoint());
    return number + u' ' + QString::fromLatin1(units[unit]);
}

} // namespace tavlin
