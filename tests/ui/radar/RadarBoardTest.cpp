// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/radar/today/RadarBoard.h"

#include "store/AppGenre.h"
#include "ui/radar/today/RadarKPICard.h"
#include "ui/shared/RankingCells.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tavlin;
using RadarBoard::RankChanges;

namespace {

// Follows the board's figures from a map of rank changes, through the rising, new and falling
// lists, to the tiles, sentences and Markdown brief written from those lists. A positive delta is
// a climb and a negative one a fall. The tiles and sentences take the first app of a list they are
// given, so the sorting checked in the first test decides which app they name. Sample names carry
// a " - Long Subtitle" tail, which shows whether the short name is used.
RankChange change(const char* id, std::int64_t rank, std::int64_t delta, bool isNew = false) {
    RankingApp app;
    app.appId = QString::fromLatin1(id);
    app.rank = rank;
    app.name = QStringLiteral("App ") + app.appId + QStringLiteral(" - Long Subtitle");
    app.category = QStringLiteral("Productivity");
    return {app, delta, isNew};
}

// Keyed by id, so the ids in one list must differ. The order of the list is not carried over; any
// order in the results comes from the board's own sorting.
RankChanges indexed(const std::vector<RankChange>& list) {
    RankChanges changes;
    for (const RankChange& each : list)
        changes.insert(each.id(), each);
    return changes;
}

QStringList names(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* each : list)
        result.push_back(QString::fromLatin1(each));
    return result;
}

QStringList ids(const std::vector<RankChange>& list) {
    QStringList result;
    for (const RankChange& each : list)
        result.push_back(each.id());
    return result;
}

} // namespace

TEST(RadarBoard, MoversListsCountFromTwentyPlacesAndBreakTiesByRankThenId) {
    // Twenty places is the first movement that counts, so 19 drops out in both directions. A new
    // app is in the rising list as well if its delta is large enough: new30 leads with 71, ahead
    // of the three with 30. new150 has -49 and would top the falling list if new apps were not
    // kept out of it.
    const RankChanges changes = indexed({
        change("19up", 10, 19),
        change("20up", 11, 20),
        change("b", 40, 30),
        change("a", 40, 30), // same climb and rank as b: the id decides
        change("c", 12, 30), // same climb, higher rank: first
        change("19down", 50, -19),
        change("20down", 51, -20),
        change("far", 90, -45),
        change("new30", 30, 71, true),
        change("new150", 150, -49, true),
    });
    EXPECT_EQ(ids(RadarBoard::risingChanges(changes)), names({"new30", "c", "a", "b", "20up"}));
    EXPECT_EQ(ids(RadarBoard::newEntries(changes)), names({"new30", "new150"}));
    // An app that has just entered did not fall from anywhere.
    EXPECT_EQ(ids(RadarBoard::fallingChanges(changes)), names({"far", "20down"}));
    // The filter must give the very list of the direct call, in the same order.
    EXPECT_EQ(ids(RadarBoard::movers(changes, RadarMovementFilter::newEntries)),
              ids(RadarBoard::newEntries(changes)));
}

TEST(RadarBoard, KeyFigureColumnsFollowTheMeasuredWidth) {
    // Zero and negative widths stand for a width not measured yet and give the full four columns.
    // From 348 there are two, and at 708 the count goes from two straight to four.
    const std::pair<qreal, int> cases[] = {{0, 4},   {-1, 4},  {347, 1}, {348, 2},
                                           {707, 2}, {708, 4}, {2000, 4}};
    for (const auto& [width, columns] : cases)
        EXPECT_EQ(RadarBoard::kpiColumnCount(width), columns) << width;
}

TEST(RadarBoard, TheStoredCodeIsReadInLowerCaseAndAnUnknownOneFallsBack) {
    EXPECT_EQ(RadarBoard::pageRegion(QStringLiteral("US")).code(), QStringLiteral("us"));
    // A code outside the catalogue gives the system's default region, which differs between
    // machines, so the expected values are taken from the catalogue and from `fallback` itself.
    const StoreRegion fallback = RadarBoard::pageRegion(QStringLiteral("zz"));
    EXPECT_EQ(fallback.code(), StoreRegionCatalog::systemDefaultCode());
    EXPECT_EQ(RadarBoard::loadKey(RadarBoard::pageRegion(QStringLiteral("us")), 0), QStringLiteral("us|0"));
    // The file name uses the date and time in the zone they are given in and cuts off the seconds:
    // 9:05:59 becomes 0905, not 0906.
    const QDateTime local(QDate(2026, 3, 14), QTime(9, 5, 59), QTimeZone("Europe/Berlin"));
    EXPECT_EQ(RadarBoard::exportFileName(fallback, local), QStringLiteral("Tavlin-Radar-") +
                                                               fallback.code().toUpper() +
                                                               QStringLiteral("-20260314-0905.md"));
}

