// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/office/OfficeScenePalette.h"

#include "graphics/Palette.h"

namespace tavlin {

namespace {

// Takes 0xRRGGBB and gives an opaque colour: 0x38BDF8 becomes 56, 189, 248. Bits above the lowest
// 24 are ignored, so an alpha byte would have no effect.
QColor rgb(unsigned value) {
    return QColor::fromRgb(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                           static_cast<int>(value & 0xFF));
}

} // namespace

// Roles either pass through to the shared palette or have a fixed value here. The inner resolve()
// calls take a Color and so reach the other overload, not this one.
QColor resolve(OfficeColor color, Appearance appearance) {
    const bool dark = appearance == Appearance::dark;
    switch (color) {
    // Roles grouped under one return change together: the lime of the agents is the same colour as
    // the hologram tint, and both follow the accent for the appearance asked for.
    case OfficeColor::frame:
    case OfficeColor::inkText:
    case OfficeColor::holoTint:
    case OfficeColor::agentLime:
        return resolve(Color::accentFill, appearance);
    case OfficeColor::ink:
        return resolve(Color::onAccent, appearance);
    case OfficeColor::hologram:
        return rgb(0xA5F53B);
    case OfficeColor::clockSub:
        return rgb(0xD9F99D);
    // This role and the inset below choose their own value by appearance; the other literal
    // colours are the same in light and dark.
    case OfficeColor::badgeSurface:
        return rgb(dark ? 0x121410 : 0xF4F7EA);
    case OfficeColor::badgeInset:
        return rgb(dark ? 0x1B1F17 : 0xE9EEDC);
    case OfficeColor::chipIdle:
        return rgb(0xF7FAF0);
    case OfficeColor::outline:
        return rgb(0x0B0D08);
    case OfficeColor::wallTrim:
    case OfficeColor::chair:
    case OfficeColor::nameplateStroke:
        return rgb(0x18181B);
    case OfficeColor::pictureFrame:
    case OfficeColor::monitor:
        return rgb(0x1E293B);
    case OfficeColor::clockBoard:
        return rgb(0x0D100C);
    case OfficeColor::exitSign:
        return rgb(0x14532D);
    case OfficeColor::exitStroke:
        return rgb(0x09090B);
    case OfficeColor::door:
        return rgb(0x6B3E26);
    case OfficeColor::doorPanel:
        return rgb(0x522E1B);
    case OfficeColor::rugStroke:
        return rgb(0x271A15);
    case OfficeColor::rugInnerStroke:
        return rgb(0x463129);
    case OfficeColor::coffeeLabel:
        return rgb(0xD4D4D8);
    case OfficeColor::coffeeMachine:
        return rgb(0x27272A);
    case OfficeColor::plantPot:
        return rgb(0x0D9488);
    case OfficeColor::desk:
        return rgb(0x7C4A32);
    case OfficeColor::deskEdge:
        return rgb(0x29150C);
    case OfficeColor::deskHighlight:
        return rgb(0x9A5B3D);
    case OfficeColor::nameplate:
        return rgb(0xF4F4F5);
    case OfficeColor::sceneHint:
        return rgb(0xA1A1AA);
    case OfficeColor::agentGold:
        return rgb(0xFACC15);
    case OfficeColor::agentSky:
        return rgb(0x38BDF8);
    case OfficeColor::agentPink:
        return rgb(0xF472B6);
    case OfficeColor::suitSlate:
        return rgb(0x334155);
    case OfficeColor::suitTeal:
        return rgb(0x0F766E);
    case OfficeColor::suitViolet:
        return rgb(0x6D28D9);
    case OfficeColor::suitNavy:
        return rgb(0x1E3A8A);
    }
    // Reached only by a value outside the listed roles; a default-constructed QColor is invalid,
    // not black.
    return {};
}

// Built on the first call and kept for the rest of the program, so the reference can be held. The
// values are positional and must follow the field order of OfficeScenePalette.
const OfficeScenePalette& OfficeScene::day() {
    static const OfficeScenePalette palette{rgb(0x3B364C), rgb(0x575366), rgb(0x785A4E), rgb(0x8C6B5D),
                                            rgb(0x38BDF8)};
    return palette;
}

const OfficeScenePalette& OfficeScene::afternoon() {
    static const OfficeScenePalette palette{rgb(0x2F293E), rgb(0x464154), rgb(0x6A4C42), rgb(0x7C594D),
                                            rgb(0xF59E0B)};
    return palette;
}

// The first four colours darken step by step from day() through afternoon() to here, while the
// last changes hue as well.
const OfficeScenePalette& OfficeScene::night() {
    static const OfficeScenePalette palette{rgb(0x1E1A26), rgb(0x2E2B36), rgb(0x4C3932), rgb(0x5C453D),
                                            rgb(0x0E1324)};
    return palette;
}

// Morning leaves the switch and gets the day palette, as would a value outside the enum, so a
// valid reference is returned in each case.
const OfficeScenePalette& OfficeScene::forShift(OfficeShiftMode shift) {
    switch (shift) {
    case OfficeShiftMode::morning:
        break;
    case OfficeShiftMode::afternoon:
        return afternoon();
    case OfficeShiftMode::night:
        return night();
    }
    return day();
}

} // namespace tavlin
