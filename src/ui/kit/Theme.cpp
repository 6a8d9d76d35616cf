// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/Theme.h"

#include "ui/kit/KitStyle.h"

#include <QApplication>
#include <QWidget>

namespace tavlin::kit {

// Judged from the palette's window colour, so a widget with its own palette can differ from the
// application. Lightness runs from 0 to 255: 127 is dark, 128 light. Without a widget the
// application's palette decides.
Appearance appearanceOf(const QWidget* widget) {
    const QPalette palette = widget ? widget->palette() : QApplication::palette();
    return palette.color(QPalette::Window).lightness() < 128 ? Appearance::dark : Appearance::light;
}

// Resolved at each call: a colour kept by the caller goes stale when the palette changes.
QColor color(const QWidget* widget, Color role, qreal opacity) {
    return resolve(role, appearanceOf(widget), opacity);
}

QLinearGradient gradient(const QWidget* widget, Gradient role, const QRectF& rect) {
    return resolve(role, appearanceOf(widget), rect, widget ? widget->layoutDirection() : Qt::LeftToRight);
}

// Built from the appearance passed in, not the current one, so it can be compared or installed
// before it applies.
QPalette paletteFor(Appearance appearance) {
    const auto c = [appearance](Color role, qreal opacity = 1.0) {
        return resolve(role, appearance, opacity);
    };
    QPalette palette;
    // appearanceOf reads this colour back, so the canvas must stay on its appearance's side of
    // 128; otherwise every role would resolve for the other appearance.
    palette.setColor(QPalette::Window, c(Color::canvas));
    palette.setColor(QPalette::WindowText, c(Color::textPrimary));
    palette.setColor(QPalette::Base, c(Color::inset));
    palette.setColor(QPalette::AlternateBase, c(Color::surface));
    palette.setColor(QPalette::Text, c(Color::textPrimary));
    palette.setColor(QPalette::PlaceholderText, c(Color::textTertiary));
    palette.setColor(QPalette::Button, c(Color::chip));
    palette.setColor(QPalette::ButtonText, c(Color::textPrimary));
    palette.setColor(QPalette::BrightText, c(Color::onAccent));
    palette.setColor(QPalette::Highlight, c(Color::accentFill));
    palette.setColor(QPalette::HighlightedText, c(Color::onAccent));
    palette.setColor(QPalette::Link, c(Color::accent));
    palette.setColor(QPalette::ToolTipBase, c(Color::surfaceElevated));
    palette.setColor(QPalette::ToolTipText, c(Color::textPrimary));
    palette.setColor(QPalette::Light, c(Color::surfaceElevated));
    palette.setColor(QPalette::Midlight, c(Color::stroke));
    palette.setColor(QPalette::Mid, c(Color::stroke));
    palette.setColor(QPalette::Dark, c(Color::stroke));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0, appearance == Appearance::dark ? 160 : 40));
    // Must follow the general assignments: setColor without a group writes all groups, and would
    // overwrite these disabled colours.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, c(Color::textTertiary));
    return palette;
}

// The style goes in before applyAppearance, which checks for it. A KitStyle already in place is
// kept on a repeated call, and QApplication owns the new one.
void installTheme(Appearance appearance) {
    if (!qobject_cast<KitStyle*>(QApplication::style()))
        QApplication::setStyle(new KitStyle);
    QApplication::setFont(toQFont(Font::body));
    applyAppearance(appearance);
}

// Setting an application palette sends change events to widgets, which drop layouts and repaint,
// so nothing is done when style and palette already match. The full palette comparison comes last,
// as it builds a palette.
void applyAppearance(Appearance appearance) {
    if (appearanceOf(nullptr) == appearance && qobject_cast<KitStyle*>(QApplication::style()) &&
        QApplication::palette() == paletteFor(appearance))
        return;
    QApplication::setPalette(paletteFor(appearance));
}

} // namespace tavlin::kit
