// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Assembles radar findings and their readable texts: the insight, the evidence lines and the detail.
// Fixed texts are looked up in the interface language when the finding is built.

#include "radar/DailyRadarCandidate.h"
#include "radar/DailyRadarModels.h"
#include "research/model/MissionLaunchDigest.h"
#include "treasure/TreasureReport.h"

namespace tavlin::DailyRadarFindingFactory {

DailyRadarFinding treasureFinding(const DailyRadarCandidate& candidate, const TreasureReport& report,
                                  const TreasureTag& tag, const RadarPreference& preference);
DailyRadarFinding mediaFinding(const MissionLaunchSignal& signal, const QString& regionCode,
                               const DailyRadarFinding& matched, const RadarPreference& preference);

QString insight(DailyRadarFindingKind kind, std::int64_t rank, std::int64_t delta);
QString chartEvidenceText(const QString& regionCode, std::int64_t rank, std::int64_t delta);
QString mediaEvidenceText(DailyRadarSignalSource source, const MissionLaunchSignal& signal,
                          const DailyRadarFinding& matched);

// A storefront's flag, a space and its name; an unknown code in upper case.
QString regionLabel(const QString& regionCode);

} // namespace tavlin::DailyRadarFindingFactory
