// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The finding sheet: which groups it shows, and how each dimension's points and the total read.

#include "ui/radar/DailyRadarFindingDetailView.h"

#include "tests/ui/radar/ShownTexts.h"
#include "ui/kit/Text.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tavlin;
using tavlin::test::textNamed;
using tavlin::test::texts;

// Checks the finding sheet in two steps: the text made for a single score dimension, and then the
// labels and sections of a sheet built from a whole finding. The sheets are never shown, so
// widgets are looked up by object name or by their collected texts, with no visibility test. A
// finding is filled in first and then handed to the view.
TEST(DailyRadarFindingDetailView, DimensionsReadOneDecimalOrADashAndTheTotalIsTheStoredScore) {
    DailyRadarFinding finding;
    finding.score = 72;
    finding.scoreBreakdown = {{QStringLiteral("evidence"), 12},
                              {QStringLiteral("marketGap"), 4.25},
                              {QStringLiteral("monetization"), 30.06}};
    EXPECT_EQ(scoreText(finding, DailyRadarScoreDimension::evidence), QStringLiteral("12.0"));
    // 4.25 is held exactly in binary and lies halfway between 4.2 and 4.3, so this fixes how a tie
    // is rounded; rounding halves up would give 4.3.
    EXPECT_EQ(scoreText(finding, DailyRadarScoreDimension::marketGap), QStringLiteral("4.2"));
    // This dimension has no entry in the breakdown, which reads as a dash and not as 0.0.
    EXPECT_EQ(scoreText(finding, DailyRadarScoreDimension::deliverability), QString::fromUtf8("—"));
    EXPECT_EQ(scoreText(finding, DailyRadarScoreDimension::monetization), QStringLiteral("30.1"));

    const DailyRadarFindingDetailView view(finding);
    // Not recomputed from the breakdown, which adds up to 46.3 here.
    EXPECT_EQ(textNamed(view, QStringLiteral("findingTotalScore")), QStringLiteral("72/100"));
    EXPECT_EQ(textNamed(view, QStringLiteral("findingScore-deliverability")), QString::fromUtf8("—"));
}

TEST(DailyRadarFindingDetailView, InsightAndEvidenceShowOnlyWhenPresentWhileTheScoreAlwaysShows) {
    DailyRadarFinding bare;
    const DailyRadarFindingDetailView empty(bare);
    EXPECT_EQ(empty.findChild<QWidget*>(QStringLiteral("findingInsightSection")), nullptr);
    EXPECT_EQ(empty.findChild<QWidget*>(QStringLiteral("findingEvidenceSection")), nullptr);
    ASSERT_NE(empty.findChild<QWidget*>(QStringLiteral("findingScoreSection")), nullptr);
    EXPECT_EQ(textNamed(empty, QStringLiteral("findingTotalScore")), QStringLiteral("0/100"));
    // One dash for each of the four dimensions; the total shows 0/100 even without a breakdown.
    EXPECT_EQ(texts(empty).count(QString::fromUtf8("—")), 4);
    for (const char* title : {"Total Score", "Evidence", "Market Gap", "Deliverability", "Monetization"})
        EXPECT_TRUE(texts(empty).contains(QString::fromUtf8(title))) << title;

    DailyRadarFinding full = bare;
    // The tags belong to the text and have to come through unchanged.
    full.insight = QStringLiteral("A timer with <b>no</b> subscription");
    // The second piece has the larger number, 0.6 against 0.4, and must still come second: the
    // stored order is kept.
    full.evidence = {
        {QStringLiteral("e1"), DailyRadarSignalSource::chart, QStringLiteral("Up 12 places"), 0.4},
        {QStringLiteral("e2"), DailyRadarSignalSource::review, QStringLiteral("Ads everywhere"), 0.6}};
    const DailyRadarFindingDetailView view(full);
    ASSERT_NE(view.findChild<QWidget*>(QStringLiteral("findingInsightSection")), nullptr);
    const QStringList shown = texts(view);
    EXPECT_TRUE(shown.contains(full.insight));
    const auto first = shown.indexOf(QStringLiteral("Up 12 places"));
    // indexOf gives -1 for a missing text, which would let the order check below pass wrongly.
    ASSERT_GE(first, 0);
    EXPECT_GT(shown.indexOf(QStringLiteral("Ads everywhere")), first);
}
