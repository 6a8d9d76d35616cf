// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/favorites/FavoritesListModel.h"

#include "graphics/images/AppIconCache.h"
#include "store/AppNameFormatter.h"
#include "ui/shared/AppIcon.h"
#include "ui/shared/RemoteImageLoader.h"

#include <algorithm>

namespace tavlin {

// Holds the favourites for the list and lends each row its icon. setRows either resets the model
// or swaps the contents in place, reporting only the rows that look different. Icon loaders are
// kept by app id apart from the rows, so they outlive a reset, and a finished load reports a
// change for the rows of that app.
FavoritesListModel::FavoritesListModel(ImageMemoryCache& images, QObject* parent)
    : QAbstractListModel(parent)
    , images_(images) {}

// The record id is left out because setRows has already matched it. Waiting is compared as a
// result, so a refresh flag that does not alter a row's indicator causes no repaint.
bool FavoritesListModel::sameContent(const FavoritesRow& a, const FavoritesRow& b) {
    const FavoriteApp& x = a.favorite;
    const FavoriteApp& y = b.favorite;
    return x.appId == y.appId && x.name == y.name && x.developer == y.developer &&
           x.artworkURLString == y.artworkURLString && x.genreName == y.genreName &&
           x.regionCode == y.regionCode && x.savedRank == y.savedRank && a.region == b.region &&
           a.snapshot == b.snapshot && a.isWaiting() == b.isWaiting();
}

void FavoritesListModel::setRows(std::vector<FavoritesRow> rows) {
    // True only for the same records in the same order. Equal lengths are part of that, which is
    // what makes indexing rows_ in the loop below valid.
    const bool sameRecords =
        std::ranges::equal(rows, rows_, [](const FavoritesRow& a, const FavoritesRow& b) {
            return a.favorite.recordId == b.favorite.recordId;
        });
    if (!sameRecords) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The comparison has to come before the move, which empties the new row.
        const bool same = sameContent(rows[i], rows_[i]);
        rows_[i] = std::move(rows[i]);
        if (!same)
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
    }
}

bool FavoritesListModel::hasWaitingRows() const {
    return std::ranges::any_of(rows_, &FavoritesRow::isWaiting);
}

QImage FavoritesListModel::icon(int index, qreal pixels) {
    const FavoriteApp& favorite = row(index).favorite;
    // Rows of one app saved under different regions share a loader, so the first request settles
    // the artwork and pixel size for them all.
    auto found = icons_.find(favorite.appId);
    if (found == icons_.end()) {
        auto* loader = new RemoteImageLoader(images_, this);
        // The app id is captured instead of the row number, since rows may be reset while the icon
        // is loading.
        connect(loader, &RemoteImageLoader::changed, this, [this, appId = favorite.appId] {
            for (std::size_t i = 0; i < rows_.size(); ++i)
                if (rows_[i].favorite.appId == appId)
                    Q_EMIT dataChanged(this->index(int(i)), this->index(int(i)), {Qt::DecorationRole});
        });
        found = icons_.insert(favorite.appId, loader);
        loader->load(artworkUrl(favorite.artworkURLString), AppIconCache::iconName(favorite.appId), pixels);
    }
    return (*found)->image();
}

// Also false for an icon that has not been asked for yet.
bool FavoritesListModel::iconFailed(int index) const {
    const auto found = icons_.constFind(row(index).favorite.appId);
    return found != icons_.constEnd() && (*found)->failed();
}

int FavoritesListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant FavoritesListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const FavoritesRow& shown = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return AppNameFormatter::displayName(shown.favorite.name);
    case Qt::AccessibleTextRole:
        return shown.texts().join(QStringLiteral(", "));
    case identityKeyRole:
        return shown.favorite.identityKey();
    default:
        return {};
    }
}

} // namespace tavlin
