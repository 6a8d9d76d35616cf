// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A long list of apps (search results, a developer's apps) as one view with a `RankingRow` painted per
// app: icon, short name, developer, the category chip and a star for favourites. Rows are painted only when
// in view, and an icon is asked for only when its row is painted. Enter or a click chooses a row.

#include "core/TaskScope.h"
#include "store/RankingApp.h"
#include "ui/shared/RankingRow.h"

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QListView>
#include <QSet>
#include <functional>

namespace tavlin {

class ImageMemoryCache;

class AppRowListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit AppRowListModel(ImageMemoryCache& cache, QObject* parent = nullptr);

    void setApps(std::vector<RankingApp> apps);
    void setFavoriteIds(QSet<std::int64_t> ids);
    const std::vector<RankingApp>& apps() const { return apps_; }
    bool isFavorite(int row) const;
    // The icon when it has arrived; otherwise starts its download, once.
    QImage icon(int row, int pixels) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    ImageMemoryCache& cache_;
    std::vector<RankingApp> apps_;
    QSet<std::int64_t> favoriteIds_;
    mutable QHash<QString, QImage> icons_;
    mutable QSet<QString> asked_;
    mutable TaskScope loads_;
};

class AppRowList : public QListView {
    Q_OBJECT
public:
    explicit AppRowList(ImageMemoryCache& cache, QWidget* parent = nullptr);
    AppRowListModel& rows() const { return *model_; }
    static constexpr int rowHeight = RankingRow::height;
    // The field the list's results come from: Up on the first row goes back to it.
    void setFieldAbove(QWidget* field) { fieldAbove_ = field; }

Q_SIGNALS:
    void chosen(const tavlin::RankingApp& app);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    AppRowListModel* model_;
    QWidget* fieldAbove_ = nullptr;
};

} // namespace tavlin
