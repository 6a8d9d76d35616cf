// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A report's row of filter chips. It takes as many lines as its column needs, so that in the inspector's
// narrow column every chip is shown whole and can be pressed.

#include "ui/kit/View.h"

namespace tavlin {

// `chips` 8 pixels apart, with 16 pixels before the first and after the last of each line.
QWidget* chipStrip(std::vector<kit::View> chips, const QString& name);

} // namespace tavlin
