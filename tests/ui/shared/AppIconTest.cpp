// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The app icon tile: what it shows while loading and after a failure, and the icon it keeps on disk.

#include "ui/shared/AppIcon.h"

#include "graphics/images/AppIconCache.h"
#include "graphics/images/ImageMemoryCache.h"
#include "platform/FileWriter.h"
#include "platform/HttpClient.h"
#include "platform/StorageStatus.h"
#include "tests/support/RunTask.h"
#include "tests/support/standins/InventedArtwork.h"
#include "tests/support/standins/StandInServer.h"

#include <QFile>
#include <QPainter>
#include <gtest/gtest.h>

using namespace tavlin;
using namespace std::chrono_literals;
using standins::Reply;

namespace {

class AppIconTest : public testing::Test {
protected:
    void SetUp() override {
        // The cache uses the default folder, which can still hold icons of an earlier test; the
        // checks on files and counts need an empty one.
        icons.clear();
        ASSERT_TRUE(server.start());
        // Serves the addresses below /icon as well, such as /icon/a.png, with the same red
        // picture.
        server.addRoute(QStringLiteral("/icon"), [](const auto&) {
            return Reply{200, "image/png", standins::solidPng({80, 80}, Qt::red), {}};
        });
    }

    // A tile shown on its own, with the given address and placeholder.
    std::unique_ptr<AppIconView> tile(const QString& address, const QString& placeholder = {},
                                      const QString& iconName = {}) {
        auto view = std::make_unique<AppIconView>(address, 44, 12, cache, iconName);
        if (!placeholder.isEmpty())
            view->setPlaceholderText(placeholder);
        view->show();
        return view;
    }

    // The order is one of dependence: files needs storage, icons needs files, and cache needs http
    // and icons. Destruction runs the other way, and the tiles, being locals of a test, are gone
    // before any of these.
    standins::StandInServer server;
    HttpClient http;
    StorageStatus storage;
    FileWriter files{storage};
    AppIconCache icons{AppIconCache::defaultFolder(), files};
    ImageMemoryCache cache{http, icons};
};

} // namespace

TEST_F(AppIconTest, ALoadingTileIsBareAndAFailedOneShowsTheLetterOrTheEmptyAppSymbol) {
    // The delay keeps both tiles loading while their pictures are taken and compared.
    server.script(QStringLiteral("/icon/slow.png"), standins::Script::delayed(2s));
    const QString slow = server.url(QStringLiteral("/icon/slow.png")).toString();
    const auto loading = tile(slow);
    const auto loadingWithName = tile(slow, QStringLiteral("  notes "));
    test::drainEvents();
    // If the tile had failed already, it would show its letter and the comparison below would test
    // the wrong state.
    ASSERT_FALSE(loadingWithName->hasFailed());
    EXPECT_EQ(loadingWithName->grab().toImage(), loading->grab().toImage()) << "no letter while loading";

    // An empty address is enough to make a tile fail, with no scripted reply needed.
    const auto failedBare = tile(QString());
    const auto failedWithName = tile(QString(), QStringLiteral("  notes "));
    ASSERT_TRUE(test::spinUntil([&] { return failedBare->hasFailed() && failedWithName->hasFailed(); }));
    // The blanks are trimmed first and the letter is then put in upper case: "  notes " gives N.
    EXPECT_EQ(failedWithName->placeholderLetter(), QStringLiteral("N"));
    const QImage bare = loading->grab().toImage();
    const QImage symbol = failedBare->grab().toImage();
    const QImage letter = failedWithName->grab().toImage();
    EXPECT_NE(symbol, bare) << "the empty-app symbol after a failure";
    EXPECT_NE(letter, bare);
    // With the two checks above, this shows three different pictures: the bare tile, the symbol
    // and the letter.
    EXPECT_NE(letter, symbol);
}

TEST_F(AppIconTest, AKeyedIconIsKeptOnDiskUnderItsName) {
    // "0077" becomes 77.png, so leading zeros do not make a second file for the same icon. The
    // result is optional and is dereferenced unchecked, which needs a valid identifier.
    const auto shown =
        tile(server.url(QStringLiteral("/icon/a.png")).toString(), {}, *AppIconCache::iconName(u"0077"));
    EXPECT_EQ(shown->iconName(), QStringLiteral("77.png"));
    ASSERT_TRUE(test::spinUntil([&] { return shown->hasImage(); }));
    // The file is written through the FileWriter's queue, so a loaded image does not mean a
    // finished file. flush() waits for it.
    files.flush();
    EXPECT_TRUE(QFile::exists(icons.folder() + QStringLiteral("/77.png")));
    EXPECT_GT(icons.byteSize(), 0);

    // A tile without a name leaves nothing on disk.
    icons.clear();
    const auto unnamed = tile(server.url(QStringLiteral("/icon/b.png")).toString());
    ASSERT_TRUE(test::spinUntil([&] { return unnamed->hasImage(); }));
    // Lets a write that should not have happened reach the disk, so the count of 0 is not just a
    // matter of looking too early.
    files.flush();
    EXPECT_EQ(icons.entryCount(), 0);
}

TEST(AppIconPainting, AnImageOfAnotherShapeFillsTheTileCutAtItsFarEdgesNeverSquashed) {
    struct Case {
        QSize image;
        QRect middle; // the part of the image that stays, in the image's pixels
    };
    for (const Case& test : {Case{{200, 100}, {50, 0, 100, 100}}, Case{{100, 200}, {0, 50, 100, 100}}}) {
        // The image is blue with a red centre square. For 200 x 100 the square spans x from 50 to
        // 149, the part that remains when the height fills the tile and both sides are cut.
        QImage image(test.image, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        // The temporary painter ends with this statement, so the image is finished before it is
        // drawn into the tile.
        QPainter(&image).fillRect(test.middle, Qt::red);
        QImage tile(40, 40, QImage::Format_ARGB32);
        tile.fill(Qt::transparent);
        QPainter painter(&tile);
        paintAppIcon(painter, QRectF(0, 0, 40, 40), image, 0, Appearance::light, false, {});
        painter.end();
        // Four points near the edges and the centre. In a squashed 200 x 100 image, tile x 2 would
        // show image x 10, which is blue; cut correctly it shows x 55, which is red. An image
        // fitted in whole would leave y 2 transparent.
        for (const QPoint point :
             {QPoint(2, 20), QPoint(37, 20), QPoint(20, 2), QPoint(20, 37), QPoint(20, 20)})
            EXPECT_EQ(tile.pixelColor(point).rgb(), QColor(Qt::red).rgb())
                << test.image.width() << "x" << test.image.height() << " at " << point.x() << ","
                << point.y();
    }
}
