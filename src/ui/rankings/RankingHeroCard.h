#pragma once
// Two presentations of one chart app: the hero card above the rankings table (one for each of the first
// three apps) and the compact list row. Both only show their inputs; clicks belong to their containers.
//
//   RankingHeroCard{app, changes.value(app.appId), showsReleaseDate}
//   RankingRow{app, {.isFavorite = true, .showsRank = true}}

#include "ranks/RankDiffEngine.h"
#include "store/RankingApp.h"

#include <optional>

class QWidget;

namespace tavlin {

// The number-one app of a rank chart wears the highlighted border; no card of the new-apps chart does.
bool isHeroHighlighted(const RankingApp& app, bool showsReleaseDate);
// "#1", or the release date in the new-apps chart.
QString heroChipText(const RankingApp& app, bool showsReleaseDate);

struct RankingHeroCard {
    RankingApp app;
    std::optional<RankChange> change;
    bool showsReleaseDate = false;
    QWidget* build() const;
};

struct RankingRowOptions {
    bool isFavorite = false;
    bool showsRank = false;
    std::optional<RankChange> change = std::nullopt;
    bool showsCurrentRank = false;
};

// The chip of a row: "Current #12", the category, or none.
std::optional<QString> rowChipText(const RankingApp& app, bool showsCurrentRank);

struct RankingRow {
    RankingApp app;
    RankingRowOptions options;
    QWidget* build() const;
};

} // namespace tavlin
