// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// What the radar's home screens write: a card's provenance line, a signal's capture line and whether its
// summary shows, an opportunity card's meta line and description, and the status of the folded section.

#include "store/StoreRegion.h"
#include "tests/support/ManualClock.h"
#include "ui/radar/AutoRadarHomeSection.h"
#include "ui/radar/DailyRadarOpportunityBrief.h"
#include "ui/radar/DailyRadarSignalStyle.h"

#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Calls the functions that write the radar's lines directly on hand-made values, without building
// a widget or a store. Most checks are tables in which one field changes at a time, so a failing
// case points at the field that caused it. An absent line and an empty one are kept apart:
// provenance and capturedText return no value when a signal has nothing to tell, while
// descriptionText returns an empty string. `now` is passed in from a manual clock, which keeps
// relative and clock times the same on each run.
DailyRadarSignal signal(DailyRadarSignalSource source) {
    DailyRadarSignal made;
    made.source = source;
    made.title = QStringLiteral("Title");
    return made;
}

} // namespace

TEST(DailyRadarTexts, TheProvenanceLineSaysWhatEachSourceKnows) {
    test::ScopedManualClock manual;
    const QDateTime now = manual.clock.now();
    const QDateTime twoHoursAgo = now.addSecs(-7200);
    struct Case {
        DailyRadarSignalSource source;
        std::optional<QDateTime> publishedAt;
        std::optional<DataFreshness> freshness;
        std::optional<std::int64_t> points;
        std::optional<QString> expected;
    };
    const QString dot = QStringLiteral(" \u00B7 ");
    // The source decides which fields count. A review says "Local aggregation" even though time,
    // freshness and points are all set, and a Product Hunt signal does not mention its 300 points.
    // Hacker News joins age and points with the dot when both exist; 7200 seconds read as "2 hours
    // ago".
    for (const Case& c : {
             Case{DailyRadarSignalSource::chart, std::nullopt, DataFreshness::cached, std::nullopt,
                  QStringLiteral("Cached compare")},
             Case{DailyRadarSignalSource::chart, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
             Case{DailyRadarSignalSource::review, twoHoursAgo, DataFreshness::fresh, 12,
                  QStringLiteral("Local aggregation")},
             Case{DailyRadarSignalSource::hackerNews, std::nullopt, std::nullopt, 12,
                  QStringLiteral("12 points")},
             Case{DailyRadarSignalSource::hackerNews, twoHoursAgo, std::nullopt, 12,
                  QStringLiteral("2 hours ago") + dot + QStringLiteral("12 points")},
             Case{DailyRadarSignalSource::hackerNews, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
             Case{DailyRadarSignalSource::productHunt, std::nullopt, std::nullopt, 300, std::nullopt},
         }) {
        DailyRadarSignal shown = signal(c.source);
        shown.publishedAt = c.publishedAt;
        shown.freshness = c.freshness;
        shown.points = c.points;
        EXPECT_EQ(DailyRadarSignalStyle::provenance(shown, now), c.expected) << int(c.source);
    }
    // A chart signal with a time shows the clock time, without seconds, before the freshness.
    DailyRadarSignal chart = signal(DailyRadarSignalSource::chart);
    chart.publishedAt = now;
    chart.freshness = DataFreshness::stale;
    // An absent line becomes an empty string here, so the two checks below fail with a message
    // instead of reading a value that is not there.
    const QString line = DailyRadarSignalStyle::provenance(chart, now).value_or(QString());
    EXPECT_TRUE(line.endsWith(dot + QStringLiteral("Stale cache"))) << line.toStdString();
    // Depends on the manual clock starting at nine. Both spellings are accepted because the
    // leading zero follows the clock format in use, and whatever stands between time and freshness
    // is left unchecked.
    EXPECT_TRUE(line.startsWith(QStringLiteral("9:00")) || line.startsWith(QStringLiteral("09:00")))
        << line.toStdString();
}

TEST(DailyRadarTexts, TheCaptureLineAndTheSummaryOfASignalsDetail) {
    DailyRadarSignal bare = signal(DailyRadarSignalSource::hackerNews);
    // Neither a time nor points: there is no line at all, not an empty one. Points alone are
    // enough to make one.
    EXPECT_EQ(DailyRadarSignalStyle::capturedText(bare), std::nullopt);
    bare.points = 42;
    EXPECT_EQ(DailyRadarSignalStyle::capturedText(bare), QStringLiteral("42 points"));

    struct Case {
        const char* summary;
        std::optional<QString> insight;
        bool shows;
    };
    // A summary shows when, trimmed, it still says something that neither the title nor the cue
    // says. " Title " is hidden although the insight differs, since trimming makes it equal to the
    // title. An empty insight counts as none.
    for (const Case& c :
         {Case{"", std::nullopt, false}, Case{"  \n", std::nullopt, false},
          Case{"Title", std::nullopt, false}, Case{" Title ", QStringLiteral("Cue"), false},
          // Without an insight the summary is the cue itself...
          Case{"Calm inbox", std::nullopt, false}, Case{"Calm inbox", QStringLiteral(""), false},
          // ...unless blanks around it make the trimmed text differ from the cue.
          Case{" Calm inbox ", std::nullopt, true}, Case{"Calm inbox", QStringLiteral("Cue"), true}}) {
        DailyRadarSignal shown = signal(DailyRadarSignalSource::productHunt);
        shown.summary = QString::fromUtf8(c.summary);
        shown.insight = c.insight;
        EXPECT_EQ(DailyRadarSignalStyle::showsSummary(shown), c.shows) << c.summary;
    }
}

TEST(DailyRadarTexts, AnOpportunityCardsLinesLeaveOutWhatTheFindingLacks) {
    DailyRadarFinding finding;
    finding.kind = DailyRadarFindingKind::treasure;
    finding.regionCode = QStringLiteral("JP");
    finding.category = QStringLiteral("Games");
    // Looked up in lower case while the finding holds "JP", so the card has to match codes without
    // regard to case.
    const QString flag = StoreRegion::of(QStringLiteral("jp"))->flag();
    const QString dot = QStringLiteral(" \u00B7 ");
    EXPECT_EQ(DailyRadarOpportunityCard::metaText(finding), flag + dot + QStringLiteral("Games"));
    EXPECT_EQ(DailyRadarOpportunityCard::badgeText(finding), flag + dot + QStringLiteral("Review Treasure"));
    EXPECT_EQ(DailyRadarOpportunityCard::descriptionText(finding), QString());
    finding.rank = 4;
    // Present but empty: the line must end at the rank, without a last separator.
    finding.detail = QString();
    EXPECT_EQ(DailyRadarOpportunityCard::metaText(finding),
              flag + dot + QStringLiteral("Games") + dot + QStringLiteral("#4"));
    finding.detail = QStringLiteral("Up 12");
    EXPECT_EQ(DailyRadarOpportunityCard::metaText(finding), flag + dot + QStringLiteral("Games") + dot +
                                                                QStringLiteral("#4") + dot +
                                                                QStringLiteral("Up 12"));
    EXPECT_EQ(DailyRadarOpportunityCard::descriptionText(finding), QStringLiteral("Up 12"));
    // The insight takes the place of the detail in the description; the detail is used when there
    // is no insight, as just above.
    finding.insight = QStringLiteral("Reviews ask for sync");
    EXPECT_EQ(DailyRadarOpportunityCard::descriptionText(finding), QStringLiteral("Reviews ask for sync"));
    // A code outside the catalogue is shown as it is, in capitals.
    finding.regionCode = QStringLiteral("zz");
    // The letters alone are no proof of a storefront: "zz" has no flag to show, and the rest of
    // the badge follows after the dot as usual.
    EXPECT_TRUE(DailyRadarOpportunityCard::badgeText(finding).text().startsWith(QStringLiteral("ZZ") + dot));
}

TEST(DailyRadarTexts, TheFoldedSectionsStatusAndWhatAManualRunIsGiven) {
    DailyRadarConfig config;
    config.dailyBatchCount = 12;
    // isEnabled was not touched, so this also holds that a fresh config starts out enabled.
    EXPECT_EQ(AutoRadarHomeSection::statusLabel(config), QStringLiteral("Scheduled"));
    EXPECT_EQ(AutoRadarHomeSection::statusText(config, false),
              QStringLiteral("Runs 12 scans a day, spread across the day."));
    config.isEnabled = false;
    EXPECT_EQ(AutoRadarHomeSection::statusLabel(config), QStringLiteral("Off"));
    EXPECT_EQ(
        AutoRadarHomeSection::statusText(config, false),
        QStringLiteral("Enable a daily background scan to keep tracking changes without opening the app."));
    // The config is still switched off here. A scan in progress is reported before the setting is
    // looked at.
    EXPECT_EQ(AutoRadarHomeSection::statusText(config, true),
              QStringLiteral("A background scan is running."));

    const auto favorite = [](std::int64_t appId, int day) {
        FavoriteApp app;
        app.appId = appId;
        app.name = QStringLiteral("Fav %1").arg(appId);
        app.regionCode = QStringLiteral("de");
        // A fixed zone keeps the moments the same on any machine; the day is what sets the
        // favourites apart.
        app.addedAt = QDateTime(QDate(2026, 12, day), QTime(9, 0), QTimeZone::utc());
        return app;
    };
    const std::vector<FavoriteApp> favorites{favorite(1, 3), favorite(2, 9), favorite(3, 5)};
    DailyRadarConfig included;
    // Favourites are handed over with the latest added first: days 3, 9 and 5 for apps 1, 2 and 3
    // give the order 2, 3, 1. The region code goes through unchanged, even one like "XX".
    const DailyRadarInput input = AutoRadarHomeSection::runInput(included, QStringLiteral("XX"), favorites);
    EXPECT_EQ(input.selectedRegionCode, QStringLiteral("XX"));
    ASSERT_EQ(input.favorites.size(), 3u);
    EXPECT_EQ(input.favorites[0], (DailyRadarFavoriteRef{2, QStringLiteral("de"), QStringLiteral("Fav 2")}));
    EXPECT_EQ(input.favorites[1].appId, 3);
    EXPECT_EQ(input.favorites[2].appId, 1);
    // Included by default, as the run above shows. Switched off, the list is empty although
    // favourites exist.
    included.includeFavorites = false;
    EXPECT_TRUE(AutoRadarHomeSection::runInput(included, QStringLiteral("us"), favorites).favorites.empty());

    // A stream made from nothing still has an entry for each of the four tabs, with a zero, so a
    // reader of the map need not handle a missing tab.
    const auto counts = AutoRadarHomeSection::feedCounts(DailyRadarSignalStream(std::nullopt, std::nullopt));
    EXPECT_EQ(counts, (std::map<DailyRadarFeedTab, std::size_t>{{DailyRadarFeedTab::all, 0},
                                                                {DailyRadarFeedTab::chart, 0},
                                                                {DailyRadarFeedTab::media, 0},
                                                                {DailyRadarFeedTab::review, 0}}));
}
