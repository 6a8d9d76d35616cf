// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The colours of the pixel office. Fixed colours that keep their value in both appearances, except the
// two badge surfaces; five of them are the accent roles of the program's palette.

#include "graphics/Appearance.h"
#include "research/pipeline/TavlinCloneAgent.h"

#include <QColor>

namespace tavlin {

enum class OfficeColor {
    frame,
    ink,
    inkText,
    holoTint,
    agentLime,
    hologram,
    clockSub,
    badgeSurface,
    badgeInset,
    chipIdle,
    outline,
    wallTrim,
    pictureFrame,
    clockBoard,
    exitSign,
    exitStroke,
    door,
    doorPanel,
    rugStroke,
    rugInnerStroke,
    coffeeLabel,
    coffeeMachine,
    plantPot,
    desk,
    deskEdge,
    deskHighlight,
    monitor,
    chair,
    nameplate,
    nameplateStroke,
    sceneHint,
    agentGold,
    agentSky,
    agentPink,
    suitSlate,
    suitTeal,
    suitViolet,
    suitNavy,
};

QColor resolve(OfficeColor color, Appearance appearance = Appearance::dark);

// The room at one time of day.
struct OfficeScenePalette {
    QColor wall;
    QColor floor;
    QColor rug;
    QColor rugInner;
    QColor sky;
};

namespace OfficeScene {
const OfficeScenePalette& day();
const OfficeScenePalette& afternoon();
const OfficeScenePalette& night();
const OfficeScenePalette& forShift(OfficeShiftMode shift);
} // namespace OfficeScene

} // namespace tavlin
