// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The user's crowd-sharing switch ("Sync Server Data"), off unless turned on. While it is off the device
// neither registers with the backend nor uploads anything to it.

#include "platform/Setting.h"

namespace tavlin {

class CrowdShareSetting final : public Setting<bool> {
public:
    static inline const QString key = QStringLiteral("tavlin.crowdshare.enabled");

    explicit CrowdShareSetting(Defaults& defaults)
        : Setting(defaults, key, false) {}

    bool isEnabled() const { return value(); }
};

} // namespace tavlin
