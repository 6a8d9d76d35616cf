// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "core/FileName.h"

#include "core/WebAddress.h"

#include <gtest/gtest.h>

using namespace tavlin;

// Checks how free text becomes a file name and which addresses count as web addresses. Names go
// through safeFileName, which replaces separators and control characters, supplies a fallback when
// nothing usable is left, and cuts the result to 255 bytes of UTF-8 with the extension included.
// Addresses go through webAddress for text and isWebAddress for a QUrl, and the two are checked
// against the same table.
TEST(FileName, StaysInItsFolderAndWithinLimits) {
    const struct {
        QString name;
        QString extension;
        const char16_t* expected;
    } cases[] = {
        {QStringLiteral("Tavlin Online-Notes · 笔记-20250301-0830"), QStringLiteral("pdf"),
         u"Tavlin Online-Notes · 笔记-20250301-0830.pdf"},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("md"), u"..-..-etc-passwd.md"},
        {QStringLiteral("a\\b/c"), {}, u"a-b-c"},
        {QStringLiteral("line\nbreak\ttab\x01\x7f"), {}, u"line break tab"},
        {QStringLiteral("Ctl\rName"), {}, u"Ctl Name"},
        {QStringLiteral("Two\r\n Lines"), {}, u"Two Lines"},
        {QStringLiteral("evil\u202Efdp.exe"), {}, u"evilfdp.exe"},
        {QStringLiteral(".."), {}, u"file"},
        {QStringLiteral(" . "), QStringLiteral("pdf"), u"file.pdf"},
        {QString(), {}, u"file"},
        {QStringLiteral("\n\r"), QStringLiteral("md"), u"file.md"},
        {QStringLiteral("...hidden"), {}, u"...hidden"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(safeFileName(c.name, c.extension), QStringView(c.expected)) << c.name.toStdString();
    // The fallback is cleaned like a name, so "/" turns into "-". If it is unusable as well, "_"
    // is the last resort.
    EXPECT_EQ(safeFileName(u"..", {}, u"/"), u"-");
    EXPECT_EQ(safeFileName(u"..", {}, u".."), u"_");
}

TEST(FileName, CutsLongNamesBetweenGraphemesAndKeepsTheExtension) {
    const QString family = QStringLiteral("👩‍👩‍👧"); // 18 bytes of UTF-8
    // ".pdf" takes 4 of the 255 bytes and leaves 251. After 240 letters 11 are free, too few for
    // the 18-byte family, which is dropped whole instead of being split at one of its joiners.
    const QString name = QString(240, u'x') + family + QStringLiteral("tail");
    const QString safe = safeFileName(name, u"pdf");
    EXPECT_EQ(safe, QString(240, u'x') + QStringLiteral(".pdf"));
    EXPECT_LE(safe.toUtf8().size(), 255);
    // A cut that falls inside a word ends at the word before it, with no space left hanging.
    const QString words = QString(200, u'a') + QStringLiteral("  ") + QString(100, u'b');
    // The cut at 251 bytes falls among the 100 letters b, so that word goes, and both spaces
    // before it go too.
    EXPECT_EQ(safeFileName(words, u"pdf"), QString(200, u'a') + QStringLiteral(".pdf"));
    const QString longer = safeFileName(QString(300, u'é'), u"md");
    // Each é takes 2 bytes: 255 - 3 for ".md" leaves 252, room for exactly 126 of them. The limit
    // is counted in bytes, not characters.
    EXPECT_EQ(longer.toUtf8().size(), 255);
    EXPECT_TRUE(longer.endsWith(u"é.md"));
}

TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
    const struct {
        const char* text;
        bool web;
    } cases[] = {
        {"https://apps.apple.com/us/app/id123", true},
        {"HTTP://Example.com", true},
        {"http://127.0.0.1:8080/x", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https:///path-only", false},
        {"ftp://example.com", false},
        {"itms-apps://apps.apple.com", false},
        {"/relative/path", false},
        {"", false},
        {"https://exa mple.com", false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(webAddress(text).has_value(), c.web) << c.text;
        // QUrl parses leniently, so the expected answer also requires that it found the address
        // valid.
        EXPECT_EQ(isWebAddress(QUrl(text)), c.web && QUrl(text).isValid()) << c.text;
    }
}
