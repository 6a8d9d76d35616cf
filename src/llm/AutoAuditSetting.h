// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// "Auto Review": whether the AI engine audits a drafted report and revises it once before it is shown.
// On unless turned off.

#include "platform/Setting.h"

namespace tavlin {

class AutoAuditSetting final : public Setting<bool> {
public:
    static inline const QString key = QStringLiteral("tavlin.ai.autoAudit");

    explicit AutoAuditSetting(Defaults& defaults)
        : Setting(defaults, key, true) {}
};

} // namespace tavlin
