// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/kit/FormSection.h"

#include "ui/kit/Pressable.h"
#include "ui/kit/Stack.h"
#include "ui/kit/Surface.h"
#include "ui/kit/SymbolView.h"
#include "ui/kit/Text.h"
#include "ui/kit/Theme.h"

#include <QPainter>

namespace tavlin::kit {

namespace {

// Assembles a settings group as one column: the header text if there is any, a card holding the
// rows, then a small column of footer lines if there are any. The separators are one-pixel-high
// widgets that join the card's column as entries beside the rows. FormLink builds such a row,
// wrapping its content and a chevron in a single Pressable.
class Hairline final : public QWidget {
public:
    Hairline() { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), color(this, Color::stroke, 0.7));
    }
};

} // namespace

QWidget* FormSection::build() const {
    std::vector<View> lines;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // A separator goes before each row but the first, so three rows give five entries and a
        // single row gives no line at all.
        if (i > 0)
            lines.emplace_back(View(new Hairline));
        lines.push_back(rows_[i]);
    }
    std::vector<View> parts;
    if (!parts_.header.isEmpty())
        parts.emplace_back(
            Text{parts_.header, Font::eyebrow, Color::textTertiary}.lines(1).uppercase().tracking(0.6));
    parts.emplace_back(
        Card{{.flat = true, .padding = Insets::symmetric(14, 4)}, Column{{.spacing = 0}, std::move(lines)}});
    // An empty list adds no column, so no spacing of 6 is left hanging below the card.
    if (!parts_.footer.isEmpty()) {
        std::vector<View> notes;
        for (const QString& line : parts_.footer)
            notes.emplace_back(Text{line, Font::caption, Color::textTertiary});
        parts.emplace_back(
            Column{{.spacing = 4, .padding = {.leading = 4, .trailing = 4}}, std::move(notes)});
    }
    return Column{{.spacing = 6, .name = parts_.name}, std::move(parts)}.build();
}

QWidget* FormLink::build() const {
    return Pressable{Row{{.spacing = 8, .align = Align::center, .padding = Insets::symmetric(0, 8)},
                         content,
                         Spacer{8},
                         SymbolIcon{"chevron.right", 11, Color::textTertiary}},
                     action, accessibleName}
        .build();
}

} // namespace tavlin::kit
