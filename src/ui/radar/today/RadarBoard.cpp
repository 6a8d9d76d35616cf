// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/today/RadarBoard.h"

#include "core/Format.h"
#include "store/AppGenre.h"
#include "store/AppNameFormatter.h"
#include "ui/shared/RankingCells.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace tavlin::RadarBoard {

namespace {

// Works out what the radar board shows from a ranking snapshot and its rank changes: the mover
// lists, the summary tiles, the brief sentences and the exported Markdown. The changes arrive as
// an unordered map, and this helper filters and sorts them into lists whose first entry is the
// strongest. The tiles and sentences rely on that and read only the front for their headline. The
// functions keep no state, so each result depends on the arguments and the current language.
std::vector<RankChange> sorted(const RankChanges& changes, auto keep, auto before) {
    std::vector<RankChange> list;
    for (const RankChange& change : changes)
        if (keep(change))
            list.push_back(change);
    // The map has no order of its own; rank and id settle every tie.
    std::ranges::sort(list, [&](const RankChange& a, const RankChange& b) {
        // The two calls differ only when one side clearly wins. With equal deltas of 30 both are
        // false, and the app at rank 2 goes before the one at rank 5.
        if (before(a, b) != before(b, a))
            return before(a, b);
        if (a.app.rank != b.app.rank)
            return a.app.rank < b.app.rank;
        return a.app.appId < b.app.appId;
    });
    return list;
}

QString shortName(const RankingApp& app) {
    return AppNameFormatter::displayName(app.name);
}

// The smallest 64-bit value has no positive counterpart and negating it would overflow, so it is
// clamped to the largest one. Otherwise -25 gives 25.
std::int64_t magnitude(std::int64_t delta) {
    return delta < 0 ? (delta == INT64_MIN ? INT64_MAX : -delta) : delta;
}

} // namespace

StoreRegion pageRegion(const QString& regionCode) {
    return StoreRegion::orSystemDefault(regionCode);
}

// Raising the token changes the key while the region stays the same, so code "us" with token 3
// gives "us|3" and then "us|4".
QString loadKey(const StoreRegion& region, int reloadToken) {
    return region.code() + QLatin1Char('|') + QString::number(reloadToken);
}

std::vector<RankChange> risingChanges(const RankChanges& changes) {
    return sorted(
        changes, [](const RankChange& change) { return change.delta >= sharpMove; },
        [](const RankChange& a, const RankChange& b) { return a.delta > b.delta; });
}

std::vector<RankChange> newEntries(const RankChanges& changes) {
    // The comparison is false for every pair, which makes each one a tie and leaves the order to
    // rank, then id.
    return sorted(
        changes, [](const RankChange& change) { return change.isNewEntry; },
        [](const RankChange&, const RankChange&) { return false; });
}

std::vector<RankChange> fallingChanges(const RankChanges& changes) {
    // Drops are negative, so ascending order puts the steepest first: -60 comes before -25. New
    // entries are kept out whatever their delta.
    return sorted(
        changes, [](const RankChange& change) { return !change.isNewEntry && change.delta <= -sharpMove; },
        [](const RankChange& a, const RankChange& b) { return a.delta < b.delta; });
}

std::vector<RankChange> movers(const RankChanges& changes, RadarMovementFilter filter) {
    switch (filter) {
    case RadarMovementFilter::rising:
        return risingChanges(changes);
    case RadarMovementFilter::newEntries:
        return newEntries(changes);
    case RadarMovementFilter::falling:
        break;
    }
    return fallingChanges(changes);
}

int kpiColumnCount(qreal width) {
    // Written as a negation so that NaN, like zero or a negative width, gives four columns. Of the
    // real widths, 708 gives four, 707 gives two and 347 gives one.
    if (!(width > 0) || width >= 708)
        return 4;
    return width >= 348 ? 2 : 1;
}

