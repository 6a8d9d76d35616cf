// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/images/ImageMemoryCache.h"

#include "graphics/images/AppIconCache.h"
#include "platform/FileWriter.h"
#include "platform/HttpClient.h"
#include "platform/StorageStatus.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/InventedArtwork.h"
#include "tests/support/standins/StandInServer.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;
using standins::Reply;
using standins::Script;

namespace {

class ImageMemoryCacheTest : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp makes the test body be skipped, so no test runs without a
        // server.
        ASSERT_TRUE(server.start());
        // The route answers every path below /img, so each test can invent its own file names.
        server.addRoute(QStringLiteral("/img"), [](const standins::ReceivedRequest&) {
            return Reply{200, "image/png", standins::solidPng({300, 150}, Qt::red), {}};
        });
        server.addRoute(QStringLiteral("/error"), [](const standins::ReceivedRequest&) {
            return Reply{500, "text/html", "<html><body>Server error</body></html>", {}};
        });
    }

    // The default of 64 is also the smallest pixel size the cache uses.
    Task<std::optional<QImage>> fetch(const QString& path, double size = 64) {
        return cache.image(server.url(path), size, scope.token());
    }
    size_t requestsFor(const QString& path) const { return server.requests(path).size(); }

    standins::StandInServer server;
    HttpClient http;
    StorageStatus storage;
    FileWriter files{storage};
    AppIconCache icons{AppIconCache::defaultFolder(), files};
    ImageMemoryCache cache{http, icons};
    TaskScope scope;
};

} // namespace

TEST(ImageMemoryCacheKeys, PixelSizeIsRoundedAndHeldToItsBounds) {
    // Sizes are rounded, 100.5 up to 101, then held between 64 and 16384. NaN and negative sizes
    // end at the lower bound, infinity at the upper.
    const std::vector<std::pair<double, int>> cases = {
        {20, 64},           {64, 64},       {100.5, 101},
        {100.4, 100},       {128, 128},     {-3, 64},
        {std::nan(""), 64}, {1e300, 16384}, {std::numeric_limits<double>::infinity(), 16384}};
    for (const auto& [asked, expected] : cases)
        EXPECT_EQ(ImageMemoryCache::pixelSize(asked), expected) << asked;
    const QUrl url(QStringLiteral("https://cdn.test/a b.png"));
    // The key uses the encoded address, with the space as %20, followed by the pixel size after a
    // bar.
    EXPECT_EQ(ImageMemoryCache::key(url, 101), QStringLiteral("https://cdn.test/a%20b.png|101"));
}

TEST_F(ImageMemoryCacheTest, DecodesToTheAskedSizeAndServesTheSecondRequestFromMemory) {
    const auto image = test::runTask(fetch(QStringLiteral("/img/a.png"), 100.5));
    ASSERT_TRUE(image);
    // The longer side becomes 101; the other would be 50.5 and comes out as 50.
    EXPECT_EQ(image->size(), QSize(101, 50));
    // The lookup needs the rounded size, 101, since that is what the key was built from.
    EXPECT_TRUE(cache.cachedImage(ImageMemoryCache::key(server.url(QStringLiteral("/img/a.png")), 101)));

    const auto again = test::runTask(fetch(QStringLiteral("/img/a.png"), 100.5));
    ASSERT_TRUE(again);
    // Equal cache keys mean both images share the same pixel data; a second decode would have
    // given another key.
    EXPECT_EQ(again->cacheKey(), image->cacheKey());
    EXPECT_EQ(requestsFor(QStringLiteral("/img/a.png")), 1u);

    // Another size is another entry.
    ASSERT_TRUE(test::runTask(fetch(QStringLiteral("/img/a.png"), 128)));
    EXPECT_EQ(requestsFor(QStringLiteral("/img/a.png")), 2u);
    EXPECT_EQ(cache.count(), 2);
}

TEST_F(ImageMemoryCacheTest, CallersWaitingTogetherShareOneDownload) {
    // The delay keeps the download open long enough for all three callers to join it.
    server.script(QStringLiteral("/img/shared.png"), Script::delayed(200ms));
    std::optional<QImage> first, second;
    bool cancelledCallerStopped = false;
    // A scope of its own lets one caller be stopped without stopping the other two.
    TaskScope leaving;
    scope.spawn([&](std::stop_token token) -> Task<void> {
        first = co_await cache.image(server.url(QStringLiteral("/img/shared.png")), 64, token);
    });
    scope.spawn([&](std::stop_token token) -> Task<void> {
        second = co_await cache.image(server.url(QStringLiteral("/img/shared.png")), 64, token);
    });
    // A caller that goes away stops waiting, and takes nobody's picture with it.
    leaving.spawn([&](std::stop_token token) -> Task<void> {
        try {
            co_await cache.image(server.url(QStringLiteral("/img/shared.png")), 64, token);
        } catch (const Cancelled&) {
            cancelledCallerStopped = true;
            // Thrown on after it is noted, so that the scope still sees the task end as cancelled.
            throw;
        }
    });
    // Checked without a turn of the event loop: spawn has already run the callers as far as the
    // download.
    EXPECT_TRUE(
        cache.isDownloading(ImageMemoryCache::key(server.url(QStringLiteral("/img/shared.png")), 64)));
    leaving.stop();

    ASSERT_TRUE(test::spinUntil([&] { return first && second; }));
    EXPECT_EQ(first->cacheKey(), second->cacheKey());
    EXPECT_EQ(requestsFor(QStringLiteral("/img/shared.png")), 1u);
    EXPECT_TRUE(test::spinUntil([&] { return cancelledCallerStopped; }));
    EXPECT_FALSE(
        cache.isDownloading(ImageMemoryCache::key(server.url(QStringLiteral("/img/shared.png")), 64)));
}

