// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Roles resolved for the appearance a widget is drawn in. The appearance is carried by the widget's
// palette, which the kit's style sets for the whole program, so switching it repaints every widget with
// the other values without rebuilding one.

#include "graphics/Palette.h"
#include "graphics/Typography.h"

#include <QPalette>

class QWidget;

namespace tavlin::kit {

Appearance appearanceOf(const QWidget* widget);
QColor color(const QWidget* widget, Color role, qreal opacity = 1.0);
QLinearGradient gradient(const QWidget* widget, Gradient role, const QRectF& rect);

// The palette stock controls take in `appearance`.
QPalette paletteFor(Appearance appearance);
// Installs the kit's style and `appearance` for the whole program.
void installTheme(Appearance appearance);
void applyAppearance(Appearance appearance);

} // namespace tavlin::kit
