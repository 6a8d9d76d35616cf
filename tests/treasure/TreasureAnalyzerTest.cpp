// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The analysis over the real text engine, on small sets of reviews written for each behaviour.
#include "treasure/TreasureAnalyzer.h"

#include "nlp/LocalNLPEngine.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TextEngine.h"
#include "treasure/TreasureFeatureStore.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace tavlin;

namespace {

// The two texts have no word in common, so their topics stay apart, and a tag's average rating
// shows which of them it came from.
const char16_t* const praise = u"Love the clean calendar layout";
const char16_t* const complaint = u"Sync keeps failing between devices";

// Analyses reviews made in memory with the real text engine. The helpers give each review its own
// id and date, and each analysis starts from an empty feature store, so a result depends only on
// the reviews passed in and the manual clock.
class TreasureAnalyzerTest : public testing::Test {
protected:
    TreasureReview review(int rating, const char16_t* text, const char* version = "2.0") {
        // The number serves as id and as seconds added to the date, so a review made later is
        // newer and has the higher id. The test of the newest-first order relies on this.
        ++serial;
        return {QString::number(serial),
                u"us"_qs,
                rating,
                {},
                QString::fromUtf16(text),
                QString::fromLatin1(version),
                QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc()).addSecs(serial)};
    }
    // Gives 2 × each reviews, half with 5 stars and half with 1, so their average is 3 whatever
    // the number.
    std::vector<TreasureReview> praiseAndComplaints(int each, const char* version = "2.0") {
        std::vector<TreasureReview> reviews;
        for (int i = 0; i < each; ++i) {
            reviews.push_back(review(5, praise, version));
            reviews.push_back(review(1, complaint, version));
        }
        return reviews;
    }
    TreasureReport analyze(const std::vector<TreasureReview>& reviews,
                           TreasureVersionMode versionMode = TreasureVersionMode::all) {
        // A new store for each call, so nothing worked out in an earlier analysis can be reused
        // here.
        TreasureFeatureStore cold;
        return TreasureAnalyzer(test::textEngine(), cold, manual.clock)
            .analyze(app, reviews, versionMode, TreasureScanMode::standard, {});
    }

    test::ScopedManualClock manual;
    TreasureApp app{1, u"Planner"_qs, {}, {}, {}, {}};
    int serial = 0;
};

} // namespace

TEST_F(TreasureAnalyzerTest, TooLittleMaterialGivesTheBaselineReport) {
    const TreasureReport none = analyze({});
    EXPECT_EQ(none.reviewCount, 0);
    // With no reviews the average is a plain 0 and not the result of dividing by zero.
    EXPECT_EQ(none.averageRating, 0);
    EXPECT_EQ(none.regionCount, 0);
    EXPECT_FALSE(none.latestVersion);
    EXPECT_TRUE(none.tags.empty());
    EXPECT_EQ(none.generatedAt, manual.clock.now());

    // Three pairs and one more review make seven, one below the eight needed for tags. The ratings
    // add up to 3 × 5 + 3 × 1 + 3 = 21, so the average is 3. Count and average are still given
    // below the limit.
    auto seven = praiseAndComplaints(3);
    seven.push_back(review(3, u"It is fine"));
    const TreasureReport gated = analyze(seven);
    EXPECT_EQ(gated.reviewCount, 7);
    EXPECT_DOUBLE_EQ(gated.averageRating, 21.0 / 7);
    EXPECT_TRUE(gated.tags.empty());
    EXPECT_TRUE(gated.reviews.empty());
    EXPECT_FALSE(gated.enoughReviews);

    seven.push_back(review(3, u"It is fine"));
    EXPECT_FALSE(analyze(seven).tags.empty()) << "eight reviews may give tags";
}

// Enough reviews, but none shares a topic with another: the report is empty and says why, with the count.
TEST_F(TreasureAnalyzerTest, EnoughReviewsWithoutASharedTopicSaySo) {
    // Eight texts pass the limit on the number of reviews, but each speaks of something different,
    // so no topic reaches a second review. This sets the empty report for lack of topics apart
    // from the one for lack of reviews.
    const char16_t* const texts[] = {u"Gorgeous widgets",  u"Lovely fonts",     u"Superb search",
                                     u"Crashes on launch", u"Battery drain",    u"Lost my passwords",
                                     u"Decent pricing",    u"Clunky onboarding"};
    const int ratings[] = {5, 5, 4, 1, 1, 2, 3, 3};
    std::vector<TreasureReview> reviews;
    for (size_t i = 0; i < std::size(texts); ++i)
        reviews.push_back(review(ratings[i], texts[i]));
    const TreasureReport report = analyze(reviews);
    EXPECT_TRUE(report.tags.empty());
    EXPECT_EQ(report.reviewCount, 8);
    EXPECT_EQ(report.enoughReviews, true);
    EXPECT_EQ(report.emptyTitle(), u"No Shared Topics");
    EXPECT_EQ(report.emptyMessage(), u"No topic was shared by enough of the 8 reviews read.");
}

