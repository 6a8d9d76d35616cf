// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/treasure/TreasurePresentation.h"

#include "core/Format.h"
#include "core/NumberText.h"
#include "language/Localized.h"
#include "store/StoreRegion.h"

namespace tavlin {

// Turns quadrants, storefront codes and numbers into what the screens show. The three quadrant
// functions are built alike: noise leaves the switch and shares the return after it, which also
// serves a value outside the enumeration. Breaking on noise instead of using a default label lets
// the compiler warn here when a new quadrant is not handled.
Symbol quadrantSymbol(TreasureQuadrant quadrant) {
    switch (quadrant) {
    case TreasureQuadrant::moat:
        return "shield.lefthalf.filled";
    case TreasureQuadrant::bleeding:
        return "drop.fill";
    case TreasureQuadrant::gem:
        return "sparkles";
    case TreasureQuadrant::noise:
        break;
    }
    return "ellipsis";
}

Color quadrantColor(TreasureQuadrant quadrant) {
    switch (quadrant) {
    case TreasureQuadrant::moat:
        return Color::accent;
    case TreasureQuadrant::bleeding:
        return Color::danger;
    case TreasureQuadrant::gem:
        return Color::warning;
    case TreasureQuadrant::noise:
        break;
    }
    return Color::textSecondary;
}

QString quadrantAdvice(TreasureQuadrant quadrant) {
    switch (quadrant) {
    case TreasureQuadrant::moat:
        return localized("Highlight it in screenshots and the subtitle.");
    case TreasureQuadrant::bleeding:
        return localized("Fix it first in the next release.");
    case TreasureQuadrant::gem:
        return localized("Turn it into a Pro feature or differentiator.");
    case TreasureQuadrant::noise:
        break;
    }
    return localized("Cover it with FAQ or lightweight hints.");
}

QString regionMark(const QString& code) {
    return StoreRegion::flagOrCode(code);
}

QString groupedCount(std::int64_t count) {
    return integerText(count);
}

// "%lld Mentions" with 12345 gives an empty `before`, the figure "12,345" and "Mentions" after it.
// The parts are trimmed, so the caller has to set the space between them.
CountWords countWords(const QString& form, std::int64_t count) {
    static const QString placeholder = QStringLiteral("%lld");
    const qsizetype at = form.indexOf(placeholder);
    // The count itself is not used here; the words already say it.
    if (at < 0)
        return {.before = form.trimmed(), .figure = {}, .after = {}};
    return {.before = form.left(at).trimmed(),
            .figure = groupedCount(count),
            .after = form.mid(at + placeholder.size()).trimmed()};
}

// The plus flag writes a sign on gains and on zero too, and one decimal is kept: 0.36 reads
// "+0.4".
QString signedDelta(double delta) {
    return formatLocalized(u"%+.1f", delta);
}

} // namespace tavlin
