// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// How many days of rank history are kept: 1 through 3650, 90 until the backend's configuration names
// another. The last one applied is kept, so a longer history survives a restart; a stored number outside
// the range reads as 90.

#include "core/Numbers.h"
#include "platform/Setting.h"

namespace tavlin {

class RankHistoryRetentionSetting final : public Setting<qint64> {
public:
    static inline const QString key = QStringLiteral("tavlin.rankHistoryDays");
    static constexpr qint64 minimumDays = 1;
    static constexpr qint64 maximumDays = 3650;

    explicit RankHistoryRetentionSetting(Defaults& defaults)
        : Setting(defaults, key, 90, [](const qint64& days) { return days == clamped(days); }) {}

    static constexpr qint64 clamped(qint64 days) { return clampTo(days, minimumDays, maximumDays); }
};

} // namespace tavlin
