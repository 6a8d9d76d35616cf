// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A decorative world map of round dots on a fixed grid of 26 rows by 60 cells, in the accent colour at
// seven scattered levels of opacity. It fills any size it is given while keeping its cells square and the
// grid centred. The same picture serves screens and PDF pages.

#include <QColor>
#include <QPointF>
#include <array>
#include <string_view>

class QPainter;
class QRectF;
class QSizeF;

namespace tavlin::DotMatrixWorldMap {

inline constexpr int rowCount = 26;
inline constexpr int columnCount = 60;
inline constexpr double dotShare = 0.62; // of a cell's side

// "#" marks a dot, "." an empty cell; row 0 is the top and a row's first character its leftmost cell.
const std::array<std::string_view, rowCount>& mask();

struct Grid {
    double cell = 0; // side of a square cell
    QPointF topLeft; // of the whole grid
};
Grid gridFor(const QSizeF& size);

// One of 0.28, 0.36, … 0.76, fixed for each cell.
double dotOpacity(int row, int column);

void paint(QPainter& painter, const QRectF& bounds, const QColor& accent);

} // namespace tavlin::DotMatrixWorldMap
