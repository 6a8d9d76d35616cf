// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The compact row of one app, painted: the rank when asked for, the 54-point icon, the short name over the
// developer and one chip (the current rank or the category), then the movement badge and the favourite
// star at the trailing edge. Lists of apps (search results, a developer's apps) paint each row with it; the
// whole rectangle of the row is its hit area.
//
//   RankingRow{app, {.isFavorite = true}}.paint(painter, rect, icon, appearance, direction)

#include "graphics/Appearance.h"
#include "ranks/RankDiffEngine.h"
#include "store/RankingApp.h"

#include <QImage>
#include <QRectF>
#include <optional>

class QPainter;

namespace tavlin {

struct RankingRowOptions {
    bool isFavorite = false;
    bool showsRank = false;
    std::optional<RankChange> change = std::nullopt;
    bool showsCurrentRank = false;
};

// The chip of a row: "Current #12", the category, or none.
std::optional<QString> rowChipText(const RankingApp& app, bool showsCurrentRank);

struct RankingRow {
    static constexpr qreal iconEdge = 54;
    static constexpr int height = 66;

    RankingApp app;
    RankingRowOptions options;

    // Paints the row into `rect`, mirrored for a right-to-left layout; `icon` may be null (the empty tile).
    void paint(QPainter& painter, const QRectF& rect, const QImage& icon, Appearance appearance,
               Qt::LayoutDirection direction) const;
};

} // namespace tavlin
