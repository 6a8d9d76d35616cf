// SPDX-License-Identifier: LicenseRef-TavlinOnline-Proprietary
// Where the main window opens on the screens there are, with and without the frame it was last closed in.

#include "app/WindowFrame.h"

#include <gtest/gtest.h>

using namespace tavlin;

// Feeds placeWindow a table of saved frames, screen lists and frame margins, and compares the
// geometry, maximised flag and minimum size that come back. The screens, default size and minimum
// are shared by the whole table, so changing one of them shifts the expected rectangles in many
// rows. The first screen of a list stands for the primary one, which is where a window lands when
// it has no saved frame or its screen is gone.
TEST(WindowFrame, OpensWithinTheAvailableAreaOfTheScreenItWasOn) {
    // The area begins at y 28, so centring has to add that offset: x is (1920 - 1180) / 2 = 370
    // and y is 28 + (1052 - 800) / 2 = 154.
    const ScreenArea big{QStringLiteral("DP-1"), QRect(0, 28, 1920, 1052)};
    // Exactly as large as the minimum size. Any margin therefore pushes the window below the
    // minimum, and the returned minimum has to drop with it: 960 - 1 - 1 = 958 by 620 - 24 - 1 =
    // 595.
    const ScreenArea small{QStringLiteral("eDP-1"), QRect(0, 0, 960, 620)};
    const ScreenArea beside{QStringLiteral("HDMI-1"), QRect(1920, 0, 1280, 1024)};
    const QSize defaultSize(1180, 800), minimum(960, 620);
    const auto frame = [](QString screen, QRect rect, bool maximized = false) {
        return WindowFrame{std::move(screen), rect.x(), rect.y(), rect.width(), rect.height(), maximized};
    };
    struct Case {
        const char* what;
        std::optional<WindowFrame> saved;
        std::vector<ScreenArea> screens;
        QMargins frame;
        // The minimum is part of the result because it can be smaller than the one passed in.
        WindowPlacement placed;
    };
    // A window that sticks out is moved before it is shrunk: 1000 x 700 at (1500, 900) keeps its
    // size and ends at 1920 - 1000 = 920 and 28 + 1052 - 700 = 380.
    const Case cases[] = {
        {"first start on a big screen: the default size, centred",
         std::nullopt,
         {big},
         {},
         {QRect(370, 154, 1180, 800), false, minimum}},
        {"first start on a small screen: as large as it is",
         std::nullopt,
         {small},
         {},
         {QRect(0, 0, 960, 620), false, minimum}},
        {"the desktop's frame stays on the small screen too",
         std::nullopt,
         {small},
         QMargins(1, 24, 1, 1),
         {QRect(1, 24, 958, 595), false, QSize(958, 595)}},
        {"restored maximised where it was",
         frame(QStringLiteral("DP-1"), QRect(100, 80, 1400, 900), true),
         {big},
         {},
         {QRect(100, 80, 1400, 900), true, minimum}},
        {"restored on the second screen",
         frame(QStringLiteral("HDMI-1"), QRect(2000, 50, 1100, 900)),
         {big, beside},
         {},
         {QRect(2000, 50, 1100, 900), false, minimum}},
        {"its screen is gone: the default on the primary one, not maximised",
         frame(QStringLiteral("HDMI-1"), QRect(2000, 50, 1100, 900), true),
         {big},
         {},
         {QRect(370, 154, 1180, 800), false, minimum}},
        {"partly off its screen: moved back in",
         frame(QStringLiteral("DP-1"), QRect(1500, 900, 1000, 700)),
         {big},
         {},
         {QRect(920, 380, 1000, 700), false, minimum}},
        {"larger than its screen has become: shrunk to it",
         frame(QStringLiteral("eDP-1"), QRect(-40, -30, 1400, 900)),
         {small},
         {},
         {QRect(0, 0, 960, 620), false, minimum}},
        {"a stored size below the minimum grows to it",
         frame(QStringLiteral("DP-1"), QRect(10, 40, 0, -5)),
         {big},
         {},
         {QRect(10, 40, 960, 620), false, minimum}},
    };
    for (const Case& test : cases) {
        const WindowPlacement placed =
            placeWindow(test.saved, test.screens, defaultSize, minimum, test.frame);
        // Non-fatal checks, so one failing row does not hide the rows after it.
        EXPECT_EQ(placed.geometry, test.placed.geometry) << test.what;
        EXPECT_EQ(placed.maximized, test.placed.maximized) << test.what;
        EXPECT_EQ(placed.minimum, test.placed.minimum) << test.what;
    }
}
