// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One saved favourite as the favourites list paints it: icon, name, developer, a meta line (storefront,
// the rank it was saved at, the live category rank) and the live overall rank in a trailing column. A
// click opens it in the inspector and its menu removes it; the list does both.

#include "favorites/FavoriteApp.h"
#include "graphics/Appearance.h"
#include "store/StoreRegion.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

namespace tavlin {

struct FavoritesRow {
    static constexpr int height = 66;
    static constexpr int iconEdge = 54;

    FavoriteApp favorite;
    StoreRegion region;
    std::optional<RankSnapshot> snapshot;
    bool isRefreshing = false;

    // Whether the row shows the progress indicator: refreshing and no reading yet.
    bool isWaiting() const { return isRefreshing && !snapshot; }
    // Draws the row into `rect`, mirrored for a right-to-left layout, with the empty-app symbol on the icon
    // tile when its load `iconFailed`; `spinnerAngle` turns the progress indicator.
    void paint(QPainter& painter, const QRectF& rect, const QImage& icon, bool iconFailed,
               Appearance appearance, Qt::LayoutDirection direction, int spinnerAngle) const;
    // Where the progress indicator is drawn, for repainting only that while it turns.
    static QRectF spinnerRect(const QRectF& rect, Qt::LayoutDirection direction);
    // The texts the row shows, in reading order.
    QStringList texts() const;

    // The category name: the genre's name in the interface language, else the stored text, else "Category".
    static QString genreLabel(const QString& genreName);
    // A baseline below 1 is no baseline.
    static std::optional<std::int64_t> usableBaseline(std::optional<std::int64_t> baseline);
};

} // namespace tavlin
