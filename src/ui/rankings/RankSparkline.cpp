// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/rankings/RankSparkline.h"

#include "graphics/Typography.h"
#include "graphics/images/PaintingCache.h"
#include "ui/kit/Theme.h"
#include "ui/shared/CachedFont.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tavlin {
namespace {

// Turns a rank history into a small trend picture. Painting first picks a colour from the two ends
// of the history; fewer than two ranks then give a dash, and longer histories go through the
// painting cache, whose callback builds the path and draws the fade and the line. The path is made
// in steps: thin the ranks to the plot's width, scale them to points, then join the points with
// cubic pieces. The widget only holds the ranks and forwards its paint event to the same free
// function that other painters can call.
constexpr qreal lineWidth = 1.6;
constexpr qreal plotInset = 2;

// The positions the line draws: the whole history, or, when it has more positions than the plot has pixel
// columns, one position for each column, spread evenly from the first position to the last.
std::vector<std::int64_t> drawn(const std::vector<std::int64_t>& ranks, const QRectF& plot) {
    // At least two columns, even for a plot of zero or negative width, so the division by `columns
    // - 1` below stays defined and both ends of the history survive.
    const std::size_t columns =
        std::max<std::size_t>(2, std::size_t(std::max(0.0, std::floor(plot.width()))));
    if (ranks.size() <= columns)
        return ranks;
    std::vector<std::int64_t> thinned;
    thinned.reserve(columns);
    const std::size_t last = ranks.size() - 1;
    // Adding half the divisor rounds to the nearest index instead of down. Eight ranks in four
    // columns give last = 7 and the indices 0, 2, 5 and 7, so the first and last ranks are kept.
    for (std::size_t column = 0; column < columns; ++column)
        thinned.push_back(ranks[(column * last + (columns - 1) / 2) / (columns - 1)]);
    return thinned;
}

// Needs at least two ranks: an empty list has no minimum to read, and a single one would divide by
// `count - 1` = 0. The scale comes from the ranks passed in, so after thinning it spans only the
// ranks that are drawn. Ranks 5, 1, 3 get the height fractions 1, 0 and 0.5; equal ranks all get
// 0.5, a flat line in the middle.
std::vector<QPointF> pointsIn(const std::vector<std::int64_t>& ranks, const QRectF& plot) {
    const std::size_t count = ranks.size();
    const auto [low, high] = std::minmax_element(ranks.begin(), ranks.end());
    const double span = double(*high) - double(*low);
    std::vector<QPointF> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Rank 1 is the top: the best rank of the history is drawn at the plot's top edge.
        const double fraction = span > 0 ? (double(ranks[i]) - double(*low)) / span : 0.5;
        points.emplace_back(plot.left() + plot.width() * double(i) / double(count - 1),
                            plot.top() + plot.height() * fraction);
    }
    return points;
}

} // namespace

// Ranks between the ends don't count: 9, 3, 9 is neutral although the app climbed on the way.
Color sparklineColor(const std::vector<std::int64_t>& ranks) {
    if (ranks.size() < 2 || ranks.back() == ranks.front())
        return Color::textTertiary;
    return ranks.back() < ranks.front() ? Color::trendUp : Color::trendDown;
}

QPainterPath sparklinePath(const std::vector<std::int64_t>& ranks, const QRectF& plot) {
    QPainterPath path;
    if (ranks.size() < 2)
        return path;
    const std::vector<QPointF> points = pointsIn(drawn(ranks, plot), plot);
    path.moveTo(points.front());
    // Catmull-Rom through every point, as cubic pieces, with tension 0.5.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // The end pieces have no neighbour on one side, so the end point stands in for it.
        const QPointF before = points[i == 0 ? 0 : i - 1];
        const QPointF from = points[i];
        const QPointF to = points[i + 1];
        const QPointF after = points[std::min(i + 2, points.size() - 1)];
        QPointF first = from + (to - before) / 6.0;
        // With y values 20, 0, 10 and the plot's top at 0, the piece leaving the middle point
        // would get a control y of 0 + (10 - 20) / 6 = -1.67, which is raised to 0. A cubic piece
        // stays within the hull of its four points, so clamping the controls is enough. The plot's
        // top must not lie below its bottom, as `std::clamp` requires.
        QPointF second = to - (after - from) / 6.0;
        // Keep the control points inside the plot so the curve never overshoots the row.
        first.setY(std::clamp(first.y(), plot.top(), plot.bottom()));
        second.setY(std::clamp(second.y(), plot.top(), plot.bottom()));
        path.cubicTo(first, second, to);
    }
    return path;
}

namespace {

void paintLineAndFade(QPainter& painter, const QRectF& rect, const std::vector<std::int64_t>& ranks,
                      const QColor& tint) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the pen's width and round caps, which reach beyond the path
    // itself.
    const QRectF plot = rect.adjusted(lineWidth, plotInset, -lineWidth, -plotInset);
    const QPainterPath line = sparklinePath(ranks, plot);
    QPainterPath area = line;
    // The area follows the curve, then drops to the bottom of `rect`, below the plot, so the fade
    // runs out at the edge of the row.
    area.lineTo(plot.right(), rect.bottom());
    area.lineTo(plot.left(), rect.bottom());
    area.closeSubpath();
    QLinearGradient fade(rect.topLeft(), rect.bottomLeft());
    QColor top = tint;
    top.setAlphaF(0.22f * tint.alphaF());
    QColor bottom = tint;
    bottom.setAlphaF(0);
    fade.setColorAt(0, top);
    fade.setColorAt(1, bottom);
    painter.fillPath(area, fade);
    painter.setPen(QPen(tint, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(line);
    painter.restore();
}

// Holds what the picture depends on besides its box: the tint, which already reflects the
// appearance, and every rank. Ranks 3, 1 in opaque black give "sparkline|ff000000,3,1"; the commas
// keep 1, 23 apart from 12, 3.
QString pictureKey(const std::vector<std::int64_t>& ranks, const QColor& tint) {
    QString key = QStringLiteral("sparkline|") + QString::number(tint.rgba(), 16);
    for (const std::int64_t rank : ranks)
        key += QLatin1Char(',') + QString::number(rank);
    return key;
}

} // namespace

void paintRankSparkline(QPainter& painter, const QRectF& rect, const std::vector<std::int64_t>& ranks,
                        Appearance appearance) {
    const QColor tint = resolve(sparklineColor(ranks), appearance);
    if (ranks.size() < 2) {
        painter.save();
        painter.setFont(cachedFont(Font::digit).font());
        painter.setPen(resolve(Color::textTertiary, appearance));
        painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("–"));
        painter.restore();
        return;
    }
    // The callback captures `ranks` and `tint` by reference, so it must run before this function
    // returns.
    PaintingCache::ofThisThread().draw(
        painter, rect, pictureKey(ranks, tint),
        [&](QPainter& picture, const QRectF& box) { paintLineAndFade(picture, box, ranks, tint); });
}

RankSparklineView::RankSparklineView(std::vector<std::int64_t> ranks, QWidget* parent)
    : QWidget(parent)
    , ranks_(std::move(ranks)) {
    setFixedHeight(22);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RankSparklineView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintRankSparkline(painter, rect(), ranks_, kit::appearanceOf(this));
}

} // namespace tavlin
