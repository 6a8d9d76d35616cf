// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The request section's two preferences, "Concurrent Requests" and "Snapshot Time". They are stored only:
// no request, scan or upload reads them, and a stored number is taken as it is.

#include "platform/Setting.h"

namespace tavlin {

class RequestPreferenceSetting final : public Setting<qint64> {
public:
    struct Preference {
        QString key;
        qint64 fallback;
    };
    // How many requests at a time, four unless chosen.
    static inline const Preference concurrencyPreference{QStringLiteral("tavlin.request.concurrency"), 4};
    // The hour of the day for snapshots, 8 unless chosen.
    static inline const Preference snapshotHourPreference{QStringLiteral("tavlin.request.snapshotHour"), 8};

    RequestPreferenceSetting(Defaults& defaults, const Preference& preference)
        : Setting(defaults, preference.key, preference.fallback) {}
};

} // namespace tavlin
