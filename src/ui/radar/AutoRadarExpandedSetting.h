// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Whether the daily radar's block on the Today's Radar page shows its working surface (expanded) or its
// status card. Expanded unless folded.

#include "platform/Setting.h"

namespace tavlin {

class AutoRadarExpandedSetting final : public Setting<bool> {
public:
    static inline const QString key = QStringLiteral("tavlin.autoRadarExpanded");

    explicit AutoRadarExpandedSetting(Defaults& defaults)
        : Setting(defaults, key, true) {}
};

} // namespace tavlin