// Expects lists already sorted by the functions above, because the front entry supplies both the
// delta and the footnote. Each front is read only after a test for an empty list.
std::vector<KpiTile> kpiTiles(const std::vector<RankChange>& rising, const std::vector<RankChange>& entries,
                              const std::vector<RankChange>& falling) {
    const auto count = [](const std::vector<RankChange>& list) { return QString::number(list.size()); };
    // The pattern must take a name first and a rank second, as the arguments are passed in that
    // order.
    const auto footnote = [](const std::vector<RankChange>& list, const ProgramText& pattern,
                             const ProgramText& none) {
        return list.empty() ? none
                            : formatLocalized(pattern, shortName(list.front().app), list.front().app.rank);
    };
    std::vector<KpiTile> tiles;
    tiles.push_back(
        {textKey("Rising Today"), "arrow.up.right", textKey("Active"), Color::trendUp, count(rising),
         rising.empty() ? std::nullopt : std::optional<std::int64_t>(rising.front().delta),
         footnote(rising, localized("Top gainer: %@ #%d"), localized("No qualifying climbs yet."))});
    tiles.push_back({textKey("New Breakouts"), "sparkles", textKey("Opportunity"), Color::newEntry,
                     count(entries), std::nullopt,
                     footnote(entries, localized("Newest entry: %@ #%d"),
                              localized("No new entries in this snapshot."))});
    tiles.push_back({textKey("Sharp Drops"), "arrow.down.right", textKey("Alert"), Color::trendDown,
                     count(falling),
                     falling.empty() ? std::nullopt : std::optional<std::int64_t>(falling.front().delta),
                     footnote(falling, localized("Watch: %@ #%d"), localized("No sharp drops recorded."))});
    // This tile depends on none of the lists: it shows a dash for its count, no delta and a fixed
    // footnote.
    const ProgramText later = localized("Version tracking arrives in a later phase.");
    tiles.push_back({textKey("Version Updates"), "shippingbox", textKey("Beta"), Color::amber,
                     QStringLiteral("—"), std::nullopt, later});
    return tiles;
}

QString directionText(const std::vector<RankingApp>& apps, const StoreRegion& region) {
    QStringList names;
    // Takes the apps in the order given, without sorting by rank, and copes with fewer than three.
    for (std::size_t i = 0; i < std::min<std::size_t>(3, apps.size()); ++i)
        names.push_back(shortName(apps[i]));
    if (names.isEmpty())
        return localized("Waiting for the next snapshot to summarize this chart.");
    return formatLocalized(localized("%@ hold the top spots in %@."), names.join(QStringLiteral(" · ")),
                           region.localizedName());
}

QString surgeText(const std::vector<RankChange>& rising) {
    // The "20+" is written into the text and not taken from sharpMove, so a change to that
    // threshold has to be made here too.
    if (rising.empty())
        return localized("No app climbed 20+ spots in the latest comparison.");
    const RankChange& top = rising.front();
    // The delta is passed twice, once to choose singular or plural and once as the number shown. A
    // climb of 25 to rank 8 reads "climbed 25 spots to #8".
    return formatLocalized(
        localizedPlural("%@ climbed %d spot to #%d in %@.", "%@ climbed %d spots to #%d in %@.", top.delta),
        shortName(top.app), top.delta, top.app.rank, categoryText(top.app));
}

QString riskText(const std::vector<RankChange>& falling) {
    if (falling.empty())
        return localized("No sharp decline crossed the alert threshold this round.");
    const RankChange& top = falling.front();
    // The wording already says "dropped", so the sign is removed: a delta of -25 reads "dropped 25
    // spots".
    return formatLocalized(localizedPlural("%@ dropped %d spot to #%d. Watch for churn in reviews.",
                                           "%@ dropped %d spots to #%d. Watch for churn in reviews.",
                                           magnitude(top.delta)),
                           shortName(top.app), magnitude(top.delta), top.app.rank);
}

// Sorts the raw changes itself, so the caller need not prepare the lists. The empty entries become
// the blank lines around headings, and the text ends without a newline.
QString briefMarkdown(const std::vector<RankingApp>& apps, const RankChanges& changes,
                      const StoreRegion& region) {
    const QStringList lines{
        QStringLiteral("# ") + localized("Today's Radar") + QStringLiteral(" · ") + region.localizedName(),
        {},
        QStringLiteral("## ") + localized("Market Direction"),
        {},
        directionText(apps, region),
        {},
        QStringLiteral("## ") + localized("Surge Signals"),
        {},
        surgeText(risingChanges(changes)),
        {},
        QStringLiteral("## ") + localized("Risk Watch"),
        {},
        riskText(fallingChanges(changes)),
    };
    return lines.join(QLatin1Char('\n'));
}

// The C locale keeps the digits the same in every user language. The time is formatted as given,
// to the minute, so two exports of one region within the same minute get the same name.
QString exportFileName(const StoreRegion& region, const QDateTime& localTime) {
    return QStringLiteral("Tavlin-Radar-") + region.code().toUpper() + QLatin1Char('-') +
           QLocale::c().toString(localTime, QStringLiteral("yyyyMMdd-HHmm")) + QStringLiteral(".md");
}

} // namespace tavlin::RadarBoard
