// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#pragma once
// The figures of the Today's Radar board, worked out from one chart and its rank changes: the page's
// storefront, the three movers lists, the key-figure tiles, the three briefing sentences and the Markdown
// brief with its file name. No widgets; every text is in the interface language.

#include "graphics/Palette.h"
#include "graphics/Symbol.h"
#include "language/Localized.h"
#include "ranks/RankDiffEngine.h"
#include "store/RankingApp.h"
#include "store/StoreRegion.h"
#include "ui/radar/today/RadarMovementFilter.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace tavlin::RadarBoard {

using RankChanges = QHash<QString, RankChange>;

// A climb or a fall counts from this many places.
inline constexpr std::int64_t sharpMove = 20;

// The stored home code in lower case when it is a storefront, else the system default storefront.
StoreRegion pageRegion(const QString& regionCode);
// "us|0": the storefront's code and the reload counter.
QString loadKey(const StoreRegion& region, int reloadToken);

// Climbs of 20 places or more, largest first; ties by current rank, then app id.
std::vector<RankChange> risingChanges(const RankChanges& changes);
// Apps that entered the chart, by current rank, then app id.
std::vector<RankChange> newEntries(const RankChanges& changes);
// Falls of 20 places or more, largest first; ties by current rank, then app id. A new entry did not fall
// from anywhere (its earlier rank is only assumed), so it is left out.
std::vector<RankChange> fallingChanges(const RankChanges& changes);
std::vector<RankChange> movers(const RankChanges& changes, RadarMovementFilter filter);

// Columns of the key-figure grid at a measured width (0: not measured yet).
int kpiColumnCount(qreal width);

struct KpiTile {
    TextKey title;
    Symbol systemImage;
    TextKey status;
    Color tint;
    QString value;
    // Places gained beside the figure, negative for a drop.
    std::optional<std::int64_t> trend;
    ProgramText footnote;
};
// Rising Today, New Breakouts, Sharp Drops and Version Updates.
std::vector<KpiTile> kpiTiles(const std::vector<RankChange>& rising, const std::vector<RankChange>& entries,
                              const std::vector<RankChange>& falling);

QString directionText(const std::vector<RankingApp>& apps, const StoreRegion& region);
QString surgeText(const std::vector<RankChange>& rising);
QString riskText(const std::vector<RankChange>& falling);

// Thirteen lines: the title with the storefront, then the three sections with their sentences.
QString briefMarkdown(const std::vector<RankingApp>& apps, const RankChanges& changes,
                      const StoreRegion& region);
// "Tavlin-Radar-US-20260314-0905.md" for `localTime` in the user's time zone.
QString exportFileName(const StoreRegion& region, const QDateTime& localTime);

} // namespace tavlin::RadarBoard
