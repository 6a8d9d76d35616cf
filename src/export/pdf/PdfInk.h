// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The fixed inks of the printed reports. Paper does not follow the screen's appearance, so these are
// plain colours rather than theme roles.

#include "treasure/TreasureReport.h"

#include <QColor>

namespace tavlin::PdfInk {

// Turns 8-bit colour figures into the fixed colours the reports are painted with. Each named ink
// builds a fresh QColor through one helper, which divides the channels by 255 and takes opacity as
// a fraction from 0 to 1, so no state is shared and the functions may be called in whatever order.
// Another helper thins an existing ink, and the last function picks an ink for a report category.
inline QColor rgb(int red, int green, int blue, qreal alpha = 1) {
    return QColor::fromRgbF(red / 255.0f, green / 255.0f, blue / 255.0f, static_cast<float>(alpha));
}
// Multiplies the opacity rather than replacing it, so an ink that is already translucent stays in
// proportion: `grid()` at 0.75 thinned by 0.5 comes out at 0.375. The argument is a copy, so the
// caller's colour is unchanged.
inline QColor withAlpha(QColor colour, qreal alpha) {
    colour.setAlphaF(static_cast<float>(colour.alphaF() * alpha));
    return colour;
}

inline QColor paper() {
    return rgb(250, 250, 247);
}
inline QColor cover() {
    return rgb(11, 12, 14);
}
inline QColor coverElevated() {
    return rgb(22, 24, 27);
}
inline QColor primary() {
    return rgb(22, 24, 27);
}
inline QColor secondary() {
    return rgb(86, 93, 102);
}
inline QColor tertiary() {
    return rgb(139, 145, 153);
}
inline QColor hairline() {
    return rgb(226, 226, 220);
}
inline QColor accent() {
    return rgb(183, 240, 79);
}
inline QColor accentBright() {
    return rgb(219, 255, 156);
}
inline QColor accentDeep() {
    return rgb(74, 127, 20);
}
inline QColor coverText() {
    return rgb(242, 244, 246);
}
inline QColor coverSecondary() {
    return rgb(155, 161, 168);
}
inline QColor coverTertiary() {
    return rgb(108, 114, 122);
}
inline QColor coverHairline() {
    return rgb(255, 255, 255, 0.12);
}
inline QColor warning() {
    return rgb(242, 193, 78);
}
inline QColor danger() {
    return rgb(255, 125, 112);
}
inline QColor cobalt() {
    return rgb(91, 91, 214);
}
inline QColor tangerine() {
    return rgb(237, 116, 34);
}
inline QColor grid() {
    return rgb(226, 226, 220, 0.75);
}
inline QColor guide() {
    return rgb(86, 93, 102, 0.32);
}
inline QColor white() {
    return rgb(255, 255, 255);
}

// `noise` leaves the switch and shares the closing return, which also gives an ink to a value
// outside the enumeration.
inline QColor quadrant(TreasureQuadrant quadrant) {
    switch (quadrant) {
    case TreasureQuadrant::moat:
        return accentDeep();
    case TreasureQuadrant::bleeding:
        return rgb(184, 68, 58);
    case TreasureQuadrant::gem:
        return rgb(153, 116, 26);
    case TreasureQuadrant::noise:
        break;
    }
    return secondary();
}

} // namespace tavlin::PdfInk
