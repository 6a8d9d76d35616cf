// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/FormRow.h"

#include "ui/kit/Stack.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"

namespace tavlin::kit {

// Composes a settings row from the kit's own pieces, working from the inside out: the title with
// its note, then the symbol beside them, then the control. Without a note the title is held to one
// line.
QWidget* FormRow::build() const {
    const View title = note_.isEmpty() ? View(Text{title_, Font::body}.lines(1))
                                       : View(Column{{.spacing = 2},
                                                     Text{title_, Font::body},
                                                     Text{note_, Font::caption, Color::textTertiary}});
    const View label = symbol_ ? View(Row{{.spacing = 8, .align = Align::center},
                                          SymbolIcon{*symbol_, 14, Color::textSecondary},
                                          title})
                               : title;
    // The stretch takes up the spare width between label and control, which pushes the control to
    // the trailing edge.
    return Row{{.spacing = 12, .align = Align::center, .padding = Insets::symmetric(0, 6)},
               label,
               Stretch{},
               control_}
        .build();
}

} // namespace tavlin::kit
