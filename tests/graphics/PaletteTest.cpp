// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/Palette.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace tavlin;

namespace {

// Holds one row of the table: rgb leaves out the alpha byte, and alpha is given apart on the 0 to
// 255 scale, so a translucent role such as cardStroke is stated as a plain colour plus 20.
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
        {Color::accent, Appearance::light, 0x4B750A, 255},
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
        // QColor::rgb() fills the top byte with 0xFF whatever the colour's opacity, so the mask
        // removes it: 0xFFF5F6F8 becomes 0xF5F6F8. The opacity needs its own check below.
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
    // The third argument scales the role's own alpha instead of replacing it: half of a stroke
    // that is about 0.08 opaque gives 0.04, where replacing it would give 0.5.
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
    // Right to left swaps the horizontal side and keeps the start at the top: x goes from 0 to
    // 100, the width of `rect`, while y stays 0.
    EXPECT_EQ(mirrored.start(), QPointF(100, 0));

    const QLinearGradient card = resolve(Gradient::card, Appearance::light, rect);
    for (const auto& stop : card.stops())
        EXPECT_EQ(stop.second, QColor(Qt::white));
    EXPECT_NE(resolve(Gradient::card, Appearance::dark, rect).stops()[0].second, QColor(Qt::white));
}

namespace {

// WCAG's relative luminance and contrast ratio of two opaque colours.
double luminance(const QColor& colour) {
    // Turns a gamma-encoded sRGB channel in 0 to 1 into linear light, since the weighted sum below
    // holds only for linear values. Dark values up to 0.03928 take the straight part of the curve.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black yields 0 and white yields 1.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double first = luminance(a);
    const double second = luminance(b);
    // Taking the lighter one as numerator makes the order of the arguments irrelevant. White
    // against black is 1.05 / 0.05 = 21, two equal colours give 1, and the 0.05 keeps a black
    // colour from dividing by zero.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// `role` as it shows over `under`, its own opacity blended in.
QColor over(Color role, Appearance look, const QColor& under) {
    // The result is opaque and the alpha of `under` is ignored, so `under` has to be opaque
    // already. With the dark accentSoft, alpha 36 of 255, a red of 183 over black comes out near
    // 26.
    const QColor top = resolve(role, look);
    const double alpha = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * alpha + under.redF() * (1 - alpha)),
                            float(top.greenF() * alpha + under.greenF() * (1 - alpha)),
                            float(top.blueF() * alpha + under.blueF() * (1 - alpha)));
}

} // namespace

// Every pair of ink and ground that carries text in the screens reads at WCAG AA (4.5:1) in both looks;
// the toast's sign, a symbol, at 3:1.
TEST(Palette, TextPairsPassWcagAaInBothLooks) {
    struct Pair {
        std::vector<Color> inks;
        std::vector<Color> grounds;
        double minimum = 4.5;
    };
    const std::vector<Color> surfaces{
        Color::background, Color::surface, Color::surfaceElevated, Color::header,    Color::canvas,
        Color::sidebar,    Color::card,    Color::inset,           Color::inspector, Color::chip};
    const Pair pairs[] = {
        {{Color::textPrimary, Color::textSecondary, Color::textTertiary}, surfaces},
        {{Color::accent, Color::accentBright, Color::warning, Color::danger, Color::trendUp, Color::trendDown,
          Color::newEntry, Color::amber},
         {Color::background, Color::card, Color::inset}},
        {{Color::onAccent}, {Color::accentFill}},
        {{Color::textPrimary, Color::accent, Color::accentBright}, {Color::accentSoft}},
        {{Color::onDarkPrimary, Color::onDarkSecondary, Color::onDarkTertiary},
         {Color::darkCard, Color::darkCardElevated}},
        {{Color::highlight}, {Color::background, Color::card, Color::inset}, 3.0},
    };
    for (const Appearance look : {Appearance::light, Appearance::dark}) {
        const QColor card = resolve(Color::card, look);
        for (const Pair& pair : pairs)
            for (const Color ground : pair.grounds) {
                // Blending goes from the bottom up: the ground over the card, then the ink over
                // that result. A translucent ground such as the dark accentSoft has no contrast of
                // its own until it lies on something, and for an opaque ground the card drops out.
                const QColor under = over(ground, look, card);
                for (const Color ink : pair.inks)
                    EXPECT_GE(contrast(over(ink, look, under), under), pair.minimum)
                        << "ink " << int(ink) << " on " << int(ground)
                        << (look == Appearance::dark ? " dark" : " light");
            }
    }
}
