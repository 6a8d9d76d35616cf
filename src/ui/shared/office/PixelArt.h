// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The office's two pixel drawings on a 16 by 16 grid whose cell is the width over 16: the horned logo
// tile of the office header and an agent's head-and-tie portrait for its badge.

#include <QColor>
#include <QRectF>

class QPainter;

namespace tavlin {

// Inverted: a light head on dark ground with dark eyes; otherwise a dark head on light ground.
void paintPixelMark(QPainter& painter, const QRectF& tile, bool inverted);
void paintPixelPortrait(QPainter& painter, const QRectF& canvas, const QColor& tieColor);

} // namespace tavlin
