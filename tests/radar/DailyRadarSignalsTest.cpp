// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The raw-intelligence feed: which list a finding or launch lands in, how a launch picks up the media
// finding that matched it, and the heat order of the combined list.
#include "radar/DailyRadarSignals.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// Builds runs and launch digests by hand and checks the feed made from them, with no service,
// server or event loop involved. The helpers fill in a few fields and leave the rest at their
// defaults, so each test shows just the values that matter to it. A stream takes an optional run
// and an optional digest, joins launches with the findings that share their id, and serves one
// list per tab plus a combined one. Comparing id lists checks membership and order in one step.
DailyRadarFinding finding(DailyRadarFindingKind kind, QString appId, std::int64_t score,
                          QString insight = {}) {
    DailyRadarFinding made;
    made.kind = kind;
    made.appId = appId;
    made.name = QStringLiteral("App ") + appId;
    made.regionCode = QStringLiteral("us");
    made.score = score;
    made.insight = std::move(insight);
    return made;
}

// Missing points and zero points are different inputs: without points a launch has no heat at all.
// The source is Hacker News for every launch made here, whatever its id looks like.
MissionLaunchSignal launch(QString id, std::optional<std::int64_t> points,
                           std::optional<QDateTime> publishedAt = std::nullopt) {
    MissionLaunchSignal made;
    made.id = std::move(id);
    made.title = QStringLiteral("Launch ") + made.id;
    made.source = MissionLaunchSignal::Source::hackerNews;
    made.points = points;
    made.publishedAt = std::move(publishedAt);
    return made;
}

// The fixed start time matters, because a media finding without a launch takes it as its date.
DailyRadarRun runOf(std::vector<DailyRadarFinding> findings) {
    DailyRadarRun run;
    run.startedAt = QDateTime(QDate(2026, 3, 5), QTime(9, 0), QTimeZone::utc());
    run.findings = std::move(findings);
    return run;
}

std::vector<QString> ids(const std::vector<DailyRadarSignal>& signals) {
    std::vector<QString> found;
    for (const DailyRadarSignal& signal : signals)
        found.push_back(signal.id);
    return found;
}

} // namespace

TEST(DailyRadarSignalStream, NothingGivesEmptyTabs) {
    const DailyRadarSignalStream stream(std::nullopt, std::nullopt);
    for (const DailyRadarFeedTab tab : {DailyRadarFeedTab::all, DailyRadarFeedTab::chart,
                                        DailyRadarFeedTab::media, DailyRadarFeedTab::review})
        EXPECT_EQ(stream.count(tab), 0u);
    EXPECT_TRUE(stream.all().empty());
}

TEST(DailyRadarSignalStream, SortsFindingsIntoTheirListsAndLaunchesTakeTheirMatchedFinding) {
    // Its evidence names Product Hunt, which decides the source only when the finding becomes a
    // signal of its own.
    DailyRadarFinding productHunt = finding(DailyRadarFindingKind::mediaSurge, QStringLiteral("ph-9"), 40);
    productHunt.evidence.push_back({QStringLiteral("e"), DailyRadarSignalSource::productHunt, {}, 1});
    // Two findings share the id hn-5, with scores 60 and 50, and the launch must take the one with
    // 60. The finding called orphan has no launch to join.
    const DailyRadarRun run = runOf({
        finding(DailyRadarFindingKind::rising, QStringLiteral("1"), 80),
        finding(DailyRadarFindingKind::treasure, QStringLiteral("2"), 70),
        finding(DailyRadarFindingKind::mediaSurge, QStringLiteral("hn-5"), 60, QStringLiteral("better")),
        finding(DailyRadarFindingKind::mediaSurge, QStringLiteral("hn-5"), 50, QStringLiteral("worse")),
        finding(DailyRadarFindingKind::mediaSurge, QStringLiteral("orphan"), 45),
        productHunt,
        finding(DailyRadarFindingKind::dormantCompetitor, QStringLiteral("3"), 30),
    });
    MissionLaunchDigest digest;
    digest.signals = {launch(QStringLiteral("hn-5"), 300), launch(QStringLiteral("hn-6"), std::nullopt),
                      launch(QStringLiteral("ph-9"), 900)};
    const DailyRadarSignalStream stream(run, digest);

    EXPECT_EQ(ids(stream.chartSignals()),
              (std::vector<QString>{QStringLiteral("chart-rising-us-1"),
                                    QStringLiteral("chart-dormantCompetitor-us-3")}));
    EXPECT_EQ(ids(stream.reviewSignals()), std::vector<QString>{QStringLiteral("review-treasure-us-2")});
    // Launches come first in digest order, followed by media findings that matched none. The ph-9
    // entry keeps the launch's source in its id although its finding points to Product Hunt.
    EXPECT_EQ(ids(stream.mediaSignals()),
              (std::vector<QString>{QStringLiteral("hackerNews-hn-5"), QStringLiteral("hackerNews-hn-6"),
                                    QStringLiteral("hackerNews-ph-9"),
                                    QStringLiteral("hackerNews-mediaSurge-us-orphan")}));
    const DailyRadarSignal& matched = stream.mediaSignals()[0];
    EXPECT_EQ(matched.insight, QStringLiteral("better"));
    EXPECT_EQ(matched.findingId, QStringLiteral("mediaSurge-us-hn-5"));
    // The heat comes from the launch's 300 points, not from the finding's score of 60. Together
    // with the 900 points that give 1.0 below, this fits points divided by 600 and held at 1.
    EXPECT_EQ(matched.heat, 0.5);
    EXPECT_FALSE(stream.mediaSignals()[1].insight);
    // This launch has no points, and its heat stays absent instead of becoming zero.
    EXPECT_FALSE(stream.mediaSignals()[1].heat);
    EXPECT_EQ(stream.mediaSignals()[2].heat, 1.0);
    // Seven findings and three launches make seven signals, because both hn-5 findings and the
    // ph-9 finding are folded into launches: two chart, one review and four media.
    EXPECT_EQ(stream.count(DailyRadarFeedTab::all), 7u);

    const DailyRadarSignal orphan = stream.mediaSignals()[3];
    EXPECT_FALSE(orphan.freshness);
    EXPECT_EQ(orphan.publishedAt, run.startedAt);
    // The same finding, turned into a signal without a launch, takes its source from the evidence.
    EXPECT_EQ(DailyRadarSignal::fromFinding(productHunt, std::nullopt).source,
              DailyRadarSignalSource::productHunt);
}

