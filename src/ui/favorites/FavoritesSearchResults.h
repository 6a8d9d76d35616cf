// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The results of the add bar's search, over the saved favourites: a header with the storefront and the
// count, then searching, the failure with Retry, no apps, or one row per app. A click on a row saves that
// app for the storefront; a row already saved there, or any row while an add runs, is disabled.

#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "ui/kit/LoadState.h"

#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tavlin {

class ImageMemoryCache;

struct FavoritesSearchResults {
    ImageMemoryCache& images;
    kit::LoadState state;
    std::vector<RankingApp> results;
    StoreRegion addRegion;
    QSet<QString> favoriteKeys;
    std::optional<QString> addingAppId;
    bool isAdding = false;
    std::function<void(const RankingApp&)> onAdd;
    std::function<void()> onRetry;

    QWidget* build() const;

    // Saved for the add region: the id is a whole number and its key is among the favourites.
    bool isSaved(const RankingApp& app) const;

private:
    QWidget* row(const RankingApp& app) const;
};

} // namespace tavlin