// A review whose language's tools could not be had is left out rather than read as raw words; when such
// reviews are most of them, the report has their figures but no tags, and says why.
TEST_F(TreasureAnalyzerTest, ReviewsLeftUnreadAreLeftOutAndMostlyUnreadOnesSaySo) {
    TreasureTextTools tools = TreasureTextTools::of(test::textEngine());
    // The original function is copied into the lambda before the assignment replaces it. Reading
    // it through tools inside the body would make the lambda call itself.
    tools.topicPhrasesOfEach = [read = tools.topicPhrasesOfEach](const std::vector<QString>& texts) {
        std::vector<TreasureTextTools::ReviewPhrases> phrases = read(texts);
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i].startsWith(u"Conexión"))
                phrases[i] = {{}, u"es"_qs};
        return phrases;
    };
    const auto analyzeWith = [&](const std::vector<TreasureReview>& reviews) {
        TreasureFeatureStore cold;
        return TreasureAnalyzer(tools, cold, manual.clock)
            .analyze(app, reviews, TreasureVersionMode::all, TreasureScanMode::standard, {});
    };
    const auto spanish = [&](int count) {
        std::vector<TreasureReview> reviews;
        for (int i = 0; i < count; ++i)
            reviews.push_back(review(i % 2 ? 5 : 1, u"Conexión con el banco rota cada mes"));
        return reviews;
    };

    // Ten readable reviews and two unread ones. With only 2 of 12 unread the tags are drawn from
    // the rest, and the language is still named in the report.
    std::vector<TreasureReview> few = praiseAndComplaints(5);
    const std::vector<TreasureReview> two = spanish(2);
    few.insert(few.end(), two.begin(), two.end());
    const TreasureReport some = analyzeWith(few);
    EXPECT_FALSE(some.tags.empty());
    EXPECT_EQ(some.reviewCount, 10) << "the unread reviews are not counted as analysed";
    EXPECT_EQ(some.unreadLanguages, std::vector<QString>{u"es"_qs});
    EXPECT_FALSE(some.isUnread());
    for (const TreasureTag& tag : some.tags)
        EXPECT_FALSE(tag.term.contains(u"cada")) << tag.term.toStdString();

    // Eight readable reviews against nine unread ones, so 9 of 17 are unread. The eight would be
    // enough for tags on their own, yet none are drawn.
    std::vector<TreasureReview> most = praiseAndComplaints(4);
    const std::vector<TreasureReview> nine = spanish(9);
    most.insert(most.end(), nine.begin(), nine.end());
    const TreasureReport unread = analyzeWith(most);
    EXPECT_TRUE(unread.tags.empty());
    // All 17 are counted here, unlike above, where the unread ones were left out of the count. The
    // average covers them too: (20 + 4 + 20 + 5) / 17, about 2.88.
    EXPECT_EQ(unread.reviewCount, 17);
    EXPECT_DOUBLE_EQ(unread.averageRating, (4 * 5 + 4 * 1 + 4 * 5 + 5 * 1) / 17.0);
    EXPECT_TRUE(unread.isUnread());
    EXPECT_EQ(unread.emptyTitle(), u"Reviews Not Read");
    EXPECT_EQ(unread.emptyMessage(), u"Reviews in Spanish could not be read on this computer, so no topics "
                                     u"were drawn from them. Try scanning again later.");
}

// A title is a text of its own: its last words never run into the body's first, so titles that share a
// topic make it one even when each body begins with something else.
TEST_F(TreasureAnalyzerTest, ATitleEndsWhereItsReviewBegins) {
    // The second and third titles end in "space" and their bodies begin with "Main". Read as one
    // text, the two reviews would share "space main", a phrase nobody wrote.
    const std::tuple<int, const char16_t*, const char16_t*> titled[] = {
        {1, u"Not enough free space", u"I have 39 GB free on my main hard drive and it still refuses"},
        {2, u"Not enough space", u"Main disk has plenty of room left"},
        {1, u"Storage space", u"Main drive shows 50 GB free"},
        {5, u"Lovely themes", u"Everything else works fine"},
        {5, u"Lovely themes", u"Daily use is smooth"},
        {4, u"Nice themes", u"Support replied fast"},
        {3, u"Okay", u"Nothing special"},
        {2, u"Crashes", u"Export never finishes"},
    };
    std::vector<TreasureReview> reviews;
    for (const auto& [rating, title, content] : titled) {
        reviews.push_back(review(rating, content));
        // The helper leaves the title empty, so it is set on the review just added.
        reviews.back().title = QString::fromUtf16(title);
    }
    const TreasureReport report = analyze(reviews);
    QStringList terms;
    for (const TreasureTag& tag : report.tags)
        terms.append(tag.term);
    // The titles say "Lovely themes", but the term is in the singular, as terms are reduced to
    // base forms before they are compared.
    EXPECT_TRUE(terms.contains(u"lovely theme"_qs)) << terms.join(u" | ").toStdString();
    for (const QString& term : terms)
        EXPECT_FALSE(term.contains(u"space main"_qs) || term.contains(u"theme everything"_qs))
            << term.toStdString();
    EXPECT_EQ(reviews.front().text(), u"Not enough free space I have 39 GB free on my main hard drive and "
                                      u"it still refuses"_qs)
        << "the sentiment still reads title and body as one text";
}

