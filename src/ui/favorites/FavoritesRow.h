#pragma once
// One saved favourite: icon, name, developer, a meta line (storefront, the rank it was saved at, the live
// category rank) and the live overall rank. A click opens it in the inspector; its menu removes it.
//
//   FavoritesRow{favorite, region, snapshot, isRefreshing, open, remove}

#include "favorites/FavoriteApp.h"
#include "store/StoreRegion.h"

#include <functional>
#include <optional>

class QWidget;

namespace tavlin {

struct FavoritesRow {
    FavoriteApp favorite;
    StoreRegion region;
    std::optional<RankSnapshot> snapshot;
    bool isRefreshing = false;
    std::function<void()> onOpen;
    std::function<void()> onRemove;

    QWidget* build() const;

    // The category name: the genre's name in the interface language, else the stored text, else "Category".
    static QString genreLabel(const QString& genreName);
    // A baseline below 1 is no baseline.
    static std::optional<std::int64_t> usableBaseline(std::optional<std::int64_t> baseline);
};

} // namespace tavlin
