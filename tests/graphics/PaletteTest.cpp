#include "graphics/Palette.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {

struct Expected {
    Color role;
    Appearance appearance;
    QRgb rgb;
    int alpha;
};

} // namespace

TEST(Palette, ResolvesEachRoleForItsAppearance) {
    const Expected table[] = {
        {Color::background, Appearance::light, 0xF5F6F8, 255},
        {Color::background, Appearance::dark, 0x0B0C0E, 255},
        {Color::accent, Appearance::light, 0x5A8C0C, 255},
        {Color::accentFill, Appearance::light, 0xB7F04F, 255},
        {Color::accentFill, Appearance::dark, 0xB7F04F, 255},
        {Color::porcelainShadow, Appearance::dark, 0x000000, 13},
        {Color::porcelainShadow, Appearance::light, 0x0F172A, 13},
        {Color::cardStroke, Appearance::light, 0x0F172A, 20},
        {Color::accentSoft, Appearance::dark, 0xB7F04F, 36},
        {Color::onDarkPrimary, Appearance::light, 0xF2F4F6, 255},
        {Color::tangerine, Appearance::dark, 0xF79A4D, 255},
        {Color::heatLow, Appearance::light, 0xB2C27F, 255},
    };
    for (const Expected& row : table) {
        const QColor color = resolve(row.role, row.appearance);
        SCOPED_TRACE(int(row.role));
        EXPECT_EQ(color.rgb() & 0xFFFFFF, row.rgb);
        EXPECT_EQ(color.alpha(), row.alpha);
    }
}

TEST(Palette, DarkSurfacesAndSystemColoursStayDistinct) {
    // The onDark texts equal the dark values of the text roles in both appearances.
    EXPECT_EQ(resolve(Color::onDarkSecondary, Appearance::light),
              resolve(Color::textSecondary, Appearance::dark));
    EXPECT_NE(resolve(Color::trendUp, Appearance::light), resolve(Color::trendDown, Appearance::light));
    EXPECT_NE(resolve(Color::label, Appearance::light), resolve(Color::label, Appearance::dark));
    EXPECT_NEAR(resolve(Color::accent, Appearance::dark, 0.5).alphaF(), 0.5, 0.01);
    EXPECT_NEAR(resolve(Color::cardStroke, Appearance::dark, 0.5).alphaF(), 0.04, 0.01);
}

TEST(Palette, GradientsRunFromTheLeadingTopCorner) {
    const QRectF rect(0, 0, 100, 40);
    const QLinearGradient accent = resolve(Gradient::accent, Appearance::light, rect);
    ASSERT_EQ(accent.stops().size(), 3);
    EXPECT_EQ(accent.stops()[1].first, 0.5);
    EXPECT_EQ(accent.stops()[1].second.rgb() & 0xFFFFFF, 0xB7F04Fu);
    EXPECT_EQ(accent.start(), QPointF(0, 0));
    EXPECT_EQ(accent.finalStop(), QPointF(100, 40));

    const QLinearGradient mirrored = resolve(Gradient::accent, Appearance::light, rect, Qt::RightToLeft);
    EXPECT_EQ(mirrored.start(), QPointF(100, 0));

    const QLinearGradient card = resolve(Gradient::card, Appearance::light, rect);
    for (const auto& stop : card.stops())
        EXPECT_EQ(stop.second, QColor(Qt::white));
    EXPECT_NE(resolve(Gradient::card, Appearance::dark, rect).stops()[0].second, QColor(Qt::white));
}
