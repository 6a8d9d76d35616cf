// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One topic tag of a Treasure report as a card: its quadrant, name and signals, how many reviews mention
// it, how its rating compares, where the mentions come from and what to do about it. No action of its own:
// the report wraps it in a button.
//
//   TreasureTagCard{tag}

#include "graphics/Palette.h"
#include "graphics/Symbol.h"
#include "treasure/TreasureReport.h"

#include <QWidget>

namespace tavlin {

// The delta pill's colour: accent above +0.05, danger below −0.05, else neutral.
Color ratingDeltaColor(double delta);

struct TagSignal {
    QString text;
    Symbol symbol;
    Color tint;
};
// "Rising", "Wish", "Weak signal", those that apply, in that order.
std::vector<TagSignal> tagSignals(const TreasureTag& tag);

struct TreasureTagCard {
    TreasureTag tag;
    QWidget* build() const;
};

} // namespace tavlin