TEST(RadarBoard, TilesAndSentencesNameTheFirstOfEachList) {
    const RankChanges changes =
        indexed({change("up", 7, 37), change("down", 80, -25), change("new", 30, 71, true)});
    const auto rising = RadarBoard::risingChanges(changes);
    const auto entries = RadarBoard::newEntries(changes);
    const auto falling = RadarBoard::fallingChanges(changes);
    const auto tiles = RadarBoard::kpiTiles(rising, entries, falling);
    ASSERT_EQ(tiles.size(), 4u);
    // Two, because the new app climbed 71 places and so counts as rising beside "up" with 37. The
    // trend is that of the first in the list, hence 71.
    EXPECT_EQ(tiles[0].value, QStringLiteral("2"));
    EXPECT_EQ(tiles[0].trend, 71);
    EXPECT_EQ(trendText(*tiles[0].trend), QStringLiteral("+71"));
    // The name ends before " - Long Subtitle", which keeps the footnote short.
    EXPECT_EQ(tiles[0].footnote, QStringLiteral("Top gainer: App new #30"));
    EXPECT_EQ(tiles[1].footnote, QStringLiteral("Newest entry: App new #30"));
    EXPECT_EQ(tiles[2].trend, -25);
    EXPECT_EQ(trendText(*tiles[2].trend), QStringLiteral("-25"));
    EXPECT_EQ(tiles[2].footnote, QStringLiteral("Watch: App down #80"));
    // The fourth tile gets no figure from the three lists, so it shows a dash and has no trend. A
    // reader of `trend` has to check for that before using it.
    EXPECT_EQ(tiles[3].value, QStringLiteral("—"));
    EXPECT_FALSE(tiles[3].trend);
    EXPECT_EQ(trendArrow(*tiles[0].trend).name(), Symbol("arrow.up").name());
    EXPECT_EQ(trendArrow(*tiles[2].trend).name(), Symbol("arrow.down").name());

    EXPECT_EQ(RadarBoard::surgeText(rising),
              QStringLiteral("App new climbed 71 spots to #30 in Productivity."));
    EXPECT_EQ(RadarBoard::riskText(falling),
              QStringLiteral("App down dropped 25 spots to #80. Watch for churn in reviews."));
}

TEST(RadarBoard, AChartWithoutChangesGivesEmptyFiguresAndTheFallbackSentences) {
    const auto tiles = RadarBoard::kpiTiles({}, {}, {});
    EXPECT_EQ(tiles[0].value, QStringLiteral("0"));
    // No trend rather than a trend of zero, so a tile without changes has no arrow to draw.
    EXPECT_FALSE(tiles[0].trend);
    EXPECT_EQ(tiles[0].footnote, QStringLiteral("No qualifying climbs yet."));
    EXPECT_EQ(tiles[1].footnote, QStringLiteral("No new entries in this snapshot."));
    EXPECT_EQ(tiles[2].footnote, QStringLiteral("No sharp drops recorded."));

    const StoreRegion us = *StoreRegion::of(QStringLiteral("us"));
    std::vector<RankingApp> apps{change("1", 1, 0).app};
    EXPECT_EQ(RadarBoard::directionText(apps, us),
              QStringLiteral("App 1 hold the top spots in ") + us.localizedName() + QStringLiteral("."));
    apps.push_back(change("2", 2, 0).app);
    apps.push_back(change("3", 3, 0).app);
    apps.push_back(change("4", 4, 0).app);
    // Three names at most: the fourth app is in the list but not in the sentence.
    EXPECT_TRUE(RadarBoard::directionText(apps, us).startsWith(QStringLiteral("App 1 · App 2 · App 3 hold")));
    EXPECT_EQ(RadarBoard::directionText({}, us),
              QStringLiteral("Waiting for the next snapshot to summarize this chart."));

    const QStringList lines = RadarBoard::briefMarkdown(apps, {}, us).split(QLatin1Char('\n'));
    // A title and three sections of a heading and a sentence make seven parts; with one line
    // between neighbours that is 7 + 6 = 13. A line break at the end would make it 14.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral("# Today's Radar · ") + us.localizedName());
    EXPECT_EQ(lines[2], QStringLiteral("## Market Direction"));
    // The brief has its own sentences for empty lists, worded differently from the footnotes of
    // the tiles.
    EXPECT_EQ(lines[8], QStringLiteral("No app climbed 20+ spots in the latest comparison."));
    EXPECT_EQ(lines[10], QStringLiteral("## Risk Watch"));
    EXPECT_EQ(lines[12], QStringLiteral("No sharp decline crossed the alert threshold this round."));
}

TEST(RadarBoard, ACategoryWithoutGenreIsShownAsStored) {
    RankingApp app;
    app.category = QStringLiteral("Made-up Things");
    // No genre matches this text, so it is shown untouched; a known one like "Games" goes through
    // the genre's localized name.
    EXPECT_EQ(categoryText(app), QStringLiteral("Made-up Things"));
    app.category = QStringLiteral("Games");
    EXPECT_EQ(categoryText(app), AppGenre::match(QStringLiteral("Games"))->localizedName());
}

TEST(RadarMovementFilter, RawValuesAreTheCaseNames) {
    // Each filter must survive the way to text and back, so a new one needs its name in both
    // directions.
    for (const RadarMovementFilter filter : allRadarMovementFilters)
        EXPECT_EQ(radarMovementFilterFromRaw(rawValue(filter)), filter);
    EXPECT_EQ(rawValue(RadarMovementFilter::newEntries), QStringLiteral("newEntries"));
    // Matching is exact, capitals included: an unknown text gives no filter instead of a default
    // one.
    EXPECT_FALSE(radarMovementFilterFromRaw(QStringLiteral("Rising")));
}
