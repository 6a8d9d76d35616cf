#include "graphics/Typography.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace tavlin;

TEST(Typography, RolesCarryTheirSizesWeightsAndDigits) {
    EXPECT_EQ(Font::headline, (FontSpec{13, QFont::Bold}));
    EXPECT_EQ(Typography::pageTitle, (FontSpec{16, QFont::DemiBold}));
    EXPECT_EQ(Typography::body, Font::subheadline);
    EXPECT_EQ(Typography::rank, (FontSpec{15, QFont::DemiBold, FontDesign::standard, true}));
    EXPECT_EQ(Typography::micro.size, 10);
    EXPECT_EQ(Font::footnote.rounded().design, FontDesign::rounded);
}

TEST(Typography, FontsComeFromTheInstalledFamilies) {
    ASSERT_TRUE(themeFontsInstalled());
    EXPECT_EQ(QFontInfo(toQFont(Font::body)).family(), QStringLiteral("Inter"));
    EXPECT_EQ(QFontInfo(toQFont(Font::body.rounded())).family(), QStringLiteral("Quicksand"));
    const QFont digits = toQFont(Typography::tableDigit);
    EXPECT_EQ(QFontInfo(digits).family(), QStringLiteral("JetBrains Mono"));
    EXPECT_EQ(digits.pixelSize(), 12);
    EXPECT_EQ(digits.weight(), QFont::DemiBold);
    // Digits of a column line up.
    const QFontMetrics metrics(digits);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("111")),
              metrics.horizontalAdvance(QStringLiteral("888")));
}
