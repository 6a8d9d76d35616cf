// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/Palette.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tavlin {

namespace {

// Turns a colour or gradient role into a concrete colour or gradient for one appearance. A plain
// role is the index of a row in the swatch table, which has an RGB value for dark, one for light
// and a single opacity for both. Gradients take their stops from fixed values or from those same
// roles with a reduced opacity, and are then laid along a diagonal of the given rectangle.
struct Swatch {
    std::uint32_t dark;
    std::uint32_t light;
    qreal opacity = 1.0;
};

// Takes 0xRRGGBB apart byte by byte: 0x30D158 gives red 48, green 209 and blue 88.
QColor fromRgb(std::uint32_t rgb, qreal opacity) {
    QColor color = QColor::fromRgb(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
    color.setAlphaF(float(opacity));
    return color;
}

// Desktop equivalents of the system green, red and blue, brighter on dark surfaces. They colour small
// figures ("↑ 3", "NEW"), so each is as deep as reading at 4.5:1 on the light surfaces needs.
constexpr std::uint32_t systemGreenDark = 0x30D158, systemGreenLight = 0x217E38;
constexpr std::uint32_t systemRedDark = 0xFF453A, systemRedLight = 0xDD0C00;
constexpr std::uint32_t systemBlueDark = 0x1288FF, systemBlueLight = 0x006ADE;

// Indexed by Color, in its declared order.
constexpr std::array<Swatch, 47> swatches{{
    {0x0B0C0E, 0xF5F6F8},
    {0x16181B, 0xFFFFFF},
    {0x1E2126, 0xFFFFFF},
    {0x262A2F, 0xE1E4E8},
    {0x161618, 0xF8FAFC},
    {0x111113, 0xFFFFFF},
    {0x161618, 0xF8FAFC},
    {0x18181B, 0xFFFFFF},
    {0x202024, 0xF1F5F9},
    {0x161618, 0xF8FAFC},
    {0xFFFFFF, 0x0F172A, 0.08},
    {0x202024, 0xF1F5F9},
    {0xF2F4F6, 0x0F172A},
    {0x9BA1A8, 0x475569},
    {0x848A92, 0x606F85},
    {0xB7F04F, 0x4B750A},
    {0xB7F04F, 0xB7F04F},
    {0xDBFF9C, 0x476F08},
    {0xB7F04F, 0x5A8C0C, 0.14},
    {0x0B0D08, 0x0B0D08},
    {0xB7F04F, 0x5A8C0C},
    {0xF2C14E, 0x9B6200},
    {0xFF7D70, 0xC0392B},
    {0xFF7D70, 0xC0392B, 0.12},
    {systemGreenDark, systemGreenLight},
    {systemRedDark, systemRedLight},
    {systemBlueDark, systemBlueLight},
    {0xF0A94E, 0xB45309},
    {0xFFFFFF, 0x0F172A, 0.05},
    {0xFFFFFF, 0x0F172A, 0.10},
    {0x101216, 0x101216},
    {0x171A1F, 0x171A1F},
    {0xFFFFFF, 0xFFFFFF, 0.10},
    {0xF2F4F6, 0xF2F4F6},
    {0x9BA1A8, 0x9BA1A8},
    {0x848A92, 0x848A92},
    {0xD9FF8C, 0x5A8C0C},
    {0xB7F04F, 0x6E9E12},
    {0x8CD32F, 0x8FAE3F},
    {0x5C8E1C, 0xB2C27F},
    {0x1B1E23, 0xFFFFFF},
    {0x000000, 0x0F172A, 0.05},
    {0xFFFFFF, 0x0F172A, 0.06},
    {0xF471A9, 0xD9488A},
    {0x8F8BFF, 0x5B5BD6},
    {0xF79A4D, 0xED7422},
    {0xFFFFFF, 0x000000, 0.85},
}};
// This holds only while label is the last role. A new role needs a row at its own position and a
// larger array size; the check compares counts, so two swapped rows would still compile.
static_assert(swatches.size() == std::size_t(Color::label) + 1, "one swatch for every colour role");

// Colours run from the starting corner to the opposite one. The accent is the same in both
// appearances; the light card is white at both ends, a flat fill in gradient form.
std::vector<QColor> stops(Gradient role, Appearance appearance) {
    switch (role) {
    case Gradient::accent:
        return {fromRgb(0xE2FFA8, 1), fromRgb(0xB7F04F, 1), fromRgb(0x86D91A, 1)};
    case Gradient::accentSoft:
        return {resolve(Color::accent, appearance, 0.18), resolve(Color::accent, appearance, 0.04)};
    case Gradient::card:
        return appearance == Appearance::dark ? std::vector{fromRgb(0x1A1C20, 1), fromRgb(0x141619, 1)}
                                              : std::vector{fromRgb(0xFFFFFF, 1), fromRgb(0xFFFFFF, 1)};
    case Gradient::cardStroke:
        return {resolve(Color::label, appearance, 0.14), resolve(Color::label, appearance, 0.04)};
    case Gradient::iconTile:
        return {resolve(Color::label, appearance, 0.08), resolve(Color::label, appearance, 0.03)};
    }
    return {};
}

} // namespace

QColor resolve(Color role, Appearance appearance) {
    const Swatch& swatch = swatches[std::size_t(role)];
    return fromRgb(appearance == Appearance::dark ? swatch.dark : swatch.light, swatch.opacity);
}

QColor resolve(Color role, Appearance appearance, qreal opacity) {
    QColor color = resolve(role, appearance);
    // The given opacity multiplies the swatch's own and does not replace it: label at 0.85 asked
    // for at 0.14 comes out at about 0.119.
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

QLinearGradient resolve(Gradient role, Appearance appearance, const QRectF& rect,
                        Qt::LayoutDirection direction) {
    // The diagonal is mirrored for right-to-left layouts. A rectangle of 100 by 40 at the origin
    // runs from (0, 0) to (100, 40), or from (100, 0) to (0, 40).
    const bool leftToRight = direction != Qt::RightToLeft;
    QLinearGradient gradient(leftToRight ? rect.topLeft() : rect.topRight(),
                             leftToRight ? rect.bottomRight() : rect.bottomLeft());
    const std::vector<QColor> colors = stops(role, appearance);
    // Spreads the stops evenly: three land at 0, 0.5 and 1. A single stop is put at 0, as the
    // division would otherwise be 0 by 0.
    for (std::size_t i = 0; i < colors.size(); ++i)
        gradient.setColorAt(colors.size() == 1 ? 0.0 : qreal(i) / qreal(colors.size() - 1), colors[i]);
    return gradient;
}

} // namespace tavlin
