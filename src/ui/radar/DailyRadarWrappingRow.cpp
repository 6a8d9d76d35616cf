// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/DailyRadarWrappingRow.h"

#include "ui/kit/Layouts.h"
#include "ui/kit/Stack.h"

namespace tavlin {

using namespace kit;

// Builds the candidate layouts from widest to narrowest and lets FirstThatFits choose among them,
// so their order decides the result. Up to one item needs no choice, and two items skip the pairs
// layout because it would equal the single line.
QWidget* DailyRadarWrappingRow::build() const {
    const auto line = [this](std::size_t from, std::size_t count) {
        // The end is clamped to the list: five items in pairs start at 0, 2 and 4, and the last
        // line holds one.
        std::vector<View> items(items_.begin() + std::ptrdiff_t(from),
                                items_.begin() + std::ptrdiff_t(std::min(items_.size(), from + count)));
        // Items sit at their natural width at the leading edge of the line.
        items.emplace_back(Stretch{});
        return View(Row{{.spacing = options_.spacing, .align = Align::center}, std::move(items)});
    };
    const auto lines = [&](std::size_t perLine) {
        std::vector<View> rows;
        for (std::size_t from = 0; from < items_.size(); from += perLine)
            rows.push_back(line(from, perLine));
        return View(Column{{.spacing = options_.lineSpacing, .align = Align::fill}, std::move(rows)});
    };
    if (items_.size() <= 1)
        return lines(1).build();
    if (items_.size() == 2)
        return FirstThatFits{line(0, 2), lines(1)}.build();
    return FirstThatFits{line(0, items_.size()), lines(2), lines(1)}.build();
}

} // namespace tavlin
