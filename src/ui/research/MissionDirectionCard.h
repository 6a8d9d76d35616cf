// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The full preview of one candidate direction under the deck's tracks: the verdict headline coloured by
// the fit, the summary, what the product must have and must drop, its wedge, and the grid of the rivals
// planning picked for the direction. Read-only, with no chrome of its own.

#include "graphics/Palette.h"
#include "research/model/MissionDirection.h"

#include <QString>

class QWidget;

namespace tavlin {

struct MissionDirectionCard {
    MissionDirection direction;

    static Color headlineColor(std::int64_t fitScore);
    // The four value columns of a rival's row: rank, rating, pricing, momentum.
    static std::array<QString, 4> valueTexts(const MissionDirectionRival& rival);
    static QString roleText(MissionDirectionRole role);
    QWidget* build() const;
};

} // namespace tavlin
