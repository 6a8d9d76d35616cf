// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "PdfReadBack.h"
#include "export/pdf/PdfCanvas.h"

#include <gtest/gtest.h>
#include <optional>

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

// A review's flag is a colour glyph drawn as a picture: in every document, not only the first one a
// process writes, and always as wide, so that the text after it keeps its place.
TEST(PdfText, everyDocumentDrawsItsFlags) {
    std::optional<qreal> codeAt;
    for (int document = 0; document < 3; ++document) {
        QByteArray bytes;
        {
            PdfCanvas canvas(&bytes, QStringLiteral("flags"));
            canvas.beginPage();
            canvas.draw(TextBlock(QStringLiteral("\U0001F1FA\U0001F1F8  US"),
                                  TextStyle::of(7.6, QFont::DemiBold, true, Qt::black)),
                        40, 40, 500);
        }
        const QString path = test::writeSample(bytes, QStringLiteral("flags-%1.pdf").arg(document));
        static const QRegularExpression picture(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\s"),
                                                QRegularExpression::MultilineOption);
        const QString listed = test::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
        EXPECT_EQ(listed.count(picture), 1) << "document " << document << "\n" << listed.toStdString();
        const auto pages = test::readWords(path);
        ASSERT_FALSE(pages.empty());
        for (const test::PdfWord& word : pages.front().words)
            if (word.text == u"US") {
                if (!codeAt)
                    codeAt = word.box.left();
                EXPECT_NEAR(word.box.left(), *codeAt, 0.1) << "document " << document;
            }
    }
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
