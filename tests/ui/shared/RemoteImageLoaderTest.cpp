// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/shared/RemoteImageLoader.h"

#include "graphics/images/AppIconCache.h"
#include "graphics/images/ImageMemoryCache.h"
#include "platform/FileWriter.h"
#include "platform/HttpClient.h"
#include "platform/StorageStatus.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/InventedArtwork.h"
#include "tests/support/standins/StandInServer.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;
using standins::Reply;

namespace {

// Runs the loader against a local server, with real memory and disk caches between them. Every
// picture is one solid colour, so a single pixel tells which source won. The members are declared
// in the order they depend on each other: the loader uses the memory cache, which uses the HTTP
// client and the icon cache.
class RemoteImageLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        // The icon cache sits in the default folder, not in one made for the test, so icons left
        // by an earlier run could otherwise be shown in place of a download.
        icons.clear();
        ASSERT_TRUE(server.start());
        server.addRoute(QStringLiteral("/red"), [](const auto&) {
            return Reply{200, "image/png", standins::solidPng({80, 80}, Qt::red), {}};
        });
        server.addRoute(QStringLiteral("/blue"), [](const auto&) {
            return Reply{200, "image/png", standins::solidPng({80, 80}, Qt::blue), {}};
        });
    }
    // An invalid colour stands for no picture and equals none of the colours expected here.
    QColor shown() const { return loader.image().isNull() ? QColor() : loader.image().pixelColor(0, 0); }

    standins::StandInServer server;
    HttpClient http;
    StorageStatus storage;
    FileWriter files{storage};
    AppIconCache icons{AppIconCache::defaultFolder(), files};
    ImageMemoryCache cache{http, icons};
    RemoteImageLoader loader{cache};
};

} // namespace

TEST_F(RemoteImageLoaderTest, ASlowAnswerForAnEarlierAddressNeverReplacesTheCurrentPicture) {
    // Holding red back for 400 ms lets blue, asked for later, answer first.
    server.script(QStringLiteral("/red/icon.png"), standins::Script::delayed(400ms));
    loader.load(server.url(QStringLiteral("/red/icon.png")), QStringLiteral("1.png"), 64);
    // Wait until red has reached the server; replacing it sooner might mean it was never sent, and
    // there would be no late answer to test.
    ASSERT_TRUE(
        test::spinUntil([&] { return server.requests(QStringLiteral("/red/icon.png")).size() == 1; }));
    loader.load(server.url(QStringLiteral("/blue/icon.png")), QStringLiteral("2.png"), 64);
    ASSERT_TRUE(test::spinUntil([&] { return !loader.isLoading(); }));
    EXPECT_EQ(shown(), QColor(Qt::blue));

    // The earlier download still completes for the memory cache, but not into this tile; and the icon kept
    // on disk under the second name is the second picture.
    const QString redKey = ImageMemoryCache::key(server.url(QStringLiteral("/red/icon.png")), 64);
    // Red appearing in the memory cache marks the moment its late answer has arrived. Draining the
    // events then gives it the chance to reach the loader before the colour is checked again.
    ASSERT_TRUE(test::spinUntil([&] { return cache.cachedImage(redKey).has_value(); }));
    test::drainEvents();
    EXPECT_EQ(shown(), QColor(Qt::blue));
    // The name given with the replaced load gets no icon either.
    EXPECT_FALSE(icons.memoryImage(QStringLiteral("1.png")));
    ASSERT_TRUE(icons.memoryImage(QStringLiteral("2.png")));
    EXPECT_EQ(icons.memoryImage(QStringLiteral("2.png"))->pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(RemoteImageLoaderTest, AStoredIconIsShownWithoutAskingTheNetwork) {
    QImage stored(QSize(64, 64), QImage::Format_ARGB32);
    // No route serves green, so seeing it proves that the picture came from the store.
    stored.fill(Qt::green);
    icons.store(stored, QStringLiteral("3.png"));
    loader.load(server.url(QStringLiteral("/red/icon.png")), QStringLiteral("3.png"), 64);
    ASSERT_TRUE(test::spinUntil([&] { return !loader.isLoading(); }));
    EXPECT_EQ(shown(), QColor(Qt::green));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(RemoteImageLoaderTest, NoAddressOrNoPictureFailsAndALaterLoadTriesAgain) {
    // A missing address ends as a failure, not as a load that never finishes.
    loader.load(std::nullopt, QString(), 64);
    ASSERT_TRUE(test::spinUntil([&] { return !loader.isLoading(); }));
    EXPECT_TRUE(loader.failed());

    // Only the first request gets the error; the next one falls through to the red picture.
    server.script(QStringLiteral("/red/icon.png"), standins::Script::answering(500).forRequests(1));
    loader.load(server.url(QStringLiteral("/red/icon.png")), QString(), 64);
    ASSERT_TRUE(test::spinUntil([&] { return !loader.isLoading(); }));
    EXPECT_TRUE(loader.failed());
    EXPECT_TRUE(loader.image().isNull());

    // The same source again after a failure is not a new load; another tile (or a later showing) is.
    RemoteImageLoader later(cache);
    later.load(server.url(QStringLiteral("/red/icon.png")), QString(), 64);
    ASSERT_TRUE(test::spinUntil([&] { return !later.isLoading(); }));
    EXPECT_FALSE(later.failed());
    // One request from the failed load and one from the second loader: the failure was not
    // remembered in the shared cache.
    EXPECT_EQ(server.requests(QStringLiteral("/red/icon.png")).size(), 2u);
}
