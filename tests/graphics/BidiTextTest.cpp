// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/BidiText.h"

#include "core/ProgramText.h"
#include "tests/graphics/LineCursor.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Where the character at `index` starts, in a single left-to-right line of `text`.
qreal startOf(const QString& text, int index) {
    return test::cursorX(text, index, Qt::LeftToRight);
}

} // namespace

TEST(BidiText, AnArabicTextKeepsItsOrderInALeftToRightPiece) {
    const QString arabic = QStringLiteral(u"9 ص · الجميع حاضر");
    // Without the isolate the hour opens the line on the left, ahead of a sentence read the other way.
    EXPECT_LT(startOf(arabic, 0), 1);
    // Held in its own direction it ends the line, where an Arabic reader starts.
    EXPECT_GT(startOf(rightToLeftIsolated(arabic), 1), startOf(rightToLeftIsolated(arabic), 3));
    EXPECT_EQ(rightToLeftIsolated(QStringLiteral("LIVE · 175")), QStringLiteral("LIVE · 175"));
}

// In a right-to-left line the flag comes first, at the right, as the reader meets it; a left-to-right line
// keeps it at the left. A screen reader gets the text without the isolate.
TEST(BidiText, AFlagLeadsItsLabelInALineOfEitherDirection) {
    const QString flag = QStringLiteral(u"🇺🇸");
    const QString led = flagLed(flag, QStringLiteral("US"));
    const int label = int(led.indexOf(u'U'));
    EXPECT_GT(test::cursorX(led, 0, Qt::RightToLeft), test::cursorX(led, label, Qt::RightToLeft));
    EXPECT_LT(test::cursorX(led, 0, Qt::LeftToRight), test::cursorX(led, label, Qt::LeftToRight));
    // Without it the two read as one left-to-right run, the flag at the left in either line.
    const QString plain = flag + QStringLiteral(" US");
    EXPECT_LT(test::cursorX(plain, 0, Qt::RightToLeft), test::cursorX(plain, 3, Qt::RightToLeft));
    EXPECT_EQ(withoutIsolates(led), plain);
}
