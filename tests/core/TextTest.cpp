// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/Text.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {
// Eight UTF-16 units and 18 bytes of UTF-8, so a cut by units or bytes could land inside it.
const QString family = QStringLiteral("👩‍👩‍👧"); // one cluster of five code points
const QString flag = QStringLiteral("🇯🇵");                   // two regional indicators
// The escape keeps the accent a code point of its own; a precomposed letter would not test
// clusters.
const QString accented = QStringLiteral("e\u0301");          // e + combining acute
} // namespace

TEST(Text, CountsAndCutsGraphemeClusters) {
    // Six clusters: the letter, the family, the flag, the accented e, the line break and the z. CR
    // and LF together count as one.
    const QString mixed = QStringLiteral("a") + family + flag + accented + QStringLiteral("\r\nz");
    EXPECT_EQ(graphemeCount(mixed), 6);
    EXPECT_EQ(graphemeCount(u"plain ascii"), 11);
    EXPECT_EQ(graphemeCount(u"a\r\nb"), 3);
    EXPECT_EQ(graphemeCount(u""), 0);
    EXPECT_EQ(graphemePrefix(mixed, 2), QStringLiteral("a") + family);
    EXPECT_EQ(graphemePrefix(mixed, 4), QStringLiteral("a") + family + flag + accented);
    EXPECT_EQ(graphemePrefix(mixed, 0), QString());
    EXPECT_EQ(graphemePrefix(mixed, 100), mixed);
    // A lone surrogate is one cluster and never crashes the iterator.
    EXPECT_EQ(graphemeCount(QString(QChar(0xD800)) + u'x'), 2);
}

TEST(Text, CutsWithAnEllipsisOnlyWhenLonger) {
    // 220 clusters but 227 UTF-16 units, so it stays uncut only if the limit counts clusters.
    const QString of220 = QString(219, u'x') + family;
    EXPECT_EQ(cutWithEllipsis(of220, 220, 220), of220);
    const QString cut = cutWithEllipsis(of220 + flag, 220, 220);
    EXPECT_EQ(cut, of220 + u'…');
    EXPECT_EQ(graphemeCount(cut), 221);
    // The second argument is the longest length left alone, the third the clusters kept when
    // cutting. 52 letters pass whole; 53 become 51 and the ellipsis.
    EXPECT_EQ(cutWithEllipsis(QString(52, u'a'), 52, 51), QString(52, u'a'));
    EXPECT_EQ(cutWithEllipsis(QString(50, u'a') + family + flag, 51, 51), QString(50, u'a') + family + u'…');
    EXPECT_EQ(cutWithEllipsis(QString(53, u'a'), 52, 51), QString(51, u'a') + u'…');
}

TEST(Text, Utf8PrefixKeepsWholeClusters) {
    EXPECT_EQ(utf8Prefix(u"abc", 2), u"ab");
    EXPECT_EQ(utf8Prefix(QStringLiteral("ab") + family, 26), QStringLiteral("ab") + family); // 2 + 18 bytes
    // The family would end at byte 20, one past the limit, so it is dropped whole.
    EXPECT_EQ(utf8Prefix(QStringLiteral("ab") + family, 19), u"ab");
    // Each character takes three bytes: two fit in 8, and the two bytes left over stay unused.
    EXPECT_EQ(utf8Prefix(u"日本語", 8), u"日本");
    EXPECT_EQ(utf8Prefix(u"abc", 0), QString());
}

TEST(Text, OrdersByCodePointOrByLanguage) {
    // U+FF21 (fullwidth A) is below U+1F600 by code point, though above its surrogates in UTF-16.
    EXPECT_LT(compareCodePoints(u"\uFF21", u"😀"), 0);
    EXPECT_GT(compareCodePoints(u"😀", u"\uFF21"), 0);
    // Plain code point order puts capitals first (0x5A before 0x61); the localized comparison
    // below reverses this pair.
    EXPECT_LT(compareCodePoints(u"Z", u"a"), 0);
    EXPECT_LT(compareCodePoints(u"ab", u"abc"), 0);
    EXPECT_EQ(compareCodePoints(u"same", u"same"), 0);

    EXPECT_LT(compareLocalized(u"a", u"Z", QStringLiteral("en")), 0);
    EXPECT_LT(compareLocalized(u"ä", u"z", QStringLiteral("de")), 0);
    // Swedish sorts ä as a letter after z, while German keeps it beside a.
    EXPECT_GT(compareLocalized(u"ä", u"z", QStringLiteral("sv")), 0);
    // Digits compare as numbers: 9 comes before 10, though the character 9 sorts after 1.
    EXPECT_LT(compareLocalized(u"App 9", u"App 10", QStringLiteral("en")), 0);
    // An unknown language name still yields a usable order instead of failing.
    EXPECT_LT(compareLocalized(u"ä", u"z", QStringLiteral("not a language")), 0);
    QStringList names = {QStringLiteral("Zebra"), QStringLiteral("äpple"), QStringLiteral("apple")};
    std::ranges::sort(names, [](const QString& a, const QString& b) {
        return compareLocalized(a, b, QStringLiteral("zh-Hans")) < 0;
    });
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("apple"), QStringLiteral("äpple"), QStringLiteral("Zebra")}));
}
