// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The painted row of an app: its icon at the leading edge, the name beside it and the favourite star in
// the tint at the trailing edge, mirrored once in a right-to-left layout, as a list's own painter paints it
// on screen (right to left) and as a picture of it does.

#include "ui/shared/RankingRow.h"

#include "graphics/Palette.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace tavlin;

namespace {

// The horizontal extent of the pixels of `image` near `ink`, or nothing.
std::optional<std::pair<int, int>> spanOf(const QImage& image, const QColor& ink) {
    std::optional<std::pair<int, int>> span;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - ink.red()) + std::abs(pixel.green() - ink.green()) +
                    std::abs(pixel.blue() - ink.blue()) >
                30)
                continue;
            span = span ? std::pair{std::min(span->first, x), std::max(span->second, x)} : std::pair{x, x};
        }
    return span;
}

} // namespace

TEST(RankingRow, IconAndNameLeadAndTheTintedStarTrailsInEitherDirection) {
    RankingApp app;
    app.name = QStringLiteral("Notes: Write Anything");
    app.developer = QStringLiteral("Maker");
    app.category = QStringLiteral("Productivity");
    QImage icon(54, 54, QImage::Format_ARGB32);
    icon.fill(QColor(255, 0, 255));
    const QColor star = resolve(Color::accent, Appearance::light);
    const QColor name = resolve(Color::textPrimary, Appearance::light);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft})
        for (const Qt::LayoutDirection painterDirection : {direction, Qt::LayoutDirectionAuto}) {
            QImage shot(400, RankingRow::height, QImage::Format_ARGB32);
            shot.fill(Qt::white);
            {
                QPainter painter(&shot);
                painter.setLayoutDirection(painterDirection);
                RankingRow{app, {.isFavorite = true}}.paint(painter, shot.rect(), icon, Appearance::light,
                                                            direction);
            }
            const auto iconSpan = spanOf(shot, QColor(255, 0, 255));
            const auto starSpan = spanOf(shot, star);
            const auto nameSpan = spanOf(shot, name);
            ASSERT_TRUE(iconSpan && starSpan && nameSpan) << int(direction) << int(painterDirection);
            EXPECT_NEAR(iconSpan->second - iconSpan->first + 1, RankingRow::iconEdge, 2);
            if (direction == Qt::LeftToRight) {
                EXPECT_LE(iconSpan->first, 10);
                EXPECT_GE(starSpan->second, 380);
                EXPECT_NEAR(nameSpan->first, iconSpan->second + 12, 4) << int(painterDirection);
            } else {
                EXPECT_GE(iconSpan->second, 389);
                EXPECT_LE(starSpan->first, 20);
                EXPECT_NEAR(nameSpan->second, iconSpan->first - 12, 4) << int(painterDirection);
            }
        }
}
