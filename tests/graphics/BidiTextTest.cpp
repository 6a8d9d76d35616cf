// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/BidiText.h"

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
