// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// A radar finding handed to the AI product manager: the mission seed made from it, and the hand-off that
// marks the finding and drops the seed in the research page's inbox.

#include "radar/DailyRadarModels.h"
#include "research/model/MissionSeedInbox.h"

#include <variant>

namespace tavlin {

class DailyRadarStore;

namespace DailyRadarHandoff {

// The seed of `finding`, made at `generatedAt`.
DailyRadarMissionSeed seedOf(const DailyRadarFinding& finding, const QDateTime& generatedAt);
// Up to six words of the finding's name, category and note, lower-cased, each once.
std::vector<QString> termsOf(const DailyRadarFinding& finding);
// The evidence line the seed carries into the prompt.
QString describe(const DailyRadarFinding& finding, const QString& regionName);

struct Delivered {
    DailyRadarMissionSeed seed;
};
struct MissingFinding {};
struct AlreadyHandedOff {};
using Outcome = std::variant<Delivered, MissingFinding, AlreadyHandedOff>;

// `runId` names the run the finding was shown in; without it (or when it is gone) the newest run is used.
// Finding ids repeat within a run, so `findingIndex`, the finding's position in that run, picks the one.
Outcome deliver(const QString& findingId, std::optional<QUuid> runId, const QDateTime& at,
                std::optional<std::size_t> findingIndex, DailyRadarStore& store, MissionSeedInbox& inbox);

} // namespace DailyRadarHandoff

} // namespace tavlin
