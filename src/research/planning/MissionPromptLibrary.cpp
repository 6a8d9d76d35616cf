// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/planning/MissionPromptLibrary.h"

#include "research/discovery/MissionGenreVocabulary.h"
#include "research/planning/MissionPromptTexts.h"
#include "research/planning/MissionToolCatalog.h"
#include "store/StoreRegion.h"

#include <QStringList>

namespace tavlin::MissionPromptLibrary {

using namespace Qt::StringLiterals;

QString intentUserPrompt(const QString& prompt, const QString& region) {
    // The empty entry leaves a blank line between the quoted request and the storefront lines.
    // Only the printed code is put in capitals, so `us` shows as US, while the language is looked
    // up with the region as it was given.
    return QStringList{u"User request:"_s,
                       u"\"\"\""_s,
                       prompt,
                       u"\"\"\""_s,
                       QString(),
                       u"Default storefront region: "_s + region.toUpper(),
                       u"Default storefront language: "_s + StorefrontLanguage::displayName(region)}
        .join(u'\n');
}

QString categoryRescueSystemPrompt() {
    // `toString` copies the fixed text and `replace` edits that copy, so the template keeps its
    // marker for the next call.
    return MissionPromptTexts::categoryRescueSystemTemplate.toString().replace(
        MissionPromptTexts::categoryListMarker, MissionGenreTool::categoryList());
}

QString categoryRescueUserPrompt(const QString& prompt, const QString& region) {
    return intentUserPrompt(prompt, region);
}

QString fitJudgeSystemPrompt(const QString& languageName) {
    // The template has one language marker, in the rule for `why`.
    return MissionPromptTexts::fitJudgeSystemTemplate.toString().replace(MissionPromptTexts::languageMarker,
                                                                         languageName);
}

} // namespace tavlin::MissionPromptLibrary
