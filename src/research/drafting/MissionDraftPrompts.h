// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The user message of the writer call: the request, the rivals, the review evidence, the topic clusters,
// the rivals' listings and metadata, the launch radar and, on a revision, the auditor's notes. Pure.

#include "research/model/MissionCluster.h"
#include "research/model/MissionCompetitor.h"
#include "research/model/MissionEvidenceSummary.h"
#include "research/model/MissionLandscape.h"
#include "research/model/MissionLaunchDigest.h"
#include "research/model/MissionMetadataDigest.h"

#include <QString>
#include <optional>
#include <vector>

namespace tavlin {

// What a revision is told: one note per rejected assertion.
struct MissionDraftFeedback {
    std::vector<QString> reviewerNotes;
};

namespace MissionDraftPrompts {

QString user(const MissionEvidenceSummary& summary, const std::vector<MissionCompetitor>& competitors,
             const std::vector<MissionCluster>& clusters, const std::vector<MissionLandscape>& landscapes,
             const std::optional<MissionMetadataDigest>& metadata,
             const std::optional<MissionLaunchDigest>& launch,
             const std::optional<MissionDraftFeedback>& feedback);

// The genre's title in the interface language when the category names an App Store genre, else as stored.
QString categoryLabel(const QString& category);
// "4.6", or "—" without a positive rating.
QString ratingText(const std::optional<double>& rating);
// The whole days as a number; "—" when no review analysis was found, whose value is the largest integer.
QString freshnessText(std::int64_t days);

} // namespace MissionDraftPrompts

} // namespace tavlin