TEST(DailyRadarSignalStream, AllIsByHeatThenTheLaterDate) {
    const QDateTime early(QDate(2026, 3, 1), QTime(8, 0), QTimeZone::utc());
    MissionLaunchDigest digest;
    // The input order differs from the expected one, so a stream that did not sort would fail.
    digest.signals = {
        launch(QStringLiteral("undated"), std::nullopt), launch(QStringLiteral("early"), 0, early),
        launch(QStringLiteral("late"), std::nullopt, early.addDays(1)), launch(QStringLiteral("hot"), 600)};
    const DailyRadarSignalStream stream(
        runOf({finding(DailyRadarFindingKind::rising, QStringLiteral("1"), 1)}), digest);
    // The 600 points lead and the finding with score 1 follows. The other three tie, since absent
    // heat ranks level with the heat of 0 points. Among them the later date wins, and the launch
    // without a date comes last.
    EXPECT_EQ(ids(stream.all()),
              (std::vector<QString>{QStringLiteral("hackerNews-hot"), QStringLiteral("chart-rising-us-1"),
                                    QStringLiteral("hackerNews-late"), QStringLiteral("hackerNews-early"),
                                    QStringLiteral("hackerNews-undated")}));
}

TEST(DailyRadarSignal, SummaryCueAndLaunchTextCut) {
    DailyRadarFinding ranked = finding(DailyRadarFindingKind::rising, QStringLiteral("1"), 10);
    ranked.rank = 4;
    ranked.category = QStringLiteral("Games");
    // An empty detail must add no part, or the text would end in a dangling separator.
    ranked.detail = QString();
    EXPECT_EQ(DailyRadarSignal::summaryOf(ranked), QStringLiteral("#4 \u00B7 Games"));
    ranked.detail = QStringLiteral("up 12");
    EXPECT_EQ(DailyRadarSignal::summaryOf(ranked), QStringLiteral("#4 \u00B7 Games \u00B7 up 12"));

    DailyRadarFinding bare = finding(DailyRadarFindingKind::rising, QStringLiteral("2"), 10);
    const DailyRadarSignal title = DailyRadarSignal::fromFinding(bare, std::nullopt);
    EXPECT_TRUE(title.summary.isEmpty());
    EXPECT_FALSE(title.urlString);
    // With neither insight nor summary, the cue falls back to the name.
    EXPECT_EQ(title.opportunityCue(), bare.name);
    bare.insight = QStringLiteral("Reviews beg for an offline mode");
    // An insight goes ahead of the other two.
    EXPECT_EQ(DailyRadarSignal::fromFinding(bare, std::nullopt).opportunityCue(), bare.insight);

    MissionLaunchSignal wordy = launch(QStringLiteral("w"), 10);
    // Once trimmed, 199 letters and an accented e made of two code points remain. The cut keeps
    // the first 160 letters, so the blanks in front are not counted; otherwise only 157 letters
    // would fit.
    wordy.summary = QStringLiteral("  \n") + QString(199, u'a') + QStringLiteral("e\u0301 \n");
    const DailyRadarSignal cut = DailyRadarSignal::fromLaunch(wordy, QString(), std::nullopt);
    EXPECT_EQ(cut.summary, QString(160, u'a'));
    // The insight is present but empty, so the cue passes over it and uses the summary.
    EXPECT_EQ(cut.insight, QString());
    EXPECT_EQ(cut.opportunityCue(), cut.summary);
}
