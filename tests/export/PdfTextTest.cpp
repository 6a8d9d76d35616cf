// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "PdfReadBack.h"
#include "export/pdf/PdfCanvas.h"

#include <gtest/gtest.h>

namespace tavlin {
namespace {

// The faces' contextual forms and ligatures (a hyphen before a figure, a colon between figures, "ffl") have
// no character of their own: copied or searched, the printed text must still say what the page shows.
TEST(PdfText, copiedTextSaysWhatThePageShows) {
    const QString sample =
        QStringLiteral("-10 \u22125 +5 -0.4 12:30 2025-03-14 (A) [B] A\u2013B X-Y 3\u00d74 -> "
                       "Offline office fifty");
    QByteArray bytes;
    {
        PdfCanvas canvas(&bytes, QStringLiteral("text"));
        canvas.beginPage();
        qreal y = 40;
        for (const bool rounded : {false, true})
            for (const QFont::Weight weight : {QFont::Normal, QFont::DemiBold, QFont::Bold}) {
                canvas.draw(TextBlock(sample, TextStyle::of(9, weight, rounded, Qt::black)), 40, y, 500);
                y += 30;
            }
    }
    const QString text = test::readText(test::writeSample(bytes, QStringLiteral("text-layer.pdf")));
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(lines[i].trimmed(), sample) << i;
}

} // namespace
} // namespace tavlin
