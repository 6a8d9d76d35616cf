// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/map/DotMatrixWorldMap.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace tavlin::DotMatrixWorldMap {

// Paints the dots by walking a fixed table of character rows and putting one ellipse at each "#".
// paint asks gridFor how large a cell may be and where the centred grid begins, then takes the
// rows from mask and each dot's strength from dotOpacity. Nothing is kept between calls, so equal
// bounds and accent give the same dots. The row views point at string literals, so they stay valid
// for the whole run.
const std::array<std::string_view, rowCount>& mask() {
    static constexpr std::array<std::string_view, rowCount> rows = {
        ".........##.###....#######.............#....#####....#......",
        ".###.....##.#.###...#####........#.......################...",
        "#################...##...##....#############################",
        ".##..########...#.............##..######################....",
        "......#############........##.#.#####################...#...",
        ".......##########..#.........#########################......",
        "........#########............#..##..################.#......",
        "........########...........##.....###############...........",
        ".........######.............###....###############.#........",
        "..........##...............##########.############..........",
        "...........#..............#########.###..########...........",
        "...........###............#############...#..##.............",
        "..............#...........##########......#....#............",
        "................###........###########............#.........",
        "...............#####...........######...........#...........",
        "...............#######.........#####..........#.##..#.......",
        "...............########........#####............#....##.#...",
        "................######.........#####.#.............#.#......",
        ".................#####.........####...............####......",
        ".................####..........####..............######.....",
        ".................###............##...............######.....",
        ".................###............#................#...##.....",
        "................##..........................................",
        "................##..........................................",
        "................#...........................................",
        "............................................................",
    };
    return rows;
}

// The tighter side sets the cell and the other side's spare room is halved: 640 by 260 gives
// min(10, 10.67) = 10 and a grid starting at (20, 0). A size that is not finite gives a zero cell,
// and a negative one is held to zero; paint draws nothing for either.
Grid gridFor(const QSizeF& size) {
    if (!std::isfinite(size.width()) || !std::isfinite(size.height()))
        return {};
    const double cell = std::max(0.0, std::min(size.height() / rowCount, size.width() / columnCount));
    return Grid{cell,
                QPointF((size.width() - cell * columnCount) / 2, (size.height() - cell * rowCount) / 2)};
}

// The remainder moves on by 5 for a step right and by 2 for a step down, modulo 7, so neighbours
// differ without any random state. Row 0, column 9 gives 171 % 7 = 3, hence 0.52.
double dotOpacity(int row, int column) {
    return ((37 * row + 19 * column) % 7) * 0.08 + 0.28;
}

void paint(QPainter& painter, const QRectF& bounds, const QColor& accent) {
    const Grid grid = gridFor(bounds.size());
    // Leaving before save() keeps save and restore paired.
    if (!(grid.cell > 0))
        return;
    const double diameter = grid.cell * dotShare;
    // Centres the dot in its cell: a cell of 10 holds a dot of 6.2 with 1.9 free on each side.
    const double inset = (grid.cell - diameter) / 2;
    const QPointF origin = bounds.topLeft() + grid.topLeft;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < rowCount; ++row) {
        const std::string_view cells = mask()[row];
        for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
            if (cells[column] != '#')
                continue;
            QColor dot = accent;
            // Multiplied by the accent's own alpha, so a translucent accent stays translucent.
            dot.setAlphaF(static_cast<float>(accent.alphaF() * dotOpacity(row, column)));
            painter.setBrush(dot);
            painter.drawEllipse(QRectF(origin.x() + column * grid.cell + inset,
                                       origin.y() + row * grid.cell + inset, diameter, diameter));
        }
    }
    painter.restore();
}

} // namespace tavlin::DotMatrixWorldMap
