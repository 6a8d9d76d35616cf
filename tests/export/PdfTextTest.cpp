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

// A label's box is given for its Latin line; another script's face sets a taller line, which is drawn all
// the same: a legend or a table head in Arabic, Thai or Japanese never vanishes. Lines after the first
// still stop at the limit.
TEST(PdfText, aLabelsFirstLineIsKeptWhateverItsScriptsLineHeight) {
    for (const QString& label :
         {QStringLiteral("Your MVP positioning"), QStringLiteral("تموضع MVP الخاص بك"),
          QStringLiteral("การวางตำแหน่ง MVP ของคุณ"), QStringLiteral("あなたの MVP のポジショニング")}) {
        const TextBlock block(label, TextStyle::of(9, QFont::Medium, false, Qt::black));
        EXPECT_EQ(block.layOut(500, 12).lines().size(), 1u) << label.toStdString();
        EXPECT_EQ(block.layOut(500, 1).lines().size(), 1u) << label.toStdString();
        const TextBlock twice(label + QChar::LineSeparator + label, block.paragraphStyle());
        EXPECT_EQ(twice.layOut(500, 12).lines().size(), 1u) << label.toStdString();
        EXPECT_EQ(twice.layOut(500).lines().size(), 2u) << label.toStdString();
    }
}

// Brackets in right-to-left text are turned round, as the reading direction asks: "(25%)" after Arabic
// words is drawn with its closing bracket's glyph at the opening side.
TEST(PdfText, bracketsTurnInRightToLeftText) {
    for (const bool rounded : {false, true}) {
        const QString text = QStringLiteral("مراجعة واحدة (25.0%)");
        const TextBlock block(text, TextStyle::of(9.2, QFont::DemiBold, rounded, Qt::black));
        TextLines lines = block.layOut(500);
        const qsizetype open = text.indexOf(QLatin1Char('('));
        const auto runs = lines.layout().glyphRuns(int(open), 1);
        ASSERT_EQ(runs.size(), 1) << rounded;
        const QList<quint32> closing = runs.front().rawFont().glyphIndexesForString(QStringLiteral(")"));
        EXPECT_EQ(runs.front().glyphIndexes(), closing) << rounded;
    }
}

} // namespace
} // namespace tavlin
