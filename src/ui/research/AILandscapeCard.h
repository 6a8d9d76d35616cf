// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The rival landscape of a mission: one row per rival with its icon, short name, price, genre, rating and
// store summary, all of them in the order given. Read-only.
//
//   Column{{.spacing = 16}, AILandscapeCard{images, entry.landscapes}, AIMetadataCard{*entry.metadata}}

#include "graphics/Palette.h"
#include "research/model/MissionLandscape.h"

#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace tavlin {

class ImageMemoryCache;

class AILandscapeCard {
public:
    AILandscapeCard(ImageMemoryCache& images, std::vector<MissionLandscape> landscapes)
        : images_(images)
        , landscapes_(std::move(landscapes)) {}

    // The price of a paid rival in the primary colour, "Free" and the like in the up-trend colour.
    static Color priceColor(const MissionLandscape& landscape);
    QWidget* build() const;

private:
    ImageMemoryCache& images_;
    std::vector<MissionLandscape> landscapes_;
};

} // namespace tavlin
