#include "ui/kit/FormRow.h"

#include "ui/kit/Stack.h"
#include "ui/kit/Text.h"

namespace tavlin::kit {

QWidget* FormRow::build() const {
    const View label = note_.isEmpty() ? View(Text{title_, Typography::rowTitle.weighted(QFont::Medium)})
                                       : View(Column{{.spacing = 2},
                                                     Text{title_, Font::callout.weighted(QFont::Medium)},
                                                     Text{note_, Font::caption, Color::textTertiary}});
    return Row{{.spacing = 12, .align = Align::center, .padding = Insets::symmetric(0, 6)}, label, control_}
        .build();
}

} // namespace tavlin::kit
