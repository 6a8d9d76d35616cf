// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The planner's system message: its fixed text with the category list, the product-form vocabulary and the
// tool cards put in.
#include "research/discovery/MissionGenreVocabulary.h"
#include "research/discovery/MissionProductConstraint.h"
#include "research/planning/MissionPromptLibrary.h"
#include "research/planning/MissionPromptTexts.h"
#include "research/planning/MissionToolCatalog.h"

namespace tavlin::MissionPromptLibrary {

QString intentSystemPrompt() {
    using namespace MissionPromptTexts;
    return intentSystemTemplate.toString()
        .replace(categoryListMarker, MissionGenreTool::categoryList())
        .replace(vocabularyMarker, MissionProductConstraints::vocabulary())
        .replace(toolCardsMarker, MissionToolCatalog::promptCards());
}

} // namespace tavlin::MissionPromptLibrary
