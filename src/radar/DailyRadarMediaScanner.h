// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The launch-media stage of a run: launches whose words name an app or topic the chart and review stages
// found become media findings that point at the finding they matched. At most 4.

#include "core/Task.h"
#include "radar/DailyRadarModels.h"
#include "research/model/MissionLaunchDigest.h"

#include <functional>
#include <stop_token>

namespace tavlin {

struct DailyRadarMediaOutcome {
    std::vector<DailyRadarFinding> findings;
    std::vector<QString> sources; // "media:hn", "media:ph", ascending
};

class DailyRadarMediaScanner {
public:
    static constexpr std::size_t findingCap = 4;
    // The launch radar's current digest; it never fails.
    using DigestSource = std::function<Task<MissionLaunchDigest>(std::stop_token)>;

    explicit DailyRadarMediaScanner(DigestSource digest)
        : digest_(std::move(digest)) {}

    Task<DailyRadarMediaOutcome> scan(QString regionCode, std::vector<DailyRadarFinding> existing,
                                      RadarPreference preference, std::stop_token token) const;

    // The findings for a digest already at hand.
    static DailyRadarMediaOutcome match(const MissionLaunchDigest& digest, const QString& regionCode,
                                        const std::vector<DailyRadarFinding>& existing,
                                        const RadarPreference& preference);

private:
    DigestSource digest_;
};

} // namespace tavlin
