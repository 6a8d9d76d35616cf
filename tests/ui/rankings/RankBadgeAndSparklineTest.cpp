// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "ui/rankings/RankSparkline.h"
#include "ui/shared/RankDeltaBadge.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace tavlin;
using Movement = RankDeltaLook::Movement;

TEST(RankDeltaBadge, ShowsNewTheArrowAndTheMagnitudeByDelta) {
    struct Case {
        std::int64_t delta;
        bool isNew;
        RankDeltaLook look;
    };
    const Case cases[] = {
        {3, false, {false, Movement::up, QStringLiteral("3"), Color::trendUp}},
        {-12, false, {false, Movement::down, QStringLiteral("12"), Color::trendDown}},
        {0, false, {false, Movement::still, {}, Color::textTertiary}},
        {96, true, {true, Movement::up, QStringLiteral("96"), Color::trendUp}},
        {0, true, {true, Movement::still, {}, Color::textTertiary}},
        // A new entry below the baseline rank of absent apps has not fallen: NEW alone.
        {-49, true, {true, Movement::none, {}, Color::newEntry}},
        {std::numeric_limits<std::int64_t>::min(),
         false,
         {false, Movement::down, QStringLiteral("9223372036854775808"), Color::trendDown}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rankDeltaLook(c.delta, c.isNew), c.look) << c.delta << " new " << c.isNew;
}

TEST(RankDeltaBadge, NewAloneIsNarrowerThanNewWithAMovement) {
    const QSizeF alone = rankDeltaBadgeSize(rankDeltaLook(-49, true));
    const QSizeF moved = rankDeltaBadgeSize(rankDeltaLook(96, true));
    EXPECT_GT(alone.width(), 0);
    EXPECT_LT(alone.width(), moved.width());
}

// The digits land inside the badge whatever the painter's direction; a right-to-left painter once pushed
// them to the far end of their line, and only the arrow showed.
TEST(RankDeltaBadge, DigitsAreDrawnInsideTheBadgeInBothDirections) {
    const RankDeltaLook look = rankDeltaLook(-12, false);
    const QSizeF size = rankDeltaBadgeSize(look);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QImage image(400, 40, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setLayoutDirection(direction);
        paintRankDeltaBadge(painter, 10, 20, look, Appearance::light);
        painter.end();
        // Columns right of the arrow, where the digits belong, and everything beyond the badge.
        const int digitsFrom = 10 + 14, badgeEnd = 10 + int(std::ceil(size.width())) + 1;
        int inside = 0, outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0 && x > badgeEnd)
                    ++outside;
                else if (qAlpha(image.pixel(x, y)) > 0 && x >= digitsFrom)
                    ++inside;
        EXPECT_GT(inside, 0) << int(direction);
        EXPECT_EQ(outside, 0) << int(direction);
    }
}

TEST(RankSparkline, TheColourFollowsOnlyTheTwoEnds) {
    const std::pair<std::vector<std::int64_t>, Color> cases[] = {
        {{}, Color::textTertiary},   {{4}, Color::textTertiary},    {{10, 3}, Color::trendUp},
        {{3, 10}, Color::trendDown}, {{7, 7}, Color::textTertiary}, {{5, 20, 5}, Color::textTertiary},
    };
    for (const auto& [ranks, colour] : cases)
        EXPECT_EQ(sparklineColor(ranks), colour) << ranks.size();

    // The whole history counts, however long: a climb of its last days does not hide a fall over it.
    std::vector<std::int64_t> fellThenClimbed(200, 150);
    fellThenClimbed.front() = 1;
    fellThenClimbed.back() = 40;
    EXPECT_EQ(sparklineColor(fellThenClimbed), Color::trendDown);
}

TEST(RankSparkline, ALongHistoryIsThinnedToAPointAColumnKeepingBothEnds) {
    const QRectF plot(0, 2, 120, 18);
    // Best at the very start, worst at the very end, flat between: the ends must survive the thinning.
    std::vector<std::int64_t> ranks(5000, 50);
    ranks.front() = 1;
    ranks.back() = 100;
    const QPainterPath line = sparklinePath(ranks, plot);
    EXPECT_DOUBLE_EQ(line.pointAtPercent(0).y(), plot.top());
    EXPECT_DOUBLE_EQ(line.pointAtPercent(0).x(), plot.left());
    EXPECT_DOUBLE_EQ(line.pointAtPercent(1).y(), plot.bottom());
    EXPECT_DOUBLE_EQ(line.pointAtPercent(1).x(), plot.right());
    // A move, then a cubic piece of three elements for each point after the first.
    const int points = 1 + (line.elementCount() - 1) / 3;
    EXPECT_LE(points, 120);
    EXPECT_GE(points, 100);

    // A history that fits is drawn whole, point for point.
    const std::vector<std::int64_t> week{5, 9, 3, 7, 4, 8, 2};
    EXPECT_EQ(1 + (sparklinePath(week, plot).elementCount() - 1) / 3, int(week.size()));
}

TEST(RankSparkline, TheCurveStaysInsideItsPlotForAnyRanks) {
    const QRectF plot(0, 2, 120, 18);
    EXPECT_TRUE(sparklinePath({}, plot).isEmpty());
    EXPECT_TRUE(sparklinePath({3}, plot).isEmpty());

    const std::vector<std::int64_t> rising{10, 3};
    const QPainterPath line = sparklinePath(rising, plot);
    // Better ranks plot higher: the curve ends at the top and starts at the bottom.
    EXPECT_DOUBLE_EQ(line.pointAtPercent(0).y(), plot.bottom());
    EXPECT_DOUBLE_EQ(line.pointAtPercent(1).y(), plot.top());

    std::vector<std::int64_t> wild{1, std::numeric_limits<std::int64_t>::max(), 1, 200, 2, 199};
    wild.resize(5000, 42);
    const QRectF bounds = sparklinePath(wild, plot).boundingRect();
    EXPECT_GE(bounds.top(), plot.top() - 1e-6);
    EXPECT_LE(bounds.bottom(), plot.bottom() + 1e-6);
    EXPECT_GE(bounds.left(), plot.left());
    EXPECT_LE(bounds.right(), plot.right() + 1e-6);
}
