// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// An app's recent chart positions as a small smoothed line over a fading area, coloured by whether the
// app climbed, fell or ended where it began; a dash when there are fewer than two positions.
//
//   RankSparkline{history.value(app.appId)}

#include "graphics/Appearance.h"
#include "graphics/Palette.h"

#include <QPainterPath>
#include <QWidget>
#include <cstdint>
#include <vector>

class QPainter;

namespace tavlin {

// From the first and the last rank of the whole history only: climbed (last < first), fell, or neither.
Color sparklineColor(const std::vector<std::int64_t>& ranks);
// The smoothed curve through the points of `ranks` (better ranks higher) fitted into `plot`, from the first
// rank to the last; a history with more ranks than `plot` has pixel columns is thinned to one rank a
// column. Empty for fewer than two ranks.
QPainterPath sparklinePath(const std::vector<std::int64_t>& ranks, const QRectF& plot);
// The sparkline, or the dash, in `rect` (22 high in the table).
void paintRankSparkline(QPainter& painter, const QRectF& rect, const std::vector<std::int64_t>& ranks,
                        Appearance appearance);

class RankSparklineView : public QWidget {
    Q_OBJECT
public:
    explicit RankSparklineView(std::vector<std::int64_t> ranks, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {120, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::int64_t> ranks_;
};

struct RankSparkline {
    std::vector<std::int64_t> ranks;
    QWidget* build() const { return new RankSparklineView(ranks); }
};

} // namespace tavlin
