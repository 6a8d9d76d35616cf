// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "graphics/images/BrandArtwork.h"

#include "graphics/map/DotMatrixWorldMap.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

using namespace tavlin;

// Draws the program's logo and icons into images and probes single pixels for shape and tint, then
// saves a sheet of the pictures and the world map in each look for a person to judge. Sizes are
// given in logical units and multiplied by the pixel ratio, while the probed positions are in
// device pixels.
TEST(BrandArtwork, LogoIsOneTintedSilhouette) {
    // 32 logical units at ratio 2 give 64 pixels a side.
    const QImage logo = BrandArtwork::logo(QSizeF(32, 32), 2, QColor(0x5A8C0C));
    ASSERT_EQ(logo.size(), QSize(64, 64));
    EXPECT_EQ(logo.devicePixelRatio(), 2);
    EXPECT_EQ(logo.pixelColor(0, 0).alpha(), 0);
    const QColor inBar = logo.pixelColor(44, 50); // inside the tallest bar
    EXPECT_EQ(inBar.alpha(), 255);
    EXPECT_EQ(inBar.rgb(), QColor(0x5A8C0C).rgb());
    EXPECT_TRUE(BrandArtwork::logo(QSizeF(0, 10), 2, Qt::black).isNull());
    // A huge size with a NaN ratio must not lead to a huge allocation: the width is held to 4096.
    EXPECT_TRUE(BrandArtwork::logo(QSizeF(1e12, 1e12), std::nan(""), Qt::black).width() <= 4096);
}

TEST(BrandArtwork, IconsDrawAtEverySize) {
    for (const QIcon& icon : {BrandArtwork::appIcon(), BrandArtwork::trayIcon()}) {
        for (int side : {16, 22, 48, 256}) {
            const QImage drawn = icon.pixmap(QSize(side, side)).toImage();
            // QIcon may return a smaller pixmap than asked for, so the size is settled before a
            // pixel is read.
            ASSERT_EQ(drawn.size(), QSize(side, side));
            // The probe sits halfway across and three quarters down, at (8, 12) for side 16.
            EXPECT_GT(drawn.pixelColor(side / 2, side * 3 / 4).alpha(), 0) << side;
        }
    }
}

// A sheet of the program's pictures in both looks, to be looked at.
TEST(BrandArtwork, SavesAPictureOfLogoIconsAndMap) {
    struct Look {
        const char* name;
        QColor canvas, ink, accent;
    };
    for (const auto& [name, canvas, ink, accent] :
         {Look{"light", QColor(0xF5F6F8), QColor(0x0F172A), QColor(0x5A8C0C)},
          Look{"dark", QColor(0x0B0C0E), QColor(0xF2F4F6), QColor(0xB7F04F)}}) {
        // The sheet has 1920 x 1240 pixels but is painted in 960 x 620 coordinates, because the
        // ratio of 2 is set before the painter begins.
        QImage sheet(QSize(960, 620) * 2, QImage::Format_ARGB32_Premultiplied);
        sheet.setDevicePixelRatio(2);
        sheet.fill(canvas);
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPointF(40, 40), BrandArtwork::logo(QSizeF(96, 96), 2, ink));
        painter.drawImage(QPointF(160, 40), BrandArtwork::logo(QSizeF(96, 96), 2, accent));
        painter.drawPixmap(QPointF(300, 24), BrandArtwork::appIcon().pixmap(QSize(128, 128), 2.0));
        painter.drawPixmap(QPointF(460, 40), BrandArtwork::appIcon().pixmap(QSize(48, 48), 2.0));
        painter.drawPixmap(QPointF(530, 40), BrandArtwork::appIcon().pixmap(QSize(16, 16), 2.0));
        painter.drawPixmap(QPointF(580, 40), BrandArtwork::trayIcon().pixmap(QSize(22, 22), 2.0));
        painter.drawPixmap(QPointF(620, 40), BrandArtwork::trayIcon().pixmap(QSize(44, 44), 2.0));
        DotMatrixWorldMap::paint(painter, QRectF(40, 200, 880, 380), accent);
        // Painting has to end before the image is saved.
        painter.end();
        // mkpath also succeeds when the folder is already there, so repeated runs pass.
        ASSERT_TRUE(QDir().mkpath(QStringLiteral(TAVLIN_SCREENS_DIR)));
        EXPECT_TRUE(
            sheet.save(QStringLiteral(TAVLIN_SCREENS_DIR "/brand-%1-960x620.png").arg(QLatin1String(name))));
    }
}
