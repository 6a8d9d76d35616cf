// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionEvidenceSummary.h"

#include "core/JsonCodec.h"
#include "research/model/MissionAssertion.h"
#include "research/model/MissionCompetitor.h"
#include "store/AppGenre.h"

#include <QSet>
#include <algorithm>

namespace tavlin {
namespace {

// Judges whether a mission's evidence is sufficient and counts the rivals that belong to the
// researched genres. The bar reads only the counts and flags already held in the summary, while
// the count is worked out from a competitor list passed in. Neither changes any state.
constexpr std::int64_t utilitiesGenre = 6002;
constexpr std::int64_t developerToolsGenre = 6026;

bool isToolGenre(std::int64_t id) {
    return id == utilitiesGenre || id == developerToolsGenre;
}

} // namespace

bool MissionEvidenceSummary::meetsEvidenceBar() const {
    if (competitorCount < 2)
        return false;
    if (reviewCount >= 20 && freshnessDays <= 7 && hasReviewEvidence)
        return true;
    // Absent metadata values turn into 0 or false here, so a summary without them can pass only
    // through the review branch above.
    return metadataCoverage.value_or(0) >= 2 && metadataSignalCount.value_or(0) >= 3 &&
           hasMetadataEvidence.value_or(false);
}

std::int64_t
MissionEvidenceSummary::countRelatedCompetitors(const std::vector<std::int64_t>& genreIDs,
                                                const std::vector<MissionCompetitor>& competitors) {
    const QSet<std::int64_t> researched(genreIDs.begin(), genreIDs.end());
    if (researched.isEmpty())
        return static_cast<std::int64_t>(competitors.size());
    const bool researchesTools =
        researched.contains(utilitiesGenre) || researched.contains(developerToolsGenre);
    const auto isRelated = [&](const MissionCompetitor& competitor) {
        const bool surfacedByTerm = !competitor.matchedTerms.empty();
        const std::optional<AppGenre> genre = AppGenre::match(competitor.category);
        // Without a known genre there is nothing to compare, so only a matched search term can
        // make the rival count.
        if (!genre)
            return surfacedByTerm;
        if (researched.contains(genre->id))
            return true;
        // With only 6002 researched, a rival in 6026 counts if a term surfaced it, but not if its
        // matchedTerms is empty.
        return researchesTools && isToolGenre(genre->id) && surfacedByTerm;
    };
    return std::count_if(competitors.begin(), competitors.end(), isRelated);
}

TAVLIN_JSON_INSTANTIATE(MissionEvidenceSummary);
TAVLIN_JSON_INSTANTIATE(MissionAssertion);
TAVLIN_JSON_INSTANTIATE(AuditVerdict);

} // namespace tavlin
