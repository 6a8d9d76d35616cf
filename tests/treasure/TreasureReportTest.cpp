// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "treasure/TreasureReport.h"

#include "core/Json.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// The title is empty by default and the last two members always are, so a test names only what it
// checks.
TreasureReview review(QString id, QString title = {}, QString content = QStringLiteral("body")) {
    return TreasureReview{
        std::move(id), QStringLiteral("us"), 5, std::move(title), std::move(content), {}, {}};
}

} // namespace

TEST(TreasureReportTest, TextJoinsTitleAndContentWithOneSpace) {
    EXPECT_EQ(review(QStringLiteral("a")).text(), QStringLiteral("body"));
    // The space depends on the title alone: with a title and no content it stays at the end, and
    // without a title there is none.
    EXPECT_EQ(review(QStringLiteral("a"), QStringLiteral("Nice"), {}).text(), QStringLiteral("Nice "));
    EXPECT_EQ(review(QStringLiteral("a"), QStringLiteral("Nice")).text(), QStringLiteral("Nice body"));
}

TEST(TreasureReportTest, ReviewsOfATagFollowTheTagAndSkipUnknownIds) {
    TreasureReport report;
    // Two reviews share the id "a"; only the second has a title, which tells below which of them
    // was returned.
    report.reviews = {review(QStringLiteral("a")), review(QStringLiteral("b")),
                      review(QStringLiteral("a"), QStringLiteral("second copy"))};
    TreasureTag tag;
    // The order b, a is the reverse of the report's, and no review has the id "x".
    tag.matchedReviewIDs = {QStringLiteral("b"), QStringLiteral("x"), QStringLiteral("a")};
    const auto matched = report.reviewsFor(tag);
    ASSERT_EQ(matched.size(), 2u);
    EXPECT_EQ(matched[0].id, QStringLiteral("b"));
    EXPECT_EQ(matched[1].id, QStringLiteral("a"));
    EXPECT_TRUE(matched[1].title.isEmpty()) << "the first of two reviews with one id is kept";
}

TEST(TreasureReportTest, OptionalFieldsAreLeftOutAndRequiredOnesAreRequired) {
    TreasureReport report;
    report.generatedAt = QDateTime::fromSecsSinceEpoch(1'700'000'000, QTimeZone::utc());
    // 0.25 is exact in binary and is written as "0.25", which the text replacement below depends
    // on.
    report.medianMentionRate = 0.25;
    TreasureTag tag;
    tag.term = tag.displayTerm = QStringLiteral("dark mode");
    tag.quadrant = TreasureQuadrant::bleeding;
    report.tags = {tag};
    const QByteArray encoded = json::encode(report);
    EXPECT_FALSE(encoded.contains("\"mode\""));
    EXPECT_FALSE(encoded.contains("sentimentScore"));
    EXPECT_FALSE(encoded.contains("isWeakSignal"));
    EXPECT_TRUE(encoded.contains("\"quadrant\":\"bleeding\""));
    const auto decoded = json::decode<TreasureReport>(encoded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, report);
    EXPECT_FALSE(decoded->mode);
    EXPECT_FALSE(decoded->tags[0].isWeakSignal);

    // The comma goes with the field, so the rest is still valid JSON and only the absent field can
    // make decoding fail. Had the pattern matched nothing, the assertion would end the test here
    // and show why.
    QByteArray withoutMedian = encoded;
    withoutMedian.replace(",\"medianMentionRate\":0.25", "");
    ASSERT_NE(withoutMedian, encoded);
    EXPECT_FALSE(json::decode<TreasureReport>(withoutMedian));
    QByteArray unknownQuadrant = encoded;
    // One unknown quadrant name makes the whole report unreadable; no default takes its place.
    unknownQuadrant.replace("\"bleeding\"", "\"bloody\"");
    EXPECT_FALSE(json::decode<TreasureReport>(unknownQuadrant));
}

// The test installs no translator, so the source texts come back unchanged.
TEST(TreasureReportTest, TitlesAreTheEnglishTextsWithoutATranslation) {
    EXPECT_EQ(titleText(TreasureQuadrant::bleeding), QStringLiteral("Pain Point"));
    EXPECT_EQ(titleText(TreasureQuadrant::noise), QStringLiteral("Long Tail"));
    EXPECT_EQ(titleText(TreasureVersionMode::compare), QStringLiteral("Version Trend"));
    EXPECT_EQ(titleText(TreasureScanMode::deep), QStringLiteral("Deep Analysis"));
}
