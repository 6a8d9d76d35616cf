// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// How the radar's feed names, marks and dates its signals: the source's name, badge, symbol and colour,
// the freshness labels, the provenance line of a card and the capture line of a signal's detail.

#include "graphics/Palette.h"
#include "graphics/Symbol.h"
#include "radar/DailyRadarSignals.h"

namespace tavlin::DailyRadarSignalStyle {

// The card's badge: "Chart Cache Changes", "Review Pain Alerts", "Hacker News", "Product Hunt".
QString badgeLabel(DailyRadarSignalSource source);
Symbol symbol(DailyRadarSignalSource source);
Color tint(DailyRadarSignalSource source);
// "Online fetch", "Cached compare", "Stale cache".
QString freshnessLabel(DataFreshness freshness);

// The short line at the top of a card, by source; none when the signal has nothing to say there.
std::optional<QString> provenance(const DailyRadarSignal& signal, const QDateTime& now);
// Publish time, points and freshness joined with " · "; none when the signal has none of them.
std::optional<QString> capturedText(const DailyRadarSignal& signal);
// The summary has a place of its own only when it says more than the title and the cue.
bool showsSummary(const DailyRadarSignal& signal);

} // namespace tavlin::DailyRadarSignalStyle
