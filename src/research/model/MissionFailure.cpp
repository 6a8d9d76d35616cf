// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "research/model/MissionFailure.h"

#include "core/RawValue.h"
#include "language/Localized.h"

namespace tavlin {
namespace {

// Discovery reads a store that cannot be reached as one that has nothing, so being offline ends a mission
// as noCompetitors or anchorNotFound: those two texts name the connection too.
constexpr TextKey failureTexts[] = {
    textKey("mission.failure.emptyTerms",
            "Your request gave no search terms to work with. Describe the app you have in mind in a few more "
            "words, or name an app to compare against, and start again."),
    textKey("mission.failure.noCompetitors",
            "No rival apps turned up for this request. Check that you are online, then try broader words or "
            "another storefront."),
    textKey("mission.failure.anchorNotFound",
            "The app you named could not be found in this storefront. Check that you are online and that the "
            "name is spelled as in the App Store, or try another storefront."),
    textKey("mission.failure.network",
            "The App Store could not be reached while looking for rivals. Check your connection and try "
            "again in a moment."),
    textKey("mission.failure.auditUnavailable",
            "The draft could not be reviewed, so no report was kept. Check your AI provider account in "
            "Settings, then run the mission again."),
};

} // namespace

QString i18nKey(MissionFailure failure) {
    const std::string_view raw = rawValue(failure);
    return QStringLiteral("mission.failure.") +
           QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
}

QString displayText(MissionFailure failure) {
    return localized(failureTexts[static_cast<std::size_t>(failure)]);
}

} // namespace tavlin
