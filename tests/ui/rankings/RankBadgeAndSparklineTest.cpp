#include "ui/rankings/RankSparkline.h"
#include "ui/shared/RankDeltaBadge.h"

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

TEST(RankSparkline, TheColourFollowsOnlyTheTwoEnds) {
    const std::pair<std::vector<std::int64_t>, Color> cases[] = {
        {{}, Color::textTertiary},   {{4}, Color::textTertiary},    {{10, 3}, Color::trendUp},
        {{3, 10}, Color::trendDown}, {{7, 7}, Color::textTertiary}, {{5, 20, 5}, Color::textTertiary},
    };
    for (const auto& [ranks, colour] : cases)
        EXPECT_EQ(sparklineColor(ranks), colour) << ranks.size();

    // A long history draws its latest positions: a fall long ago does not paint a recent climb red.
    std::vector<std::int64_t> fellThenClimbed(200, 150);
    fellThenClimbed.front() = 1;
    fellThenClimbed.back() = 40;
    EXPECT_EQ(sparklineColor(fellThenClimbed), Color::trendUp);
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
