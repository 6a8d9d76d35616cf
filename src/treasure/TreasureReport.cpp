// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/TreasureReport.h"

#include "core/Format.h"
#include "core/JsonCodec.h"
#include "core/LanguageNames.h"
#include "language/Localized.h"

namespace tavlin {

// Supplies the texts shown for a report and finds the reviews behind a tag. The title and message
// of an empty report both ask `isUnread` first and `enoughReviews` second, so the two always
// describe the same cause. `reviewsFor` resolves a tag's ids through the index that `reviewsByID`
// builds.
QString titleText(TreasureQuadrant quadrant) {
    switch (quadrant) {
    case TreasureQuadrant::moat:
        return localized("Moat");
    case TreasureQuadrant::bleeding:
        return localized("Pain Point");
    case TreasureQuadrant::gem:
        return localized("Hidden Gem");
    case TreasureQuadrant::noise:
        // Leaves the switch for the return below, which also covers a value outside the
        // enumerators. Having no default label lets the compiler warn when a new quadrant is not
        // handled.
        break;
    }
    return localized("Long Tail");
}

QString titleText(TreasureVersionMode mode) {
    switch (mode) {
    case TreasureVersionMode::all:
        return localized("All Versions");
    case TreasureVersionMode::latest:
        return localized("Latest Version");
    case TreasureVersionMode::compare:
        break;
    }
    return localized("Version Trend");
}

QString titleText(TreasureScanMode mode) {
    return mode == TreasureScanMode::deep ? localized("Deep Analysis") : localized("Scanning Reviews");
}

QString TreasureReview::text() const {
    // The title check avoids a leading space: "Great" and "Works" give "Great Works", while an
    // empty title gives "Works".
    return title.isEmpty() ? content : title + QLatin1Char(' ') + content;
}

QString TreasureReview::phraseText() const {
    // A line feed ends a clause for the phrase builder; the cleaner keeps it.
    return title.isEmpty() ? content : title + QLatin1Char('\n') + content;
}

bool TreasureReport::isUnread() const {
    // A missing `enoughReviews` counts as not enough. The test of `unreadLanguages` itself must
    // come before the call through it, as it may be unset.
    return tags.empty() && !enoughReviews.value_or(false) && unreadLanguages && !unreadLanguages->empty();
}

QString TreasureReport::emptyTitle() const {
    if (isUnread())
        return localized("Reviews Not Read");
    return enoughReviews.value_or(false) ? localized("No Shared Topics") : localized("Not Enough Reviews");
}

QString TreasureReport::emptyMessage() const {
    // A true result means `unreadLanguages` is set and not empty, which the dereferences below
    // rely on.
    if (isUnread())
        return formatLocalized(
            localized("Reviews in %@ could not be read on this computer, so no topics were "
                      "drawn from them. Try scanning again later."),
            languageListText(QStringList(unreadLanguages->begin(), unreadLanguages->end())));
    if (!enoughReviews.value_or(false))
        return localized("Not enough reviews were captured to build a report. Try scanning again later.");
    // Uses the stored `reviewCount` rather than the size of `reviews`, which
    // TreasureHistoryOutline empties.
    return localizedCount("No topic was shared by enough of the %lld review read.",
                          "No topic was shared by enough of the %lld reviews read.", reviewCount);
}

QHash<QString, TreasureReview> TreasureReport::reviewsByID() const {
    QHash<QString, TreasureReview> byID;
    byID.reserve(qsizetype(reviews.size()));
    // The first review with an id wins; without the check, insert would replace it with a later
    // one.
    for (const TreasureReview& review : reviews)
        if (!byID.contains(review.id))
            byID.insert(review.id, review);
    return byID;
}

std::vector<TreasureReview> TreasureReport::reviewsFor(const TreasureTag& tag) const {
    // Builds the whole index anew on each call, so a caller going through many tags pays for it
    // every time.
    const auto byID = reviewsByID();
    std::vector<TreasureReview> matched;
    // The result follows the order of the tag's ids, not that of `reviews`, and an id whose review
    // the report does not hold is skipped. For an outline the result is empty.
    for (const QString& id : tag.matchedReviewIDs)
        if (const auto found = byID.constFind(id); found != byID.constEnd())
            matched.push_back(*found);
    return matched;
}

} // namespace tavlin

// These stand outside the namespace, hence the fully qualified names.
TAVLIN_JSON_INSTANTIATE(tavlin::TreasureReview);
TAVLIN_JSON_INSTANTIATE(tavlin::TreasureTag);
TAVLIN_JSON_INSTANTIATE(tavlin::TreasureReport);
TAVLIN_JSON_INSTANTIATE(tavlin::TreasureHistoryEntry);
TAVLIN_JSON_INSTANTIATE(std::vector<tavlin::TreasureHistoryEntry>);
