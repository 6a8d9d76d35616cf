// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// How much evidence a mission gathered, and the one evidence bar that decides whether a report may be
// drafted and whether the audit may pass anything.

#include <QString>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace tavlin {

struct MissionCompetitor;

struct MissionEvidenceSummary {
    QString prompt;
    std::vector<QString> competitorNames; // in selection order
    std::int64_t competitorCount = 0;
    std::int64_t reviewCount = 0;
    std::int64_t clusterCount = 0;
    QString regionCode;
    // Whole days since the newest review analysis; the largest value when there is none.
    std::int64_t freshnessDays = std::numeric_limits<std::int64_t>::max();
    bool hasReviewEvidence = false;
    std::optional<std::int64_t> metadataCoverage;    // competitors with a store-metadata profile
    std::optional<std::int64_t> metadataSignalCount; // shared, rival-specific, title and update themes
    std::optional<bool> hasMetadataEvidence;
    std::optional<std::int64_t> relatedCompetitorCount;

    // At least 2 competitors, and either 20 reviews no older than 7 days or 2 profiled competitors with 3
    // metadata signals. An absent value fails its branch.
    bool meetsEvidenceBar() const;

    // How many competitors belong to the researched genres: those in one of them, those of no known genre
    // that a search term surfaced, and, when a tool genre (Utilities, Developer Tools) is researched, those
    // of the other tool genre that a search term surfaced. All of them when no genre is given.
    static std::int64_t countRelatedCompetitors(const std::vector<std::int64_t>& genreIDs,
                                                const std::vector<MissionCompetitor>& competitors);

    friend bool operator==(const MissionEvidenceSummary&, const MissionEvidenceSummary&) = default;
};

BOOST_DESCRIBE_STRUCT(MissionEvidenceSummary, (),
                      (prompt, competitorNames, competitorCount, reviewCount, clusterCount, regionCode,
                       freshnessDays, hasReviewEvidence, metadataCoverage, metadataSignalCount,
                       hasMetadataEvidence, relatedCompetitorCount))

} // namespace tavlin
