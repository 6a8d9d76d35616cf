// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The backend's launch lists with the public feed standing in for today, and the launch cache on disk.
#include "core/Json.h"
#include "launches/ProductHuntCache.h"
#include "launches/ProductHuntFeedError.h"
#include "platform/FileWriter.h"
#include "platform/StorageStatus.h"
#include "tests/launches/LaunchServicesFixture.h"
#include "tests/support/PacedRun.h"
#include "tests/support/RunTask.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;

namespace {

QByteArray envelope(const QByteArray& posts) {
    return "{\"syncedAt\":null,\"posts\":[" + posts + "]}";
}

// The conversion has to accept the oddities in this post: padding around the name and tagline, a
// null list, no productLinks key at all, and an unknown key.
const QByteArray fullPost = R"({"id":"7","name":"  Nova \n","tagline":" keeps ","summary":"s",
    "discussionURLString":"https://launch.test/p/7","createdAt":"2025-03-01T08:30:00+08:00","topics":["A","B"],
    "votesCount":12,"screenshotURLStrings":null,"extra":true})";

} // namespace

TEST(BackendLaunchList, ConvertsTheWireFormOfAPost) {
    const auto posts = ProductHuntLaunchService::launchesFrom(envelope(fullPost));
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].name, QStringLiteral("Nova"));
    // Only the name is trimmed; the tagline keeps its outer spaces.
    EXPECT_EQ(posts[0].tagline, QStringLiteral(" keeps "));
    EXPECT_EQ(posts[0].votesCount, std::optional<std::int64_t>(12));
    // 08:30 at +08:00 is 00:30 UTC on the same day.
    EXPECT_EQ(posts[0].createdAt, QDateTime(QDate(2025, 3, 1), QTime(0, 30), QTimeZone::utc()));
    // The first list was null and the second had no key; both come out as empty lists.
    EXPECT_TRUE(posts[0].screenshotURLStrings.empty() && posts[0].productLinks.empty());
}

TEST(BackendLaunchList, UnusableAnswersAreDecodingFailures) {
    // In order: a name that is blank once trimmed, an empty discussion link, no name key, a count
    // sent as a string, a count with a fraction, and an empty body.
    const std::vector<QByteArray> bodies{
        envelope(
            R"({"id":"1","name":"   ","tagline":"","summary":"","discussionURLString":"x","createdAt":"","topics":[]})"),
        envelope(
            R"({"id":"1","name":"A","tagline":"","summary":"","discussionURLString":"","createdAt":"","topics":[]})"),
        envelope(
            R"({"id":"1","tagline":"","summary":"","discussionURLString":"x","createdAt":"","topics":[]})"),
        envelope(R"({"id":"1","name":"A","tagline":"","summary":"","discussionURLString":"x","createdAt":"",)"
                 R"("topics":[],"votesCount":"12"})"),
        envelope(R"({"id":"1","name":"A","tagline":"","summary":"","discussionURLString":"x","createdAt":"",)"
                 R"("topics":[],"commentsCount":1.5})"),
        QByteArray(),
    };
    for (const QByteArray& body : bodies) {
        try {
            ProductHuntLaunchService::launchesFrom(body);
            // Reached only when nothing was thrown; without it an accepted body would pass
            // unnoticed.
            ADD_FAILURE() << body.constData();
        } catch (const ProductHuntFeedError& error) {
            EXPECT_EQ(error.kind(), ProductHuntFeedError::Kind::decoding) << body.constData();
        }
    }
}

TEST(BackendLaunchList, DatesWithAndWithoutFractionsButNotBare) {
    // Outer spaces and the half second are both accepted here.
    EXPECT_TRUE(ProductHuntLaunchService::parseDate(QStringLiteral(" 2025-03-01T08:30:00.5Z ")));
    EXPECT_FALSE(ProductHuntLaunchService::parseDate(QStringLiteral("2025-03-01")));
    EXPECT_FALSE(ProductHuntLaunchService::parseDate(QString()));
}

class LaunchServices : public test::LaunchServicesFixture {
protected:
    // The base class starts the server, which has to come before useHosts writes a hosts file for
    // it.
    void SetUp() override {
        LaunchServicesFixture::SetUp();
        useHosts(true);
    }

