// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The program's colours as roles with a light and a dark value, resolved each time they are drawn.
//
//   painter.setPen(resolve(Color::textSecondary, appearance));

#include "graphics/Appearance.h"

#include <QColor>
#include <QLinearGradient>
#include <QRectF>

namespace tavlin {

enum class Color {
    background,
    surface,
    surfaceElevated,
    stroke,
    header,
    canvas,
    sidebar,
    card,
    inset,
    inspector,
    cardStroke,
    chip,
    textPrimary,
    textSecondary,
    textTertiary,
    accent,
    accentFill,
    accentBright,
    accentSoft,
    onAccent,
    highlight,
    warning,
    danger,
    dangerSoft,
    trendUp,
    trendDown,
    newEntry,
    amber,
    glass,
    glassStroke,
    darkCard,
    darkCardElevated,
    darkCardStroke,
    onDarkPrimary,
    onDarkSecondary,
    onDarkTertiary,
    heatTop,
    heatHigh,
    heatMid,
    heatLow,
    porcelain,
    porcelainShadow,
    porcelainEdge,
    rose,
    cobalt,
    tangerine,
    // The desktop's primary label colour, which follows the appearance like the others.
    label,
};

QColor resolve(Color role, Appearance appearance);
// The same colour at `opacity` times its own alpha.
QColor resolve(Color role, Appearance appearance, qreal opacity);

enum class Gradient { accent, accentSoft, card, cardStroke, iconTile };

// Runs from the top-leading to the bottom-trailing corner of `rect`, stops evenly spaced.
QLinearGradient resolve(Gradient role, Appearance appearance, const QRectF& rect,
                        Qt::LayoutDirection direction = Qt::LeftToRight);

} // namespace tavlin
