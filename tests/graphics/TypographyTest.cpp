// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/Typography.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tavlin;

TEST(Typography, RolesCarryTheirSizesWeightsAndDigits) {
    EXPECT_EQ(Font::headline, (FontSpec{13, QFont::Bold}));
    EXPECT_EQ(Font::pageTitle, (FontSpec{16, QFont::DemiBold}));
    EXPECT_EQ(Font::body.size, 13);
    EXPECT_EQ(Font::subheadline.size, 11);
    EXPECT_EQ(Font::rank, (FontSpec{15, QFont::DemiBold, FontDesign::standard, true}));
    EXPECT_EQ(Font::micro.size, 10);
    EXPECT_EQ(Font::footnote.rounded().design, FontDesign::rounded);
}

TEST(Typography, FontsComeFromTheInstalledFamilies) {
    ASSERT_TRUE(themeFontsInstalled());
    EXPECT_EQ(QFontInfo(toQFont(Font::body)).family(), QStringLiteral("Inter"));
    EXPECT_EQ(QFontInfo(toQFont(Font::body.rounded())).family(), QStringLiteral("Quicksand"));
    const QFont digits = toQFont(Font::tableDigit);
    EXPECT_EQ(QFontInfo(digits).family(), QStringLiteral("JetBrains Mono"));
    EXPECT_EQ(digits.pixelSize(), 12);
    EXPECT_EQ(digits.weight(), QFont::DemiBold);
    // Digits of a column line up.
    const QFontMetrics metrics(digits);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("111")),
              metrics.horizontalAdvance(QStringLiteral("888")));
}

namespace {

// Text as reviewers and developers write it: symbols, emoji sequences, flags, combining scripts,
// right-to-left runs, CJK punctuation and a logo from a private area that no font here has.
const QStringList outsideTexts{
    QStringLiteral("Jacob7∞\uF8FF"),
    QStringLiteral("Super app ♡ ♪ ∆ ™ — “quoted” • ok…"),
    QStringLiteral(
        "Love it 👍🏽 👩‍👩‍👧‍👦 🧑🏿‍💻 ❤️ 🇫🇷🇯🇵🇧🇷 "
        "🏳️‍🌈"),
    QStringLiteral("แอปนี้ดีมาก ใช้งานง่าย"),
    QStringLiteral("बहुत अच्छा ऐप है, धन्यवाद"),
    QStringLiteral("تطبيق رائع جداً! 5 نجوم"),
    QStringLiteral("אפליקציה מצוינת"),
    QStringLiteral("「最高」のアプリです！（本当に）、１０点。"),
    QStringLiteral("정말 좋은 앱이에요"),
    QStringLiteral("Ştefan Ødegård Łukasz Ĳssel ǅemal"),
};

std::vector<quint32> glyphsOf(const QString& text, const QFont& font,
                              const QList<QTextLayout::FormatRange>& formats = {}) {
    QTextLayout layout(text, font);
    layout.setFormats(formats);
    layout.beginLayout();
    layout.createLine().setLineWidth(100000);
    layout.endLayout();
    std::vector<quint32> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            glyphs.push_back(glyph);
    return glyphs;
}

} // namespace

TEST(Typography, EveryCharacterOfOutsideTextFindsAGlyphOrIsNotDrawn) {
    for (const FontSpec spec : {Font::body, Font::body.rounded(), Font::tableDigit, Font::headline})
        for (const QString& text : outsideTexts) {
            const QString drawable = drawableText(text);
            EXPECT_EQ(drawable.size(), text.size());
            const auto glyphs = glyphsOf(drawable, toQFont(spec));
            EXPECT_FALSE(glyphs.empty());
            // Glyph 0 is a font's empty box.
            EXPECT_EQ(std::count(glyphs.begin(), glyphs.end(), 0u), 0)
                << text.toStdString() << " in " << QFontInfo(toQFont(spec)).family().toStdString();
        }
    // Only what no font has is hidden; joiners and selectors of emoji sequences stay.
    EXPECT_EQ(drawableText(outsideTexts[0]), QStringLiteral("Jacob7∞\u2060"));
    EXPECT_EQ(drawableText(outsideTexts[2]), outsideTexts[2]);
}

TEST(Typography, AnEmojiSequenceIsOnePictureInEveryRole) {
    for (const FontSpec spec : {Font::body, Font::body.rounded(), Font::tableDigit})
        for (const QString& emoji :
             {QStringLiteral("👩‍👩‍👧‍👦"), QStringLiteral("🏳️‍🌈"),
              QStringLiteral("🧑🏿‍💻"), QStringLiteral("👍🏽"), QStringLiteral("🇫🇷"),
              QStringLiteral("❤️"), QStringLiteral("#️⃣"), QStringLiteral("🏴󠁧󠁢󠁳󠁣󠁴󠁿")}) {
            auto formats = emojiFormats(emoji);
            ASSERT_EQ(formats.size(), 1) << emoji.toStdString();
            EXPECT_EQ(formats.front().length, emoji.size());
            // As the kit draws them: without the emoji selectors, which the emoji family has no glyph for.
            const QString drawn = QString(emoji).remove(QChar(0xFE0F));
            formats.front().length = int(drawn.size());
            EXPECT_EQ(glyphsOf(drawn, toQFont(spec), formats).size(), 1u) << emoji.toStdString();
        }
    // Text around them, and symbols shown as text, keep the role's family.
    const QString mixed = QStringLiteral("Love it ♡ 1️ ™ 🇯🇵🇧🇷 ok");
    const auto ranges = emojiFormats(mixed);
    ASSERT_EQ(ranges.size(), 2);
    EXPECT_EQ(mixed.mid(ranges[0].start, ranges[0].length), QStringLiteral("🇯🇵"));
    EXPECT_EQ(mixed.mid(ranges[1].start, ranges[1].length), QStringLiteral("🇧🇷"));
}
