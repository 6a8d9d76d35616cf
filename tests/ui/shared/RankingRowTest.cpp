// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// The painted row of an app: its icon at the leading edge, the name beside it and the favourite star in
// the tint at the trailing edge, mirrored once in a right-to-left layout, as a list's own painter paints it
// on screen (right to left) and as a picture of it does.

#include "ui/shared/RankingRow.h"

#include "graphics/Palette.h"
#include "tests/ui/InkSpan.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace tavlin;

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
            const auto iconSpan = test::inkSpan(shot, shot.rect(), QColor(255, 0, 255), 30);
            const auto starSpan = test::inkSpan(shot, shot.rect(), star, 30);
            const auto nameSpan = test::inkSpan(shot, shot.rect(), name, 30);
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
