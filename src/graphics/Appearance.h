// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The two appearances every colour is drawn in.

namespace tavlin {

enum class Appearance { light, dark };

} // namespace tavlin
