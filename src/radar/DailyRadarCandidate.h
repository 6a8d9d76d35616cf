// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// An app proposed for the radar's review scan: a chart mover, a chart leader or a favourite.

#include "radar/DailyRadarModels.h"

namespace tavlin {

BOOST_DEFINE_ENUM_CLASS(DailyRadarCandidateReason, rising, newEntry, topChart, favorite)

struct DailyRadarCandidate {
    std::int64_t appId = 0;
    QString name;
    QString regionCode; // as the run passed it
    QString category;
    QString artworkURLString;
    QString storeURLString;
    DailyRadarCandidateReason reason = DailyRadarCandidateReason::topChart;
    std::int64_t score = 0;
    DataFreshness dataFreshness = DataFreshness::fresh;

    friend bool operator==(const DailyRadarCandidate&, const DailyRadarCandidate&) = default;
};

} // namespace tavlin