    // A test may call this again: the same file is rewritten and hosts replaced. The services were
    // built on the hosts member before SetUp ran, so the tests rely on them seeing its later
    // value.
    void useHosts(bool withBackend) {
        std::vector<standins::HostLine> lines{{"launchSite", "/launches"}};
        if (withBackend)
            lines.push_back({"backend", "/backend"});
        pointAt(lines);
    }

    std::vector<LaunchPost> fetch(LaunchPeriod period) {
        // The feed pauses up to four seconds first.
        return test::runPaced(launches.fetchPosts(period, {}), manual.clock, 1s);
    }

    // A fetch that succeeds gives nullopt, which equals no kind, so a missing failure also fails
    // the comparison. Other exception types pass through to the test.
    std::optional<ProductHuntFeedError::Kind> failureOf(LaunchPeriod period) {
        try {
            fetch(period);
        } catch (const ProductHuntFeedError& error) {
            return error.kind();
        }
        return std::nullopt;
    }
};

TEST_F(LaunchServices, EachPeriodComesFromTheBackend) {
    const auto week = fetch(LaunchPeriod::week);
    EXPECT_EQ(week.size(), 12u);
    // A gallery marks the list as the backend's, since posts from the feed have none.
    EXPECT_FALSE(week.front().screenshotURLStrings.empty());
    const auto requests = server.requests(QStringLiteral("/backend/api/launches"));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].query.queryItemValue(QStringLiteral("period")), QStringLiteral("week"));
    EXPECT_TRUE(server.requests(QStringLiteral("/launches/feed")).empty());
}

TEST_F(LaunchServices, TodayFallsBackToTheFeedAndOtherPeriodsFail) {
    // The test counts on this answer holding for all three fetches below, not just the first.
    server.script(QStringLiteral("/backend/api/launches"), standins::Script::answering(500));
    const auto today = fetch(LaunchPeriod::today);
    EXPECT_EQ(today.size(), 8u);
    EXPECT_TRUE(today.front().screenshotURLStrings.empty()); // the feed's launches carry no gallery
    // Only today has the feed to fall back on, so for a month the backend's failure reaches the
    // caller.
    EXPECT_EQ(failureOf(LaunchPeriod::month), ProductHuntFeedError::Kind::server);

    // For today the feed's own failure is what the caller sees.
    server.script(QStringLiteral("/launches/feed"), standins::Script::answering(503));
    EXPECT_EQ(failureOf(LaunchPeriod::today), ProductHuntFeedError::Kind::server);
}

TEST_F(LaunchServices, WithNoBackendTodayComesFromTheFeed) {
    useHosts(false);
    EXPECT_EQ(fetch(LaunchPeriod::today).size(), 8u);
    // With no backend set, the kind is the same as for a backend that answers 500, though no
    // request is sent.
    EXPECT_EQ(failureOf(LaunchPeriod::year), ProductHuntFeedError::Kind::server);
    EXPECT_TRUE(server.requests(QStringLiteral("/backend/api/launches")).empty());
}

namespace {

// Two calls with the same id give equal posts, which the comparisons below need, hence the fixed
// time. The counts stay unset, and there are two topics so that their order can be swapped.
LaunchPost launch(const QString& id) {
    LaunchPost post;
    post.id = id;
    post.name = QStringLiteral("Launch ") + id;
    post.discussionURLString = QStringLiteral("https://launch.test/") + id;
    post.createdAt = QDateTime(QDate(2026, 11, 30), QTime(12, 0), QTimeZone::utc());
    post.topics = {QStringLiteral("A"), QStringLiteral("B")};
    return post;
}

template <class T>
T run(Task<T> task) {
    return test::runTask(std::move(task));
}

} // namespace

