// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Format.h"

#include "core/ByteCount.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tavlin;

// The table pins where the formatter agrees with C and where it departs. A missing argument leaves
// nothing, so "%d %d" with only 1 gives "1 ", whereas position 0 and the unknown "%q" stay as
// written. Zero padding counts digits without the sign: "%03d" of -5 is "-005", where C would
// write "-05". Numbers that don't fit saturate, and NaN becomes zero.
TEST(Format, FillsEveryFormInOnePass) {
    // The argument itself looks like a format. Filling placeholders one after another over the
    // growing result would replace these marks too, so they must come out untouched.
    const QString name = QStringLiteral("%1 %@ %d");
    const struct {
        QString result;
        const char16_t* expected;
    } cases[] = {
        {format(u"%@ rose %d places", name, 3), u"%1 %@ %d rose 3 places"},
        {format(u"%2$@ · %1$@", name, QStringLiteral("B")), u"B · %1 %@ %d"},
        {format(u"%1$d of %1$d", 7), u"7 of 7"},
        {format(u"%.1f|%.1f|%.1f|%.0f|%.2f", 4.25, 4.35, -0.05, 2.5, 1.005), u"4.2|4.3|-0.1|2|1.00"},
        {format(u"%f", 1.5), u"1.500000"},
        {format(u"%+d %+d %+.1f %+.1f", 5, -5, 0.25, -1.0), u"+5 -5 +0.2 -1.0"},
        {format(u"%lld %ld %u %i", std::numeric_limits<qint64>::min(), 12L, 7u, -3),
         u"-9223372036854775808 12 7 -3"},
        {format(u"100%% sure, %d%%", 40), u"100% sure, 40%"},
        {format(u"%@ and %@", 12, 0.5), u"12 and 0.5"},
        {format(u"%d", 2.9), u"2"},
        {format(u"%.1f %d", std::numeric_limits<double>::quiet_NaN(),
                std::numeric_limits<double>::infinity()),
         u"0.0 9223372036854775807"},
        {format(u"%.3f", 7), u"7.000"},
        {format(u"%1.5f", 1.0), u"%1.5f"}, // not positional and no width: left as written
        {format(u"%d %d", 1), u"1 "},
        {format(u"%9$@|%0$@|%q|50%", 1), u"|%0$@|%q|50%"},
        {format(u"trailing %"), u"trailing %"},
        {format(u"%.99f", 0.5), u"0.50000000000000000"},
        {format(u"%.1f", 1e300).left(4), u"1000"},
        {format(u"%@", std::numeric_limits<quint64>::max()), u"9223372036854775807"},
        {format(u"%02d:00 %02d:00 %2$03d", 6, 20), u"06:00 20:00 020"},
        {format(u"%03d %+03d", -5, 7), u"-005 +007"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, QStringView(c.expected));
}

// Units step by 1000, and the unit is settled after rounding: 999,999 bytes would read as 1000 kB,
// so it becomes "1.0 MB". Kilobytes carry no decimals, and zero or negative sizes return the
// caller's own text.
TEST(FileSizeText, ReadsLikeAFileSizeInEachLanguage) {
    const struct {
        std::int64_t bytes;
        const char* language;
        const char* shown;
    } cases[] = {
        {0, "en", "Zero KB"},           {-5, "en", "Zero KB"},           {1, "en", "1 byte"},
        {999, "en", "999 bytes"},       {1'499, "en", "1 kB"},           {999'999, "en", "1.0 MB"},
        {12'345'678, "en", "12.3 MB"},  {12'345'678, "de", "12,3 MB"},   {474'149'999, "fr", "474,1\u202fMo"},
        {999, "de", "999 Byte"},        {4'260'000'000, "en", "4.3 GB"}, {INT64_MAX, "en", "9,223.4 PB"},
        {12'345'678, "ar", "12.3 م.ب"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileSizeText(c.bytes, QStringLiteral("Zero KB"), QString::fromLatin1(c.language)),
                  QString::fromUtf8(c.shown))
            << c.bytes << " " << c.language;
}
