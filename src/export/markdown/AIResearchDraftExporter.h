// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// Everything a research mission produced, written as one Markdown file in the private temporary folder:
// title and prompt, the locked competitors, keyword clusters, rival landscape, store-metadata evidence,
// launch radar, and then the report (status, brief, sections, assertions, audit and charter) or, before
// there is one, a template of sample items. Texts of the program are in the interface language at the
// time of the export; texts from the mission are written as they stand. Runs on the caller's thread, but
// for `write`, which leaves the disk to the worker pool.

#include "core/Expected.h"
#include "core/Task.h"
#include "research/model/MissionCluster.h"
#include "research/model/MissionCompetitor.h"
#include "research/model/MissionLandscape.h"
#include "research/model/MissionLaunchDigest.h"
#include "research/model/MissionMetadataDigest.h"
#include "research/model/MissionReport.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <stop_token>
#include <vector>

namespace tavlin::AIResearchDraftExporter {

// Writes "Tavlin-AI-Research-<yyyyMMdd-HHmm>.md" (local time of the shared clock) atomically into the
// temporary folder, replacing a draft of the same minute, and returns its path; the error text when the
// folder or the file cannot be written.
Expected<QString, QString> makeDraft(const QString& prompt, const std::vector<MissionCompetitor>& competitors,
                                     const std::vector<MissionCluster>& clusters,
                                     const std::vector<MissionLandscape>& landscapes,
                                     const std::optional<MissionMetadataDigest>& metadata,
                                     const std::optional<MissionLaunchDigest>& launch,
                                     const std::optional<MissionReport>& report);

// The file makeDraft writes and its bytes, for writing them off the GUI thread.
struct Draft {
    QString path;
    QByteArray bytes;
};
Expected<Draft, QString>
prepareDraft(const QString& prompt, const std::vector<MissionCompetitor>& competitors,
             const std::vector<MissionCluster>& clusters, const std::vector<MissionLandscape>& landscapes,
             const std::optional<MissionMetadataDigest>& metadata,
             const std::optional<MissionLaunchDigest>& launch, const std::optional<MissionReport>& report);
// Writes a prepared draft on the worker pool; its path, or the error text.
Task<Expected<QString, QString>> write(std::stop_token token, Draft draft);

} // namespace tavlin::AIResearchDraftExporter
