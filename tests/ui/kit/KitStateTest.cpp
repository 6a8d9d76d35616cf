// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
#include "tests/support/ManualClock.h"
#include "tests/support/RunTask.h"
#include "ui/kit/LoadState.h"
#include "ui/kit/PageHeader.h"
#include "ui/kit/Surface.h"
#include "ui/kit/Toast.h"

#include <gtest/gtest.h>

using namespace tavlin;
using namespace tavlin::kit;
using namespace std::chrono_literals;

// Checks small display rules as plain values, then the life of a toast against a hand-driven
// clock. The first three tests call functions and compare what they return, without an event loop.
// The toast tests share a fixture whose advance() moves the clock, so deadlines are reached in
// exact steps rather than by real waiting. Each puts its toast on the fixture's screen and counts
// clear callbacks in cleared.
TEST(LoadState, EqualOnlyForTheSameCaseAndMessage) {
    EXPECT_EQ(LoadState::failed(QStringLiteral("offline")), LoadState::failed(QStringLiteral("offline")));
    EXPECT_NE(LoadState::failed(QStringLiteral("offline")), LoadState::failed(QStringLiteral("timed out")));
    EXPECT_NE(LoadState::loaded(), LoadState::loading());
    EXPECT_NE(LoadState::idle(), LoadState::failed({}));
    EXPECT_EQ(LoadState::idle(), LoadState::idle());
}

TEST(StarRating, FillsEachStarByItsShareOfTheRating) {
    using enum StarFill;
    // A star's share is the rating minus the stars before it: below 0.25 it is empty, from 0.25
    // half, from 0.75 full. So 3.74 leaves 0.74 for the fourth star, a half, while 3.75 fills it.
    // Ratings beyond 0 to 5 clamp, and NaN gives no stars.
    const struct {
        double rating;
        std::array<StarFill, 5> fills;
    } table[] = {
        {3.74, {full, full, full, half, empty}},   {3.75, {full, full, full, full, empty}},
        {4.25, {full, full, full, full, half}},    {0.2, {empty, empty, empty, empty, empty}},
        {5, {full, full, full, full, full}},       {9, {full, full, full, full, full}},
        {-3, {empty, empty, empty, empty, empty}}, {std::nan(""), {empty, empty, empty, empty, empty}},
    };
    for (const auto& row : table)
        EXPECT_EQ(starFills(row.rating), row.fills) << row.rating;
    EXPECT_EQ(ratingAccessibleText(4), QStringLiteral("4.0"));
    // 4.25 is exact in binary, so this is a true tie, and it goes to the even digit, not up to
    // 4.3.
    EXPECT_EQ(ratingAccessibleText(4.25), QStringLiteral("4.2"));
}

TEST(SurfaceCard, ShadowOnlyInTheLightAppearanceAndNeverWhenFlat) {
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        EXPECT_EQ(cardPaint({.flat = true}, appearance).shadow.alpha(), 0);
        EXPECT_EQ(cardPaint({.glow = true}, appearance).fill, cardPaint({}, appearance).fill);
        EXPECT_EQ(cardPaint({.hero = true}, appearance).stroke, resolve(Color::accent, appearance, 0.55));
    }
    EXPECT_NEAR(cardPaint({}, Appearance::light).shadow.alphaF(), 0.04, 0.005);
    EXPECT_EQ(cardPaint({}, Appearance::dark).shadow.alpha(), 0);
    EXPECT_EQ(cardPaint({}, Appearance::dark).stroke, resolve(Color::cardStroke, Appearance::dark));
}

class ToastTiming : public ::testing::Test {
protected:
    // Draining after the clock moves lets woken work run before the test's next check.
    void advance(std::chrono::milliseconds by) {
        time.clock.advance(by);
        test::drainEvents();
    }
    test::ScopedManualClock time;
    QWidget screen;
    int cleared = 0;
};

TEST_F(ToastTiming, ClearsTheMessageOneAndAHalfSecondsAfterItLastChanged) {
    ToastModifier toast(&screen, [this] { ++cleared; });
    toast.setMessage(QStringLiteral("Saved"));
    advance(1000ms);
    toast.setMessage(QStringLiteral("Added to favorites"));
    // The clock now stands at 2500 ms, well past 1500 from the first message but only 1500 from
    // the second, so the change must have restarted the wait.
    advance(1500ms);
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(toast.message(), QStringLiteral("Added to favorites"));
    advance(100ms);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(toast.message(), std::nullopt);
}

TEST_F(ToastTiming, TheSameTextAgainKeepsTheFirstDeadline) {
    ToastModifier toast(&screen, [this] { ++cleared; });
    toast.setMessage(QStringLiteral("Saved"));
    advance(1000ms);
    toast.setMessage(QStringLiteral("Saved"));
    // This is 1600 ms after the first call but only 600 after the second, so a restarted wait
    // would leave cleared at 0.
    advance(600ms);
    EXPECT_EQ(cleared, 1);
}

TEST_F(ToastTiming, AToastThatGoesAwayFirstLeavesTheMessage) {
    {
        ToastModifier toast(&screen, [this] { ++cleared; });
        toast.setMessage(QStringLiteral("Saved"));
        advance(800ms);
    }
    // At 2800 ms the old deadline has passed; the destroyed toast must neither call back nor leave
    // a sleeper on the clock.
    advance(2000ms);
    EXPECT_EQ(cleared, 0);
    EXPECT_EQ(time.clock.sleepers(), 0u);
}

TEST_F(ToastTiming, AFailureCarriesAWarningSignEvenWithTheSameText) {
    ToastModifier toast(&screen, [this] { ++cleared; });
    auto* banner = toast.findChild<ToastBanner*>();
    ASSERT_NE(banner, nullptr);
    toast.setMessage(QStringLiteral("Added to Favorites"));
    EXPECT_EQ(banner->kind(), ToastKind::confirmation);
    // Only the kind differs here, so comparing text alone would miss the change.
    toast.setMessage(QStringLiteral("Added to Favorites"), ToastKind::failure);
    EXPECT_EQ(banner->kind(), ToastKind::failure);
    toast.setMessage(QStringLiteral("The favorite could not be saved."), ToastKind::failure);
    EXPECT_EQ(banner->message(), QStringLiteral("The favorite could not be saved."));
    EXPECT_EQ(banner->kind(), ToastKind::failure);
}
