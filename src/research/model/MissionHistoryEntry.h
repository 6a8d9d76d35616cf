// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// One research mission that ended with a report, as the history keeps it, and the value that opens a
// saved report in the reports library.

#include "research/model/MissionCluster.h"
#include "research/model/MissionCompetitor.h"
#include "research/model/MissionLandscape.h"
#include "research/model/MissionLaunchDigest.h"
#include "research/model/MissionMetadataDigest.h"
#include "research/model/MissionReport.h"
#include "treasure/TreasureReport.h"

#include <QDateTime>
#include <QUuid>
#include <variant>

namespace tavlin {

struct MissionHistoryEntry {
    QUuid id;
    QDateTime savedAt;
    QString prompt;
    QString regionCode;
    std::vector<MissionCompetitor> competitors; // the confirmed rivals
    std::vector<MissionCluster> clusters;
    std::vector<MissionLandscape> landscapes;
    std::optional<MissionMetadataDigest> metadata;
    std::optional<MissionLaunchDigest> launch;
    MissionReport report;

    friend bool operator==(const MissionHistoryEntry&, const MissionHistoryEntry&) = default;
};

BOOST_DESCRIBE_STRUCT(MissionHistoryEntry, (),
                      (id, savedAt, prompt, regionCode, competitors, clusters, landscapes, metadata, launch,
                       report))

// Opens a saved research report or a saved Treasure report; routes of different kinds are never equal.
using ReportLibraryRoute = std::variant<MissionHistoryEntry, TreasureHistoryEntry>;

} // namespace tavlin