TEST(LaunchRecords, StoredFormNeedsItsListsAndLeavesAbsentCountsOut) {
    const QByteArray encoded = json::encode(launch(QStringLiteral("1")));
    EXPECT_FALSE(encoded.contains("votesCount"));
    EXPECT_TRUE(json::decode<LaunchPost>(encoded));
    QByteArray withoutShots = encoded;
    // This matches the exact encoded text: no spaces, and a comma after the list. Unlike the wire
    // form, the stored form does not take a missing list as empty.
    withoutShots.replace("\"screenshotURLStrings\":[],", "");
    EXPECT_FALSE(json::decode<LaunchPost>(withoutShots));
    LaunchPost swapped = launch(QStringLiteral("1"));
    // Equality depends on the order of topics.
    std::swap(swapped.topics[0], swapped.topics[1]);
    EXPECT_NE(swapped, launch(QStringLiteral("1")));
    EXPECT_EQ(launchPeriodFromRaw(QStringLiteral("week")), LaunchPeriod::week);
    EXPECT_FALSE(launchPeriodFromRaw(QStringLiteral("Today")));
}

TEST(LaunchCache, FreshForADayThenStaleAndFoundAgainAfterARestart) {
    test::ScopedManualClock manual;
    QTemporaryDir folder;
    StorageStatus storage;
    FileWriter writer{storage};
    const QString directory = folder.path() + QStringLiteral("/TavlinOnlineLaunches");
    const QDateTime stored = manual.clock.now();
    {
        ProductHuntCache cache(directory, writer);
        run(cache.store({launch(QStringLiteral("1"))}, LaunchPeriod::today, stored));
        run(cache.store({}, LaunchPeriod::today, stored)); // an empty list changes nothing
        EXPECT_TRUE(run(cache.cached(LaunchPeriod::today)));
        EXPECT_FALSE(run(cache.stale(LaunchPeriod::week)));
        // The list was stored at the clock's starting time, so its age is now exactly 86,400
        // seconds. That already counts as too old for cached, while stale still returns it.
        manual.clock.advance(86'400s);
        EXPECT_FALSE(run(cache.cached(LaunchPeriod::today)));
        EXPECT_TRUE(run(cache.stale(LaunchPeriod::today)));
    }
    // Waits for the queued writes, so the second cache finds the file rather than racing it. The
    // writer outlives the first cache for this reason.
    writer.flush();
    ProductHuntCache restarted(directory, writer);
    const auto found = run(restarted.stale(LaunchPeriod::today));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->posts, std::vector<LaunchPost>{launch(QStringLiteral("1"))});
    EXPECT_EQ(found->storedAt, stored);
    EXPECT_EQ(run(restarted.entryCount()), 1);
    run(restarted.clear());
    EXPECT_FALSE(run(restarted.stale(LaunchPeriod::today)));
    EXPECT_EQ(run(restarted.entryCount()), 0);
}

TEST(LaunchCache, AFileThatDoesNotDecodeIsNoneAndStays) {
    test::ScopedManualClock manual;
    QTemporaryDir folder;
    StorageStatus storage;
    FileWriter writer{storage};
    // The name must be the one the cache uses for the week's list; otherwise the lookup finds no
    // file and passes without decoding anything.
    QFile file(folder.path() + QStringLiteral("/week.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Valid JSON, but with no posts. The file is closed before the cache reads it so that the
    // bytes have left the buffer.
    file.write("{\"storedAt\":1}");
    file.close();
    ProductHuntCache cache(folder.path(), writer);
    EXPECT_FALSE(run(cache.stale(LaunchPeriod::week)));
    EXPECT_TRUE(QFile::exists(folder.path() + QStringLiteral("/week.json")));
}

TEST(LaunchCache, WithoutAFolderItKeepsListsInMemory) {
    StorageStatus storage;
    FileWriter writer{storage};
    ProductHuntCache cache(std::nullopt, writer);
    // There is no manual clock here, so the list must carry the real current time to count as
    // fresh.
    run(cache.store({launch(QStringLiteral("2"))}, LaunchPeriod::year, QDateTime::currentDateTimeUtc()));
    EXPECT_TRUE(run(cache.cached(LaunchPeriod::year)));
    // A read hands out a copy and leaves the held list as it was.
    EXPECT_EQ(run(cache.stale(LaunchPeriod::year))->posts.size(), 1U);
    // A list held only in memory is not counted.
    EXPECT_EQ(run(cache.entryCount()), 0);
}
