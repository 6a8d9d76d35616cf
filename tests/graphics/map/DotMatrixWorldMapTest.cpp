// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/map/DotMatrixWorldMap.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <gtest/gtest.h>
#include <numeric>
#include <set>

using namespace tavlin;
namespace map = tavlin::DotMatrixWorldMap;

// Checks the dotted world map from its data to its pixels: the mask of rows marked with '#', the
// opacity for each cell, the square grid fitted into an area, and the painting that combines them.
// The pixel test relies on the others' values, such as the dot in row 0, column 9 and its opacity
// of 0.52.
TEST(DotMatrixWorldMap, MaskHoldsItsDotsOnAFixedGrid) {
    const auto& rows = map::mask();
    // Checks the width of each row in the same pass that counts the dots.
    const int dots = std::accumulate(rows.begin(), rows.end(), 0, [](int sum, std::string_view row) {
        EXPECT_EQ(row.size(), size_t(map::columnCount));
        return sum + static_cast<int>(std::count(row.begin(), row.end(), '#'));
    });
    EXPECT_EQ(dots, 489);
    EXPECT_EQ(rows[22], rows[23]);
    EXPECT_EQ(rows[25].find('#'), std::string_view::npos);
    EXPECT_EQ(rows[0].find('#'), 9u);
}

TEST(DotMatrixWorldMap, OpacityTakesSevenFixedLevels) {
    EXPECT_DOUBLE_EQ(map::dotOpacity(0, 9), 0.52);
    EXPECT_DOUBLE_EQ(map::dotOpacity(2, 0), 0.60);
    // Opacities are compared as whole hundredths, so tiny floating-point differences do not count
    // as separate levels.
    std::set<long> levels;
    for (int row = 0; row < map::rowCount; ++row)
        for (int column = 0; column < map::columnCount; ++column)
            levels.insert(std::lround(map::dotOpacity(row, column) * 100));
    EXPECT_EQ(levels, (std::set<long>{28, 36, 44, 52, 60, 68, 76}));
}

TEST(DotMatrixWorldMap, GridStaysSquareAndCentred) {
    struct Case {
        QSizeF size;
        double cell;
        QPointF topLeft;
    };
    // The cell is the smaller of width / 60 and height / 26. For 1200 x 260 that is min(20, 10) =
    // 10, so the map is 600 wide and leaves 300 on each side; for 600 x 1000 it is 260 high and
    // starts at (1000 - 260) / 2 = 370.
    const std::vector<Case> cases = {
        {{1200, 260}, 10, {300, 0}}, // wide: the height fills, equal margins left and right
        {{600, 1000}, 10, {0, 370}}, // tall: the width fills, centred vertically
        {{600, 260}, 10, {0, 0}},
        {{0, 0}, 0, {0, 0}},
    };
    for (const auto& [size, cell, topLeft] : cases) {
        const map::Grid grid = map::gridFor(size);
        EXPECT_DOUBLE_EQ(grid.cell, cell);
        EXPECT_EQ(grid.topLeft, topLeft);
    }
    // A NaN side gives an empty grid instead of spreading into the coordinates.
    EXPECT_EQ(map::gridFor({std::nan(""), 100}).cell, 0);
}

TEST(DotMatrixWorldMap, DrawsDotsOnlyWhereTheMaskHasThem) {
    // At 600 x 260 each cell is 10 pixels wide and the grid starts at the origin, so the centre of
    // row 0, column 9 is pixel (95, 5).
    QImage canvas(600, 260, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    map::paint(painter, QRectF(0, 0, 600, 260), QColor(0x5A8C0C));
    painter.end();
    // Cell (0, 9) is a dot at opacity 0.52; cell (0, 0) is empty.
    EXPECT_NEAR(canvas.pixelColor(95, 5).alphaF(), 0.52, 0.02);
    EXPECT_EQ(canvas.pixelColor(5, 5).alpha(), 0);
    // A dot is smaller than its cell: the cell's corner stays clear.
    EXPECT_EQ(canvas.pixelColor(90, 0).alpha(), 0);

    QImage empty(10, 10, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    QPainter nothing(&empty);
    // An empty area has cells of size 0, and nothing may be drawn.
    map::paint(nothing, QRectF(0, 0, 0, 0), Qt::green);
    nothing.end();
    EXPECT_EQ(empty.pixelColor(0, 0).alpha(), 0);
}
