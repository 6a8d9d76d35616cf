// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The saved favourites as rows of a list, newest first. Setting new rows updates in place what changed: a
// new rank reading repaints its row, and the refresh flag repaints only the rows still waiting for one, so
// a list of hundreds of favourites is never built again while ranks come in. Icons load the first time a
// row is painted and are kept in the icon cache under the app's id.

#include "ui/favorites/FavoritesRow.h"

#include <QAbstractListModel>
#include <QHash>
#include <vector>

namespace tavlin {

class ImageMemoryCache;
class RemoteImageLoader;

class FavoritesListModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int identityKeyRole = Qt::UserRole + 1;

    explicit FavoritesListModel(ImageMemoryCache& images, QObject* parent = nullptr);

    void setRows(std::vector<FavoritesRow> rows);
    const FavoritesRow& row(int index) const { return rows_[std::size_t(index)]; }
    const std::vector<FavoritesRow>& rows() const { return rows_; }
    // Some row shows the progress indicator.
    bool hasWaitingRows() const;
    // The row's icon, loaded the first time it is asked for (and kept on disk under the app's icon name); a
    // null image until it arrives.
    QImage icon(int index, qreal pixels);
    // Whether loading the row's icon failed.
    bool iconFailed(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    static bool sameContent(const FavoritesRow& a, const FavoritesRow& b);

    ImageMemoryCache& images_;
    std::vector<FavoritesRow> rows_;
    QHash<std::int64_t, RemoteImageLoader*> icons_; // by app id
};

} // namespace tavlin
