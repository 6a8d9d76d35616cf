/*
 * Builds the small card pieces as widgets from kit views. Capsule passes its backdrop through
 * NaturalSize, so its size rule is kept in one place.
 */
#include "ui/research/CardLabel.h"

#include "ui/kit/Backdrop.h"
#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"

#include <QWidget>

namespace tavlin {

using namespace kit;

QWidget* CardLabel::build() const {
    // The icon takes its size from the font, so both change together.
    return Row{{.spacing = 6, .align = Align::center},
               SymbolIcon{symbol, font.size, color},
               Text{text, font, color}.lines(1)}
        .build();
}

QWidget* NaturalSize::build() const {
    QWidget* widget = content.build();
    // Fixed both ways, a layout neither stretches nor shrinks it from its size hint.
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return widget;
}

QWidget* Capsule::build() const {
    return NaturalSize{Backdrop{{.fill = fill,
                                 .fillOpacity = fillOpacity,
                                 .stroke = std::nullopt,
                                 .cornerRadius = 999,
                                 .padding = Insets::symmetric(horizontal, vertical)},
                                Text{text, Typography::micro, ink}.lines(1)}}
        .build();
}

} // namespace tavlin
