// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "store/ReviewFeed.h"
#include "store/StoreRegion.h"
#include "tests/store/StoreFixture.h"
#include "tests/support/RunTask.h"

#include <QRegularExpression>
#include <set>

using namespace tavlin;
using namespace Qt::Literals::StringLiterals;
using namespace tavlin::standins;
using tavlin::test::runTask;

namespace {

// `arg` puts the id in place of %1, so the rest of the text must hold no other percent sign
// followed by a digit.
QByteArray reviewFeed(const QString& id) {
    return QStringLiteral(
               R"({"feed":{"entry":[{"id":{"label":"%1"},"im:rating":{"label":"5"},)"
               R"("title":{"label":"Great"},"content":{"label":"Works"},"author":{"name":{"label":"A"}},)"
               R"("im:version":{"label":"1.0"}}]}})")
        .arg(id)
        .toUtf8();
}

// A readable feed without an entry member. It means "no reviews" and is not an error.
const QByteArray emptyFeed = R"({"feed":{"author":{"name":{"label":"iTunes Store"}}}})";

class ReviewPagesTest : public test::StoreFixture {
protected:
    // Answers the requests with these numbers (counted from 1) with reviews, every other one with an empty
    // feed.
    void answerReviewsOn(std::set<int> numbers) {
        // The route is given as the start of the path; page, id and sort order follow it in the
        // real requests. One handler therefore sees all variants and can number them in order of
        // arrival.
        server.addRoute(u"/us/rss/customerreviews"_s, [this, numbers](const ReceivedRequest&) {
            ++received;
            return Reply{
                200, "application/json", numbers.contains(received) ? reviewFeed(u"r1"_s) : emptyFeed, {}};
        });
    }
    std::vector<AppReview> reviews(qint64 page = 1) {
        return runTask(service->reviews(42, *StoreRegion::of(u"us"_s), page, {}));
    }

    // Counts on across calls in a test, and `clearRequests` on the server does not reset it.
    int received = 0;
};

} // namespace

// A round has four requests: two sort orders, each sent twice. Each carries its own six-digit `cb`
// value, so that a cache on the way cannot give one stored answer to them all. Since every request
// here is answered with reviews, the first answer may end the round early, and the test accepts
// one to four.
TEST_F(ReviewPagesTest, AsksFourVariantsWithTheirOwnCacheBusters) {
    answerReviewsOn({1, 2, 3, 4});
    const auto found = reviews(3);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].id, u"r1"_s);
    const auto& requests = server.requests();
    ASSERT_GE(requests.size(), 1u);
    QStringList sorts;
    QSet<QString> busters;
    for (const auto& request : requests) {
        const QRegularExpression shape(
            u"^/us/rss/customerreviews/page=3/id=42/sortby=(mostrecent|mosthelpful)/json$"_s);
        const auto match = shape.match(request.path);
        ASSERT_TRUE(match.hasMatch()) << request.path.toStdString();
        sorts << match.captured(1);
        const QString buster = request.query.queryItemValue(u"cb"_s);
        EXPECT_TRUE(QRegularExpression(u"^[1-9][0-9]{5}$"_s).match(buster).hasMatch())
            << buster.toStdString();
        busters << buster;
    }
    EXPECT_LE(requests.size(), 4u);
    EXPECT_EQ(busters.size(), requests.size());
    // The even split between the sort orders can be checked only if the whole round arrived.
    if (requests.size() == 4)
        EXPECT_EQ(sorts.count(u"mostrecent"_s), 2);
}

// Requests 1 to 4 are the first round and come back empty. The seventh is the third of the second
// round and has the reviews. The eighth may or may not have arrived by then, hence 7 or 8.
TEST_F(ReviewPagesTest, TriesASecondRoundAndStoresWhatItFound) {
    answerReviewsOn({7});
    const auto found = reviews();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_GE(server.requests().size(), 7u);
    EXPECT_LE(server.requests().size(), 8u);
    // The reviews must also have been stored under region, app and page, which is where a later
    // empty answer looks for them.
    EXPECT_EQ(runTask(reviewsCache.cached(ReviewsCache::key(u"us"_s, 42, 1))), found);
}

