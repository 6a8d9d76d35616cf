// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// "Global Rank Distribution": the storefronts where an app is ranked as a grid of chips coloured by how
// high it ranks there, under a decorative world map and the colour legend, with a footer that follows a
// running scan and offers "Scan All". All of it follows the rank board; the chips are painted in one
// widget, so a full catalogue of chips costs one widget.

#include "graphics/Palette.h"
#include "ui/detail/AppDetailRankViewModel.h"
#include "ui/kit/View.h"

#include <QWidget>
#include <functional>

namespace tavlin {

namespace kit {
template <class T>
class Bound;
}

// The band of a rank: top (1-10), high (11-50), mid (51-100), low (above 100).
Color rankBandColor(int rank);
// The chip's border opacity: 0.55 up to rank 50, 0.28 above.
qreal rankBandBorderOpacity(int rank);

// The chips, four to a row, best rank first; a click or Enter on one chooses its storefront.
class RankHeatGrid : public QWidget {
    Q_OBJECT
public:
    explicit RankHeatGrid(QWidget* parent = nullptr);
    void setRows(std::vector<AppDetailRankViewModel::Row> rows);
    const std::vector<AppDetailRankViewModel::Row>& rows() const { return rows_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

    static constexpr int columns = 4;
    static constexpr int chipHeight = 38;
    static constexpr int spacing = 8;

Q_SIGNALS:
    void selected(const tavlin::StoreRegion& region);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRectF chipRect(int index) const;
    int chipAt(QPointF point) const;

    std::vector<AppDetailRankViewModel::Row> rows_;
    int focused_ = 0;
};

class AppInspectorHeatMap : public QWidget {
    Q_OBJECT
public:
    AppInspectorHeatMap(AppDetailRankViewModel& model, int totalCount, std::function<void()> onScanAll,
                        std::function<void(const StoreRegion&)> onSelect, QWidget* parent = nullptr);

private:
    struct Snapshot {
        std::vector<AppDetailRankViewModel::Row> rows;
        int scanned = 0;
        bool loading = false;
        bool loadingMore = false;
        bool expanded = false;
        std::optional<QString> error;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    Snapshot snapshot() const;
    kit::View chips(const Snapshot& state) const;
    kit::View footer(const Snapshot& state) const;

    AppDetailRankViewModel& model_;
    int totalCount_;
    std::function<void()> onScanAll_;
    RankHeatGrid* grid_;
};

} // namespace tavlin
