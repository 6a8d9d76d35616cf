// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The rows of the rankings table: one per app of the chart, in the chart's order, with the columns the
// table's width leaves room for. The painted delegate reads the app, its movement, its history and
// whether it is a favourite through the roles below; the display role carries each cell's text.

#include "ranks/RankDiffEngine.h"
#include "store/RankingApp.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QImage>
#include <QSet>
#include <memory>
#include <optional>
#include <vector>

namespace tavlin {

class ImageMemoryCache;
class RemoteImageLoader;

// `count` closes the list: it is no column but the number of them, so a new column is counted by itself.
enum class RankingsColumn { rank, application, category, trend, version, rating, favorite, count };

struct RankingsColumns {
    static constexpr int count = int(RankingsColumn::count);
    // The columns present at a measured table width: all from 880, "Rating" from 520.
    static bool shown(RankingsColumn column, qreal tableWidth);
};

struct RankingsTableInput {
    std::vector<RankingApp> apps = {};
    QHash<QString, RankChange> changes = {};
    QHash<QString, std::vector<std::int64_t>> history = {};
    QSet<std::int64_t> favoriteIds = {};
    bool showsReleaseDate = false;
    friend bool operator==(const RankingsTableInput&, const RankingsTableInput&) = default;
};

class RankingsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RankingsTableModel(ImageMemoryCache& images, QObject* parent = nullptr);
    ~RankingsTableModel() override;

    void setInput(RankingsTableInput input);
    const RankingsTableInput& input() const { return input_; }
    const RankingApp& app(int row) const { return input_.apps[std::size_t(row)]; }
    std::optional<int> rowOf(const QString& appId) const;
    const RankChange* change(int row) const;
    const std::vector<std::int64_t>& history(int row) const;
    bool isFavorite(int row) const;
    // The short name of the row's app.
    const QString& displayName(int row) const { return displayNames_[std::size_t(row)]; }
    // The icon of the row, loaded the first time a row asks for it; a null image until it arrives.
    QImage icon(int row, qreal pixels);
    // Whether the row's icon failed to load, so its tile shows the empty-app symbol.
    bool iconFailed(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString cellText(int row, RankingsColumn column) const;

    ImageMemoryCache& images_;
    RankingsTableInput input_;
    std::vector<QString> displayNames_;
    QHash<QString, RemoteImageLoader*> icons_;
};

} // namespace tavlin
