// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// How the Treasure screens show a quadrant, a storefront, a count and a rating delta, the same on every
// card, chip and sheet.

#include "graphics/Palette.h"
#include "graphics/Symbol.h"
#include "treasure/TreasureReport.h"

#include <QString>
#include <array>

namespace tavlin {

inline constexpr std::array<TreasureQuadrant, 4> allQuadrants = {
    TreasureQuadrant::moat, TreasureQuadrant::bleeding, TreasureQuadrant::gem, TreasureQuadrant::noise};

Symbol quadrantSymbol(TreasureQuadrant quadrant);
Color quadrantColor(TreasureQuadrant quadrant);
// What to do about a tag of the quadrant, in the interface language.
QString quadrantAdvice(TreasureQuadrant quadrant);

// The storefront's flag when the code (in any case) is a storefront, else the code in upper case.
QString regionMark(const QString& code);
// A count with the locale's digit grouping: 12,345.
QString groupedCount(std::int64_t count);
// A count in the words the language uses for it, from the looked-up plural form with one "%lld": what
// stands before and after the grouped figure ("30 Mentions", ru "30 упоминаний"), so the figure can be set
// in a font of its own. A form without a figure (Arabic spells out one and two) is all words.
struct CountWords {
    QString before;
    QString figure;
    QString after;
};
CountWords countWords(const QString& form, std::int64_t count);
// "+0.4", "-1.2", "+0.0".
QString signedDelta(double delta);

} // namespace tavlin
