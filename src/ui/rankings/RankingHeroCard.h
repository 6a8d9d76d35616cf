// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The hero card above the rankings table, one for each of the first three apps of a chart. It only shows
// its inputs; clicks belong to its container. The compact row of an app is `RankingRow`.
//
//   RankingHeroCard{images, app, changes.value(app.appId), showsReleaseDate}

#include "ranks/RankDiffEngine.h"
#include "store/RankingApp.h"
#include "ui/shared/RankingRow.h"

#include <optional>

class QWidget;

namespace tavlin {

class ImageMemoryCache;

// The number-one app of a rank chart wears the highlighted border; no card of the new-apps chart does.
bool isHeroHighlighted(const RankingApp& app, bool showsReleaseDate);
// "#1", or the release date in the new-apps chart.
QString heroChipText(const RankingApp& app, bool showsReleaseDate);

struct RankingHeroCard {
    ImageMemoryCache& images;
    RankingApp app;
    std::optional<RankChange> change;
    bool showsReleaseDate = false;
    QWidget* build() const;
};

} // namespace tavlin