// Eight is two rounds of four. With nothing stored the result is an empty list.
TEST_F(ReviewPagesTest, FallsBackToTheCacheOnlyAfterEightEmptyAnswers) {
    answerReviewsOn({});
    EXPECT_TRUE(reviews().empty());
    EXPECT_EQ(server.requests().size(), 8u);

    const std::vector<AppReview> earlier{
        AppReview{u"old"_s, u"A"_s, u"T"_s, u"C"_s, 4, u"1.0"_s, std::nullopt}};
    reviewsCache.store(earlier, ReviewsCache::key(u"us"_s, 42, 1));
    // Restarts the count, so the 8 below belongs to the second call alone. Stored reviews do not
    // shorten the search; they are used after both rounds have come back empty.
    server.clearRequests();
    EXPECT_EQ(reviews(), earlier);
    EXPECT_EQ(server.requests().size(), 8u);
}

TEST_F(ReviewPagesTest, AllFailedRequestsThrowTheLastErrorUnlessAFeedWasReadOrCached) {
    // Gives the kind of the StoreError thrown, or nullopt if the call succeeds. Other exceptions
    // pass through and fail the test.
    const auto kindOfFailure = [this] {
        try {
            reviews();
        } catch (const StoreError& error) {
            return std::optional(error.kind());
        }
        return std::optional<TavlinOnlineAPIError>();
    };
    server.addRoute(u"/us/rss/customerreviews"_s,
                    [](const ReceivedRequest&) { return Reply{403, "application/json", {}, {}}; });
    EXPECT_EQ(kindOfFailure(), TavlinOnlineAPIError::rateLimited);
    // Even a 403 does not cut the rounds short: all eight requests are sent before the error is
    // thrown.
    EXPECT_EQ(server.requests().size(), 8u);
    server.addRoute(u"/us/rss/customerreviews"_s, [](const ReceivedRequest&) {
        // The text after the entry list is not valid JSON, so the answer fails in decoding despite
        // its status of 200.
        return Reply{200, "application/json", R"({"feed":{"entry":[{"title":"x"}]}, trailing)", {}};
    });
    EXPECT_EQ(kindOfFailure(), TavlinOnlineAPIError::decoding);

    // One readable feed among the failures: the page has no reviews.
    server.addRoute(u"/us/rss/customerreviews"_s, [this](const ReceivedRequest&) {
        // `received` is still 0 here because the routes before this one do not count. The sixth
        // request is the second of the second round, so one readable feed among seven failures is
        // enough to give an empty page instead of an error.
        return ++received == 6 ? Reply{200, "application/json", emptyFeed, {}}
                               : Reply{500, "application/json", {}, {}};
    });
    EXPECT_TRUE(reviews().empty());

    const std::vector<AppReview> earlier{
        AppReview{u"old"_s, u"A"_s, u"T"_s, u"C"_s, 4, u"1.0"_s, std::nullopt}};
    reviewsCache.store(earlier, ReviewsCache::key(u"us"_s, 42, 1));
    server.addRoute(u"/us/rss/customerreviews"_s,
                    [](const ReceivedRequest&) { return Reply{403, "application/json", {}, {}}; });
    // Stored reviews win over the error as well, although all requests were refused.
    EXPECT_EQ(reviews(), earlier);
}

TEST_F(ReviewPagesTest, ACancelledCallerGetsCancelled) {
    answerReviewsOn({1, 2, 3, 4});
    // Both sort orders are held back for 5 seconds, so no answer can finish the call before it is
    // cancelled. The scripts name the full path, including page=1, and must match the call below.
    for (const char* sort : {"mostrecent", "mosthelpful"})
        server.script(QStringLiteral("/us/rss/customerreviews/page=1/id=42/sortby=%1/json")
                          .arg(QString::fromUtf8(sort)),
                      Script::delayed(std::chrono::seconds(5)));
    std::stop_source stop;
    auto task = service->reviews(42, *StoreRegion::of(u"us"_s), 1, stop.get_token());
    // The task has started without being awaited. Waiting for four requests makes sure the stop
    // arrives while the whole round is under way.
    test::spinUntil([&] { return server.requests().size() == 4; });
    stop.request_stop();
    EXPECT_THROW(runTask(std::move(task)), Cancelled);
}
