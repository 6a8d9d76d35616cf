// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/ChipStrip.h"

#include "ui/kit/Layouts.h"
#include "ui/kit/Stack.h"

namespace tavlin {

using namespace kit;

// Moves the chips into a wrapping flow. The column around it adds 16 pixels at the sides and 2
// above and below, and carries `name`.
QWidget* chipStrip(std::vector<View> chips, const QString& name) {
    return Column{{.padding = Insets::symmetric(16, 2), .name = name},
                  Flow{{.spacing = 8, .lineSpacing = 8}, std::move(chips)}}
        .build();
}

} // namespace tavlin
