// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "backend/CrowdShareSetting.h"

#include "platform/Defaults.h"

namespace tavlin::CrowdShareSetting {

// Reads the switch from the stored defaults; a value that is absent counts as off.
bool isEnabled(const Defaults& defaults) {
    return defaults.boolean(key).value_or(false);
}

} // namespace tavlin::CrowdShareSetting
