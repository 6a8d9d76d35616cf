// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/office/PixelArt.h"

#include "ui/shared/office/OfficeScenePalette.h"

#include <QPainter>
#include <QPainterPath>

namespace tavlin {

namespace {

// Draws the logo tile and the agent portrait as lists of filled rectangles measured in grid cells.
// Both drawings hand their lists to paintCells, which scales them to the target, and later lists
// cover earlier ones, so the order of the calls is part of the picture.
struct Cell {
    int column;
    int row;
    int width;
    int height;
};

// On a canvas 32 wide a cell is 2, so {5, 7, 2, 2} fills a 4 by 4 square at (10, 14) from the top
// left. Rows use the width as well: cells stay square, and a canvas lower than it is wide is
// overdrawn at the bottom.
void paintCells(QPainter& painter, const QRectF& canvas, std::initializer_list<Cell> cells,
                const QColor& color) {
    const qreal unit = canvas.width() / 16;
    for (const Cell& cell : cells)
        painter.fillRect(QRectF(canvas.left() + cell.column * unit, canvas.top() + cell.row * unit,
                                cell.width * unit, cell.height * unit),
                         color);
}

} // namespace

void paintPixelMark(QPainter& painter, const QRectF& tile, bool inverted) {
    const QColor ink = resolve(OfficeColor::ink);
    // Keeps the antialiasing set here from leaking into the caller's later painting.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath ground;
    const qreal radius = tile.width() * 0.25;
    ground.addRoundedRect(tile, radius, radius);
    painter.fillPath(ground, inverted ? ink : resolve(OfficeColor::frame));
    const QColor face = inverted ? resolve(OfficeColor::inkText) : ink;
    paintCells(painter, tile, {{3, 2, 1, 3}, {12, 2, 1, 3}, {4, 4, 8, 7}, {3, 6, 10, 4}, {5, 11, 6, 2}},
               face);
    paintCells(painter, tile, {{5, 7, 2, 2}, {9, 7, 2, 2}}, inverted ? ink : QColor(Qt::white));
    painter.restore();
}

void paintPixelPortrait(QPainter& painter, const QRectF& canvas, const QColor& tieColor) {
    const QColor outline = resolve(OfficeColor::outline);
    paintCells(painter, canvas, {{0, 0, 16, 16}}, resolve(OfficeColor::frame));
    paintCells(painter, canvas,
               {{3, 1, 1, 3},
                {4, 3, 1, 2},
                {12, 1, 1, 3},
                {11, 3, 1, 2},
                {5, 3, 6, 2},
                {4, 5, 8, 6},
                {3, 6, 10, 4},
                {5, 11, 6, 2}},
               outline);
    paintCells(painter, canvas, {{5, 7, 2, 2}}, Qt::white);
    // Each pupil covers the inner upper cell of its white eye, so it must come after the white.
    paintCells(painter, canvas, {{6, 7, 1, 1}}, outline);
    paintCells(painter, canvas, {{9, 7, 2, 2}}, Qt::white);
    paintCells(painter, canvas, {{9, 7, 1, 1}}, outline);
    paintCells(painter, canvas, {{6, 14, 4, 2}}, tieColor);
}

} // namespace tavlin