TEST_F(ImageMemoryCacheTest, KeepsTheLast240AndDropsTheLeastRecentlyUsed) {
    const auto path = [](int index) { return QStringLiteral("/img/%1.png").arg(index); };
    // Fills the cache with indexes 0 to 239, index 0 being the oldest.
    for (int index = 0; index < ImageMemoryCache::countLimit; ++index)
        ASSERT_TRUE(test::runTask(fetch(path(index))));
    EXPECT_EQ(cache.count(), 240);

    ASSERT_TRUE(test::runTask(fetch(path(0)))); // used again: now the most recent
    // The 241st picture pushes one out. Index 0 was just used again, so index 1 is now the oldest
    // and goes.
    ASSERT_TRUE(test::runTask(fetch(path(240))));
    EXPECT_EQ(cache.count(), 240);
    // Looks into memory only; fetch would download a missing picture and hide that it was dropped.
    const auto cached = [&](int index) {
        return cache.cachedImage(ImageMemoryCache::key(server.url(path(index)), 64)).has_value();
    };
    EXPECT_TRUE(cached(0));
    EXPECT_FALSE(cached(1));
    EXPECT_TRUE(cached(2));
    EXPECT_TRUE(cached(240));
}

TEST_F(ImageMemoryCacheTest, AnErrorPageGivesNothingAndIsAskedForAgain) {
    EXPECT_FALSE(test::runTask(fetch(QStringLiteral("/error/icon.png"))));
    EXPECT_FALSE(test::runTask(fetch(QStringLiteral("/error/icon.png"))));
    // Two requests show that the failure was not remembered.
    EXPECT_EQ(requestsFor(QStringLiteral("/error/icon.png")), 2u);
    EXPECT_EQ(cache.count(), 0);
}

TEST_F(ImageMemoryCacheTest, LoadsOnlyWebAddresses) {
    // None of these may be requested: the first three have other schemes, the fourth has no host,
    // and the last two are not full addresses.
    for (const QString& address :
         {QStringLiteral("file:///etc/hostname"), QStringLiteral("ftp://cdn.test/a.png"),
          QStringLiteral("data:image/png;base64,AAAA"), QStringLiteral("https:///a.png"),
          QStringLiteral("icon.png"), QString()}) {
        EXPECT_FALSE(test::runTask(cache.image(QUrl(address), 64, scope.token()))) << address.toStdString();
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ImageMemoryCacheTest, ClearStopsDownloadsAndTheirWaitersGetNothing) {
    server.script(QStringLiteral("/img/slow.png"), Script::delayed(500ms));
    bool finished = false;
    // Starts out holding a picture, so that finding it empty at the end shows the waiter was
    // handed nothing.
    std::optional<QImage> result = QImage(1, 1, QImage::Format_ARGB32);
    scope.spawn([&](std::stop_token token) -> Task<void> {
        result = co_await cache.image(server.url(QStringLiteral("/img/slow.png")), 64, token);
        finished = true;
    });
    // Clearing must hit a download under way, so wait until the request has reached the server.
    ASSERT_TRUE(test::spinUntil([&] { return requestsFor(QStringLiteral("/img/slow.png")) == 1; }));
    cache.clear();
    ASSERT_TRUE(test::spinUntil([&] { return finished; }));
    EXPECT_FALSE(result);
    // Past the moment the answer arrives.
    ASSERT_TRUE(test::spinUntil([&] { return server.lateAnswersPending() == 0; }));
    // Handles events still queued for the late answer before counting, since it must not fill the
    // cleared cache.
    test::drainEvents();
    EXPECT_EQ(cache.count(), 0);
}

TEST(ImageMemoryCacheDecoding, ShrinksTheLongerSideAndNeverEnlarges) {
    // 300 x 150 shrinks by its longer side to 64 x 32, while 40 x 20 already fits within 64 and
    // keeps its size.
    const auto wide = ImageMemoryCache::downsample(standins::solidPng({300, 150}, Qt::red), 64);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->size(), QSize(64, 32));
    const auto small = ImageMemoryCache::downsample(standins::solidPng({40, 20}, Qt::red), 64);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), QSize(40, 20));
    EXPECT_FALSE(ImageMemoryCache::downsample("<html>not a picture</html>", 64));
    // A PNG cut off after 60 bytes must give nothing, not a partly decoded picture.
    EXPECT_FALSE(ImageMemoryCache::downsample(standins::solidPng({300, 150}, Qt::red).left(60), 64));
}