TEST_F(TreasureAnalyzerTest, QuadrantsFollowTheRatingAgainstTheAverage) {
    const TreasureReport report = analyze(praiseAndComplaints(6));
    ASSERT_FALSE(report.tags.empty());
    for (const TreasureTag& tag : report.tags) {
        // Six reviews of each kind average 3. Tags from the praise average 5 and those from the
        // complaint 1, so each tag lies clearly on one side.
        const bool praised = tag.averageRating > report.averageRating;
        // Checked in both directions: a praised tag must be a moat or a gem, and a tag below the
        // average must be neither.
        EXPECT_EQ(tag.quadrant == TreasureQuadrant::moat || tag.quadrant == TreasureQuadrant::gem, praised)
            << tag.term.toStdString();
        EXPECT_EQ(tag.reviewCount, 6);
        EXPECT_EQ(tag.matchedReviewIDs.size(), 6u);
    }
    // Newest first.
    const auto& ids = report.tags.front().matchedReviewIDs;
    // Ids are compared as numbers, since as text "9" would come after "11". A higher id means a
    // newer review.
    EXPECT_GT(ids.front().toInt(), ids.back().toInt());
}

TEST_F(TreasureAnalyzerTest, CompareModeMeasuresTheTrendAgainstThePreviousVersionOfAllReviews) {
    // The complaint is in every second review of 2.0 but rare in 1.0.
    std::vector<TreasureReview> reviews = praiseAndComplaints(5, "2.0");
    // Version 1.0 gets 8 + 1 + 1 = 10 reviews, one of them the complaint. They are made after
    // those of 2.0 and so have newer dates, which shows that the latest version is not picked by
    // the newest review.
    for (int i = 0; i < 8; ++i)
        reviews.push_back(review(5, praise, "1.0"));
    reviews.push_back(review(1, complaint, "1.0"));
    reviews.push_back(review(4, u"Good value", "1.0"));

    const TreasureReport compared = analyze(reviews, TreasureVersionMode::compare);
    EXPECT_EQ(compared.reviewCount, 10) << "the latest version alone is analysed";
    EXPECT_EQ(compared.previousVersion, u"1.0");
    ASSERT_FALSE(compared.tags.empty());
    // Without this flag the loop would pass even if no tag came from the complaint.
    bool sawRisingComplaint = false;
    for (const TreasureTag& tag : compared.tags)
        if (tag.averageRating < compared.averageRating) {
            // The complaint is in 5 of 10 reviews of 2.0 and in 1 of 10 of 1.0, so its share rose
            // by 0.4. The previous version is measured over its reviews even though only the
            // latest is analysed.
            EXPECT_NEAR(tag.trendDelta, 0.5 - 0.1, 1e-9) << tag.term.toStdString();
            EXPECT_TRUE(tag.isSurging);
            sawRisingComplaint = true;
        }
    EXPECT_TRUE(sawRisingComplaint);

    // The same ten reviews are analysed as in compare mode, but nothing is set against an earlier
    // version, so no trend may appear.
    const TreasureReport latest = analyze(reviews, TreasureVersionMode::latest);
    EXPECT_EQ(latest.reviewCount, 10);
    for (const TreasureTag& tag : latest.tags) {
        EXPECT_EQ(tag.trendDelta, 0) << tag.term.toStdString();
        EXPECT_FALSE(tag.isSurging);
    }
}

TEST_F(TreasureAnalyzerTest, OneInputGivesOneReport) {
    std::vector<TreasureReview> reviews = praiseAndComplaints(6);
    for (const char16_t* text : {u"Export to PDF is broken", u"Reminders arrive late", u"Widgets look great",
                                 u"Export to PDF is broken", u"Widgets look great"})
        reviews.push_back(review(text[0] == u'W' ? 5 : 2, text));
    reviews.push_back(reviews.front()); // a repeated id is read once
    const TreasureReport first = analyze(reviews);
    // Twelve reviews, five more and the repeated one make 18, of which 17 count.
    EXPECT_EQ(first.reviewCount, qint64(reviews.size()) - 1);
    // The whole reports are compared, including the time they were made, which matches because the
    // manual clock was not moved. Each call has its own empty feature store, so the second is a
    // full analysis and not a stored answer.
    EXPECT_EQ(analyze(reviews), first);
}
